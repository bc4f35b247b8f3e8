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
// A number also drifts sideways, clear of the intent that hangs above its unit.
constexpr float kDriftSpeed = 150;
// A number swells to twice its size and back at this much scale a second.
constexpr float kSizeSpeed = 8;
constexpr float kNumberSwell = 1;
constexpr float kHintSwell = 0.3f;
constexpr Vec2 kIconSize{44, 44};
// The room that a text needs, and how far it may start below its place to find it.
constexpr Vec2 kNumberRoom{110, 52};
constexpr Vec2 kHintRoom{110, 42};
constexpr float kDeepestStart = 130;

bool IsDark(Color color) { return color.r + color.g + color.b < 1.5f; }

float Swell(bool isDamage) { return isDamage ? kNumberSwell : kHintSwell; }

bool Crowds(const UIDamage& other, Vec2 place, Vec2 room) {
  const Node& node = other.GetNode();
  return node.IsActive() && std::abs(node.position.x - place.x) < room.x &&
         std::abs(node.position.y - place.y) < room.y;
}

// Texts in quick succession stack up instead of covering each other. Where there is no room below, down to
// the lowest start allowed, a text starts there, to the left of the others: they drift the other way.
Vec2 BelowTheOthers(Vec2 place, const std::vector<Ref<UIDamage>>& others, Vec2 room, float floor) {
  float height = place.y;
  for (const UIDamage* other : others) {
    const Node& node = other->GetNode();
    if (node.IsActive() && std::abs(node.position.x - place.x) < room.x)
      height = std::min(height, node.position.y - room.y);
  }
  height = std::max(height, place.y - kDeepestStart);
  if (height >= floor) return {place.x, height};

  Vec2 beside{place.x, floor};
  for (std::size_t moved = 0; moved < others.size(); ++moved) {
    const auto crowded =
        std::ranges::find_if(others, [&](const UIDamage* other) { return Crowds(*other, beside, room); });
    if (crowded == others.end()) break;
    beside.x = (*crowded)->GetNode().position.x - room.x;
  }
  return beside;
}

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
  ceiling_ = text.ceiling;

  age_ = 0;
  Node& node = GetNode().At(position);
  node.alpha = 1;
  node.SetAsLastSibling();
  node.SetActive(true);
}

float UIDamage::Reach(bool isDamage) { return kRiseSpeed * kLifeSeconds + HalfHeight(isDamage); }

float UIDamage::HalfHeight(bool isDamage) { return (isDamage ? kNumberRoom.y : kHintRoom.y) / 2; }

// The text is largest an eighth of a second in, by when it has risen a little; or else at its start.
float UIDamage::Sag(bool isDamage) {
  const float half = HalfHeight(isDamage);
  return std::max(half, half * (1 + Swell(isDamage)) - kRiseSpeed / kSizeSpeed);
}

void UIDamage::Update() {
  age_ += Time::Delta();
  Node& node = GetNode();
  node.position += Vec2{isDamage_ ? kDriftSpeed : 0, kRiseSpeed} * Time::Delta();
  node.alpha = Clamp01((kLifeSeconds - age_) / kFadeSeconds);
  const float swell = Clamp01(1 - std::abs(age_ * kSizeSpeed - 1));
  node.scale = Vec2{1, 1} * (1 + swell * Swell(isDamage_));
  StayUnderCeiling();
  if (age_ < kLifeSeconds) return;
  ticket_.reset();
  node.SetActive(false);
}

void UIDamage::LowerCeiling(float ceiling) {
  ceiling_ = std::min(ceiling_, ceiling);
  StayUnderCeiling();
}

void UIDamage::StayUnderCeiling() {
  Node& node = GetNode();
  node.position.y = std::min(node.position.y, ceiling_ - HalfHeight(isDamage_) * node.scale.y);
}

void FloatingTexts::Show(FloatingText text, Vec2 position) {
  auto& pool = text.isDamage ? loopDamages_ : loopBuffHints_;
  position = BelowTheOthers(position, pool, text.isDamage ? kNumberRoom : kHintRoom, text.floor);
  auto idle = std::ranges::find_if(pool, [](const UIDamage* made) { return !made->GetNode().IsActive(); });
  if (idle == pool.end()) {
    Node& node = GetNode().AddChild(text.isDamage ? "Damage" : "BuffHint");
    node.anchor = kBottomLeft;
    idle = pool.emplace(pool.end(), &node.Add<UIDamage>(node, text.isDamage));
  }
  (*idle)->Init(std::move(text), position);
}

void FloatingTexts::KeepBelow(const Rect& area) {
  for (auto* pool : {&loopDamages_, &loopBuffHints_}) {
    for (UIDamage* text : *pool) {
      const Node& node = text->GetNode();
      if (!node.IsActive()) continue;
      const Rect drawn = node.FindChild("Info")->GlobalRect();
      const bool beneath = drawn.max.x > area.min.x && drawn.min.x < area.max.x && drawn.min.y < area.max.y;
      if (beneath) text->LowerCeiling(area.min.y);
    }
  }
}

void FloatingTexts::Clear() {
  loopDamages_.clear();
  loopBuffHints_.clear();
  GetNode().DestroyChildren();
}

}  // namespace tavrin
