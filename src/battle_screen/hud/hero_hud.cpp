/*
 * Shows the hero's energy in an orb and keeps his life and block beside his figure. ShowEnergy
 * only records the number and sets the text; LateUpdate then eases the glow and the orb's colour
 * toward that number frame by frame. The same update moves the life counter to the hero's feet,
 * and the block badge follows because it is a child of the counter.
 */
#include "battle_screen/hud/hero_hud.h"

#include "battle/game_manager.h"
#include "battle_screen/battle_theme.h"
#include "battle_screen/cards/play_rules.h"
#include "battle_screen/hud/block_badge.h"
#include "battle_screen/hud/echo.h"
#include "battle_screen/hud/life_counter.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_trigger.h"

namespace tavrin {
namespace {

constexpr Vec2 kOrbSize{172, 172};
constexpr Color kDrained = Color::Hex(0x8C8494);
// From the hero's feet.
constexpr Vec2 kLifeOffset{18, -34};

// Darkens the ground beneath the hand, and returns the layer.
Node& Shaded(Node& layer) {
  // The shade is added while the first member is being set up, before the orb and the life
  // counter, so that it lies beneath them.
  Node& shade = AddPicture(layer, "Shade", {"battle/shade"}).GetNode().Sized({0, 340}).Pin(kBottom);
  shade.stretch = {1, 0};
  return layer;
}

Node* Explain(const Node& node, std::string_view name, std::string_view desc) {
  return &CreateTextInfo(Lang::GetValue(name), Lang::GetValue(desc), node.GlobalRect());
}

}  // namespace

HeroHud::HeroHud(Node& layer)
    : energyOrb(Shaded(layer).AddChild("Energy").Sized(kOrbSize).Pin(kBottomLeft, {18, 208})),
      life(LifeCounter::AddTo(layer)),
      block(BlockBadge::AddTo(life.GetNode())),
      light_(AddPicture(energyOrb, "Light", theme::kGlow, kOrbSize * 1.8f)),
      energyI_(AddPicture(energyOrb, "Orb", {"icon/energy/lightning-trio"}, kOrbSize)),
      energyT_(AddText(energyOrb, "Count", "0", theme::kOrbNumber)) {
  light_.color = theme::kEnergyLight;
  light_.blend = BlendMode::Add;
  light_.GetNode().anchor = energyI_.GetNode().anchor = energyT_.GetNode().anchor = kCenter;
  life.GetNode().anchor = kBottomLeft;
  block.GetNode().At({life.GetNode().size.x / 2 + 20, 0});

  // The text is chosen when the tooltip is asked for, not here, so it follows a change of mode
  // during the battle.
  UITrigger::AddTo(energyOrb, [this] {
    return Explain(energyOrb, "BattleEnergy",
                   IsConsumeMode() ? "BattleEnergyConsumeDesc" : "BattleEnergyDesc");
  });
  UITrigger::AddTo(life.GetNode(),
                   [this] { return Explain(life.GetNode(), "BattleLife", "BattleLifeDesc"); });
  // The heart juts out to the left of the frame, so it has to catch the pointer itself for the
  // tooltip to open there.
  life.GetNode().FindChild("Heart")->Get<Image>()->raycastTarget = true;
}

void HeroHud::SetEnergyIcon(const Sprite& icon) {
  if (icon) energyI_.sprite = icon;
}

void HeroHud::ShowEnergy(int energy) {
  // The exchange stores the new value and yields the old one. Only a gain throbs: 2 to 3 does, 3
  // to 1 just changes the text.
  if (energy > std::exchange(energy_, energy)) Throb(*this, energyT_.GetNode());
  energyT_.SetText(std::to_string(energy));
}

void HeroHud::LateUpdate() {
  // At 4 per second the glow needs a quarter of a second to go fully on or off.
  const float charge = MoveTowards(light_.GetNode().alpha, energy_ > 0 ? 1 : 0, 4 * Time::Delta());
  light_.GetNode().alpha = charge;
  energyI_.color = Lerp(kDrained, Color{}, charge);

  const Unit* hero = GameManager::GetInstance()->player;
  // Without a hero, or before he has a figure, the counter stays where it was.
  if (hero && hero->uiFightUnit) {
    life.GetNode().position = hero->uiFightUnit->GetNode().GlobalRect().At(kBottom) + kLifeOffset;
  }
}

}  // namespace tavrin
