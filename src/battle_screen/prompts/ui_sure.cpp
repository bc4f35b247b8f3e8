/*
 * Asks a yes-or-no question about one card. Awake builds the plate and starts Open, which grows
 * it, lets it take clicks and then shows the card through ShowCard. Either button leads to Answer,
 * which calls Close to undo the display and then raises CardOptionsChosen.
 */
#include "battle_screen/prompts/ui_sure.h"

#include <algorithm>

#include "battle/cards/card_manager.h"
#include "battle/units/unit.h"
#include "battle_screen/battle_theme.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/equipment_bar.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/moves/card_flights.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"
#include "core/text/text_manager.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kPlateSize{760, 280};
// From the middle of the canvas.
constexpr Vec2 kPlatePosition{0, -328};
constexpr Vec2 kCardPosition{0, 40};
constexpr Vec2 kAnswerSize{280, 84};
// The plate takes clicks after about 0.4 seconds: this wait, then growth from 0 to 1 at 5 per
// second, which lasts another 0.2.
constexpr float kSecondsBeforeOpening = 0.2f;
constexpr float kOpeningSpeed = 5;

}  // namespace

void UISure::Awake() {
  Node& plate = AddPanel(GetNode(), "Plate", kPlateSize).At(kPlatePosition);
  Node& scroll = AddPanel(plate, "Scroll", {680, 120}, theme::kScroll).At({0, 48});
  AddText(scroll, "Option", TextManager::GetOptionDesc(*option_.card), theme::kOption, {630, 104});
  const Action yes = [this] { Yes(); };
  const Action no = [this] { No(); };
  AddButton(plate, "Yes", "BattleYes", yes, ButtonStyle::Primary, kAnswerSize).GetNode().At({-160, -68});
  AddButton(plate, "No", "BattleNo", no, ButtonStyle::Plain, kAnswerSize).GetNode().At({160, -68});
  StartRoutine(Open(&plate));
}

Routine UISure::Open(Ref<Node> plate) {
  // A click that was meant for the hand must not answer.
  plate->takesPointer = false;
  plate->scale = {};
  co_await Seconds(kSecondsBeforeOpening);
  for (float size = 0; size < 1; size += kOpeningSpeed * Time::Delta()) {
    plate->scale = {size, size};
    co_await NextFrame();
  }
  // The loop ends short of full size: with steps of 0.15 the last scale set is 0.9, as 1.05 leaves
  // the loop.
  plate->scale = {1, 1};
  plate->takesPointer = true;
  // The prompt may have been closed during the waits. Showing the card then would change the panel
  // with no later Close to undo it.
  if (!GetNode().IsDoomed()) ShowCard();
}

void UISure::ShowCard() {
  if (UIFightItem* widget = TakeCardWidget()) {
    widget->SetMoveTarget(MoveTarget::None);
    widget->JumpTo(panel_.layout.Center() + kCardPosition, UIFightItem::kReadingScale, 0);
    widget->GetNode().SetAsLastSibling();
  }
  if (option_.optionsStatus.Has(AttributeType::ShowLibraryTop)) panel_.piles.libraryButton.ShowTop(true);
}

// A card with an equipment icon, or one whose TempCard names another card's ID, gets a new widget,
// kept in specialShowCard_ for Close to destroy. Otherwise the card's widget in the play area is
// borrowed. The result is null if the named ID is not found, and the question then stands without
// a card.
UIFightItem* UISure::TakeCardWidget() {
  ItemPtr card = option_.card;
  if (!panel_.equipment.IconOf(card)) {
    const int copiedID = option_.optionsStatus.GetInt(AttributeType::TempCard);
    if (copiedID <= 0) return panel_.played.GetPlayedCard(card);
    const ItemList& allCards = CardManager::GetInstance()->allCards;
    const auto copied = std::ranges::find(allCards, copiedID, &Item::ID);
    if (copied == allCards.end()) return nullptr;
    card = *copied;
  }
  specialShowCard_ =
      &panel_.flights.CreateUIFightItem(card, panel_.layout.Play(), panel_.layout.playedT, false);
  specialShowCard_->SetUIItemType(UIItemType::UnScale);
  return specialShowCard_;
}

// The doomed test lets only the first click count. option_ is still read after Close.
void UISure::Answer(bool result) {
  if (GetNode().IsDoomed()) return;
  Close();
  EventManager::CardOptionsChosen(option_.card, option_.optionsStatus, option_.target, result);
}

void UISure::Close() {
  if (option_.optionsStatus.Has(AttributeType::ShowLibraryTop)) panel_.piles.libraryButton.ShowTop(false);
  if (specialShowCard_) specialShowCard_->GetNode().Destroy();
  // Looked up afresh, because a borrowed widget is not remembered and may have left the play area
  // since.
  if (UIFightItem* played = panel_.played.GetPlayedCard(option_.card)) {
    played->SetScaleNormal();
    played->SetMoveTarget(MoveTarget::Other, panel_.layout.Played());
  }
  GetNode().Destroy();
}

}  // namespace tavrin
