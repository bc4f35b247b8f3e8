/*
 * Holds the table of tutorial hints and works out where on the canvas a hint's hole lies.
 * GetMaskInfo hands out entries by key. FindHole takes an entry, asks FindTarget for the live
 * position of what it explains, and falls back to the authored position when there is none.
 * LegendsNow adds the lines whose condition holds at the time of the call. The table does not
 * change once built, so differences between calls come from the screen.
 */
#include "screens/tutorial/mask_info.h"

#include <optional>

#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "engine/draw/camera.h"
#include "engine/ui/text.h"
#include "run/map/scene_manager.h"
#include "run/props/interact_object.h"
#include "screens/flights/ui_flights.h"
#include "screens/path/ui_choose_button.h"
#include "screens/path/ui_path_choose.h"
#include "screens/reward/ui_choose.h"
#include "widgets/cards/card_face.h"
#include "widgets/cards/ui_item.h"

namespace tavrin {
namespace {

// An index, so the hand needs at least four cards before a hint follows one.
constexpr std::size_t kExampleHandCard = 3;
constexpr float kCanvasMargin = 4;

// A reward card with the tag beneath it, of which six fill the row.
constexpr Vec2 kRewardSize{307, 490};
constexpr float kRewardRowY = -27;
// Canvas y grows upward, so this lifts the hole's middle from the tag to the card above it.
constexpr Vec2 kTagToRewardCard{0, 199};

// The hero and what he says.
constexpr Vec2 kSpeakerSize{630, 600};
constexpr Vec2 kSpeakerPos{-480, 100};

// Whether the road now on offer passes a merchant.
bool ShopOnOffer() {
  const UIPathChoose* chooser = Find<UIPathChoose>();
  return chooser && std::ranges::any_of(chooser->uiChooseButtons, [](const UIChooseButton* button) {
           return button && button->levelType == LevelType::Shop;
         });
}

// `cards` is the hole's width and `place` the distance of its centre from the canvas's centre,
// both in card widths. Three cards at -1.5 give a hole 921 wide around x = -460.5, from -921 to 0;
// two at 1 run on from there to 614, and one at 2.5 to 921. Together the three hints cover the row
// of six without overlap.
MaskInfo RewardMask(TextKey key, TextKey title, MaskType type, float cards, float place, Vec2 side,
                    std::string_view next) {
  return {.key = std::move(key),
          .title = std::move(title),
          .maskType = type,
          .maskSize = kRewardSize * Vec2{cards, 1},
          .maskPos = {kRewardSize.x * place, kRewardRowY},
          .targetOffset = kTagToRewardCard,
          .side = side,
          .next = next};
}

// `next` links entries into chains: UI77 to UI81, and UI84 through UI85 and UI86 to UI87. It is a
// view that owns no characters, so it has to point at text that lives as long as the table, as
// these literals do.
std::vector<MaskInfo> AuthorMasks() {
  return {
      {.key = TextKey{"UI79"},
       .title = TextKey{"HintRoad"},
       .legends = {{Sprite{"ui/room/fight"}, TextKey{"HintRoadFight"}}},
       .maskSize = {540, 740},
       .anchor = kRight,
       .maskPos = {-296, 0},
       .side = kLeft},
      {.key = TextKey{"UI76"},
       .title = TextKey{"HintBoss"},
       .asides = {{{Sprite{"ui/room/shop"}, TextKey{"HintBossShop"}}, ShopOnOffer}},
       // Round the boss's medallion at the end of the path in the top bar.
       .maskSize = {124, 92},
       .anchor = kTop,
       .maskPos = {339, -46},
       .side = kBottom,
       // Beneath the boss, the text would cover the roads that it asks the player to weigh.
       .boxAnchor = Vec2{0.5f, 0.75f}},
      {.key = TextKey{"UI80"},
       .title = TextKey{"HintProp"},
       .maskType = MaskType::MarkedProp,
       .maskSize = {560, 570},
       .maskPos = {220, 135},
       .targetOffset = {0, 265},
       // Beneath the prop, the text would hide the button that it tells the player to press when done.
       .side = kLeft},

      {.key = TextKey{"UI77"},
       .title = TextKey{"HintHand"},
       .legends = {{Sprite{"icon/energy/lightning-trio"}, TextKey{"HintHandEnergy"}},
                   {Sprite{"icon/gold/hourglass"}, TextKey{"HintHandEndTurn"}}},
       .maskType = MaskType::HandCards,
       .maskSize = {1100, 370},
       .anchor = kBottom,
       .maskPos = {0, 150},
       .next = "UI81"},
      {.key = TextKey{"UI81"},
       .title = TextKey{"HintLife"},
       .legends = {{Sprite{"battle/life_heart"}, TextKey{"HintLifeHeart"}},
                   {Sprite{"icon/intent/crossed-swords"}, TextKey{"HintLifeIntent"}},
                   {Sprite{"battle/block"}, TextKey{"HintLifeBlock"}}},
       .maskType = MaskType::LibraryCount,
       .maskSize = {200, 208},
       .anchor = kBottomLeft,
       .maskPos = {104, 106},
       .targetOffset = {-46, 54},
       .side = kRight,
       // Beside the pile, the text would cover the heart at the hero's feet.
       .boxAnchor = kBottom},
      {.key = TextKey{"UI286"},
       .title = TextKey{"HintBurn"},
       .maskType = MaskType::CardCost,
       .maskSize = {270, 350},
       .anchor = kBottom,
       .maskPos = {190, 150},
       .targetOffset = {78, -118}},
      {.key = TextKey{"UI82"},
       .title = TextKey{"HintDeathNear"},
       .legends = {{Sprite{"portrait/death"}, TextKey{"HintDeathNearLeaves"}}},
       .maskSize = kSpeakerSize,
       .maskPos = kSpeakerPos,
       .side = kRight},
      {.key = TextKey{"UI83"},
       .title = TextKey{"HintDeathHere"},
       .legends = {{Sprite{"icon/intent/scythe"}, TextKey{"HintDeathHereWounds"}}},
       .maskSize = kSpeakerSize,
       .maskPos = kSpeakerPos,
       .side = kRight},

      {.key = TextKey{"UI84"},
       .title = TextKey{"HintReward"},
       .legends = {{Sprite{"ui/coin"}, TextKey{"HintRewardSkip"}}},
       .maskSize = {1180, 170},
       .maskPos = {0, 346},
       .side = kBottom,
       .next = "UI85"},
      RewardMask(TextKey{"UI85"}, TextKey{"HintNormal"}, MaskType::RewardNormal, 3, -1.5f, kRight, "UI86"),
      RewardMask(TextKey{"UI86"}, TextKey{"HintAdvanced"}, MaskType::RewardAdvanced, 2, 1, kLeft, "UI87"),
      RewardMask(TextKey{"UI87"}, TextKey{"HintRare"}, MaskType::RewardRarely, 1, 2.5f, kLeft, {}),
  };
}

Vec2 CentreOf(const Component& widget) { return widget.GetNode().GlobalRect().Center(); }

const UIFightPanel* OpenFightPanel() {
  const auto* battle = UIBattleManager::GetInstance();
  // Null both without a battle and while its panel is hidden, so that a hint does not follow
  // something unseen.
  return battle && battle->uiFightPanel.GetNode().IsActiveInScene() ? &battle->uiFightPanel : nullptr;
}

const UIFightItem* ExampleHandCard() {
  const UIFightPanel* panel = OpenFightPanel();
  return panel && panel->hand.Cards().size() > kExampleHandCard ? panel->hand.Cards()[kExampleHandCard].Get()
                                                                : nullptr;
}

// Midway between the count tags of two cards of the reward, at the height of the first.
std::optional<Vec2> RewardTags(std::size_t first, std::size_t last) {
  const UIChoose* chooser = UIFlights::GetInstance()->chooseRewardPanel;
  // Only `last` is checked against the size, so `first` must not exceed it.
  if (!chooser || chooser->uiItems.size() <= last) return std::nullopt;
  const Vec2 tag = CentreOf(chooser->uiItems[first]->CountText());
  return Vec2{(tag.x + CentreOf(chooser->uiItems[last]->CountText()).x) / 2, tag.y};
}

std::optional<Vec2> FootOfMarkedProp() {
  // The first marked prop in the manager's order is taken. Its position is in world units and has
  // to go through the camera before canvas offsets can be added to it.
  for (const InteractObject* prop : SceneManager::GetInstance()->GetInteractObjects()) {
    if (prop && prop->IsMarked()) return Find<Camera>()->WorldToCanvas(prop->GetNode().GlobalPosition());
  }
  return std::nullopt;
}

// Nothing if the screen does not show what the hole is to follow.
std::optional<Vec2> FindTarget(MaskType type, Vec2 authored) {
  switch (type) {
    case MaskType::None: break;
    case MaskType::CardCost:
      if (const UIFightItem* card = ExampleHandCard()) return CentreOf(card->Face().CostText());
      break;
    case MaskType::LibraryCount:
      if (const UIFightPanel* panel = OpenFightPanel()) return CentreOf(panel->piles.library.countT);
      break;
    case MaskType::HandCards:
      if (const UIFightItem* card = ExampleHandCard()) {
        // The hole spans the hand and not one card, so it keeps its authored x and can only rise
        // with the card. With an authored y of 150, a card centred at 120 leaves it at 150, and
        // one at 210 lifts it to 210.
        return Vec2{authored.x, std::max(authored.y, CentreOf(*card).y)};
      }
      break;
    // The indices match the spans given to RewardMask: 1 is the middle of the first three cards, 3
    // and 4 are the next two, with the hole centred between them, and 5 is the last.
    case MaskType::RewardNormal: return RewardTags(1, 1);
    case MaskType::RewardAdvanced: return RewardTags(3, 4);
    case MaskType::RewardRarely: return RewardTags(5, 5);
    case MaskType::MarkedProp: return FootOfMarkedProp();
  }
  return std::nullopt;
}

}  // namespace

const MaskInfo* GetMaskInfo(std::string_view key) {
  // Built on the first call and never altered, so the pointers given out stay good while the
  // program runs; UIMask relies on this and keeps one.
  static const std::vector<MaskInfo> kMasks = AuthorMasks();
  const auto found =
      std::ranges::find_if(kMasks, [key](const MaskInfo& info) { return info.key.name == key; });
  return found == kMasks.end() ? nullptr : &*found;
}

std::vector<Legend> LegendsNow(const MaskInfo& info) {
  std::vector<Legend> legends = info.legends;
  for (const Aside& aside : info.asides) {
    // Called without a test for null, so an aside in the table has to name its condition.
    if (aside.holds()) legends.push_back(aside.legend);
  }
  return legends;
}

Rect FindHole(const MaskInfo& info, Vec2 canvasSize) {
  const Vec2 authored = info.anchor * canvasSize + info.maskPos;
  const std::optional<Vec2> target = FindTarget(info.maskType, authored);
  // The offset applies only to a target that was found; the authored place is already the middle
  // of the hole.
  const Vec2 centre = target ? *target + info.targetOffset : authored;
  const Vec2 margin{kCanvasMargin, kCanvasMargin};
  // UI81 at its authored {104, 106}, with a size of {200, 208}, would span y from 2 to 210; the
  // margin cuts that to 4 to 210.
  return Rect{centre - info.maskSize / 2, centre + info.maskSize / 2}.Intersection(
      {margin, canvasSize - margin});
}

}  // namespace tavrin
