#include "battle_screen/units/floating_texts.h"

#include "battle_screen/battle_theme.h"
#include "engine/clock.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr float kLifeSeconds = 1;
constexpr float kFadeSeconds = 0.25f;
constexpr float kRiseSpeed = 130;
// A number swells to twice its size and back at this much scale a second.
constexpr float kSizeSpeed = 8;
constexpr Vec2 kIconSize{44, 44};

bool IsDark(Color color) { return color.r + color.g + color.b < 1.5f; }

}  // namespace

UIDamage::UIDamage(Node& node, bool isDamage)
    : iconI_(AddPicture(node, "Icon", {}, kIconSize)),
      infoT_(AddText(node, "Info", {}, isDamage ? theme::kFloatingNumber : theme::kFloatingHint)),
      isDamage_(isDamage) {}

void UIDamage::Init(FloatingText text, Vec2 position) {
  infoT_.SetText(text.info);
  infoT_.color = text.color;
  infoT_.style.outlineColor = IsDark(text.color) ? theme::kPaleGold : theme::kNight;
  iconI_.GetNode().SetActive(static_cast<bool>(text.icon));
  if (text.icon) iconI_.GetNode().At({-(infoT_.PreferredWidth() + kIconSize.x) / 2 - 6, 0});
  iconI_.sprite = std::move(text.icon);
  ticket_ = std::move(text.ticket);

  age_ = 0;
  Node& node = GetNode().At(position);
  node.alpha = 1;
  node.SetAsLastSibling();
  node.SetActive(true);
}

void UIDamage::Update() {
  age_ += Time::Delta();
  Node& node = GetNode();
  node.position.y += kRiseSpeed * Time::Delta();
  node.alpha = Clamp01((kLifeSeconds - age_) / kFadeSeconds);
  const float swell = Clamp01(1 - std::abs(age_ * kSizeSpeed - 1));
  node.scale = Vec2{1, 1} * (1 + swell * (isDamage_ ? 1 : 0.3f));
  if (age_ < kLifeSeconds) return;
  ticket_.reset();
  node.SetActive(false);
}

void FloatingTexts::Show(FloatingText text, Vec2 position) {
  auto& pool = text.isDamage ? loopDamages_ : loopBuffHints_;
  auto idle = std::ranges::find_if(pool, [](const UIDamage* made) { return !made->GetNode().IsActive(); });
  if (idle == pool.end()) {
    Node& node = GetNode().AddChild(text.isDamage ? "Damage" : "BuffHint");
    node.anchor = kBottomLeft;
    idle = pool.emplace(pool.end(), &node.Add<UIDamage>(node, text.isDamage));
  }
  (*idle)->Init(std::move(text), position);
}

void FloatingTexts::Clear() {
  loopDamages_.clear();
  loopBuffHints_.clear();
  GetNode().DestroyChildren();
}

}  // namespace tavrin
