/*
 * Turns decisions about a battle into pointer gestures, and reads the screen and the card piles to
 * tell which are possible. Most gestures first clear the pointer, wait until the target is at rest
 * and within reach, then press, release and leave. A play is judged by whether the play event was
 * raised for that card while the gesture ran, not by what the battle makes of it. Questions are
 * answered from a number that selects among the choices, and their widgets are held by Ref because
 * the game may close them in mid gesture.
 */
#include "dev/battle_hands.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/play_rules.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/equipment_bar.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/prompts/ui_fight_choose.h"
#include "battle_screen/prompts/ui_sure.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "battle_screen/units/ui_fight_unit.h"
#include "core/events/event_manager.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/ui_button.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// How long a drag takes from the card to where it ends.
constexpr float kGlideSeconds = 0.07f;
// How long a card may take to come to rest under the pointer.
constexpr float kPatience = 3;

UIBattleManager& Screen() { return *UIBattleManager::GetInstance(); }
UIFightPanel& Panel() { return Screen().uiFightPanel; }

// The card list that a battle waits on; null for none, and for one that is only looked at.
UIItemPanel* ChoiceGrid() {
  UIItemPanel* grid = Screen().hub.uiItemPanel;
  // A list that is being closed can still be referred to here, so a doomed one counts as none.
  return grid && !grid->GetNode().IsDoomed() && grid->GetCardOption() == CardUIOption::Battle ? grid
                                                                                              : nullptr;
}

UIFightItem* WidgetOf(const ItemPtr& card) {
  // A card picked for a question stands in the chooser's row, so the row is searched before the
  // hand. Callers have to expect null.
  if (const UIFightChoose* chooser = Screen().Questions().Chooser()) {
    for (UIFightItem* widget : chooser->Row()) {
      if (widget->item == card) return widget;
    }
  }
  return Panel().hand.WidgetOf(card);
}

bool IsAtRest(const UIFightItem* widget) { return widget->GetMoveTarget() == MoveTarget::None; }

template <class Widget>
bool ShowsExactly(const std::vector<Ref<Widget>>& widgets, const ItemList& pile) {
  ItemList shown;
  for (const Widget* widget : widgets) {
    // Empty references and hidden widgets are skipped, so only what can be seen is compared.
    if (widget && widget->GetNode().IsActiveInScene()) shown.push_back(widget->item);
  }
  // The order does not matter, but the number of times a card occurs does.
  return std::ranges::is_permutation(shown, pile);
}

// Whether the gesture hands that card to the battle.
bool RaisesPlay(const ItemPtr& card, const std::function<void()>& gesture) {
  bool played = false;
  // Once the card has been seen, `played` stays true, so a later event for another card cannot
  // undo it. The listener is held in a local and serves this one gesture.
  const Connection listener = EventManager::OnPlayCardEvent().Connect(
      [&](const ItemPtr& raised, auto&&...) { played = played || raised == card; });
  gesture();
  return played;
}

}  // namespace

bool BattleHands::IsIdle() {
  const GameManager& game = *GameManager::GetInstance();
  // Only the played cards have to be gone. The hero's own cards may stand on the board without
  // making it busy, and an empty hand counts as at rest.
  return game.IsBoardSettled() && !game.isSkillMultiplyDelay && !game.playingCard &&
         game.playingCards.empty() && Panel().played.Cards().empty() &&
         std::ranges::all_of(Panel().hand.Cards(), IsAtRest);
}

bool BattleHands::IsPlayersMove() {
  const GameManager* game = GameManager::GetInstance();
  // The order of the checks matters: the game may be null outside a battle, and both the panel and
  // IsIdle need one.
  return game && game->gameState == GameState::UnitTurn && game->isPlayerTurn() &&
         !game->isTurnButtonPressed && Panel().controls.pass.GetNode().IsActiveInScene() && IsIdle();
}

bool BattleHands::IsAsking() {
  return Screen().Questions().Chooser() || Screen().Questions().Prompt() || ChoiceGrid();
}

// Reports the first difference and stops. The sizes in a message include hidden widgets, so both
// numbers can be equal while the cards differ.
std::string BattleHands::Discrepancy() {
  const CardManager& piles = *CardManager::GetInstance();
  const UIFightPanel& panel = Panel();
  // The hero's own cards are still in the hand pile.
  std::vector<Ref<UIFightItem>> shown = panel.hand.Cards();
  std::ranges::copy(panel.played.HeroCards(), std::back_inserter(shown));
  if (!ShowsExactly(shown, piles.handCards)) {
    return fmt::format("the fan's {} cards are not the hand's {}", shown.size(), piles.handCards.size());
  }
  if (!ShowsExactly(panel.equipment.Icons(), piles.equippedCards)) {
    return fmt::format("the bar's {} icons are not the {} equipped cards", panel.equipment.Icons().size(),
                       piles.equippedCards.size());
  }
  for (const auto& [counter, pile] :
       {std::pair{&panel.piles.library, &piles.libraryCards}, {&panel.piles.discard, &piles.discardCards}}) {
    // Compared as text, so a counter over an empty pile has to read "0".
    if (counter->countT.GetText() == std::to_string(pile->size())) continue;
    return fmt::format("{} reads {} for {} cards", counter->button.GetNode().name, counter->countT.GetText(),
                       pile->size());
  }
  return {};
}

bool BattleHands::CanPlay(const ItemPtr& card) {
  // The flag passed to the conditions is false for a play and true for a sacrifice. A play also
  // asks whether anything objects to lifting the card; a sacrifice asks for the consume mode in
  // its place.
  return MayPickUpCards() && WidgetOf(card) && !ObjectionToLifting(*card) &&
         ArePlayingConditionsSatisfied(*card, false);
}

bool BattleHands::CanConsume(const ItemPtr& card) {
  return MayPickUpCards() && WidgetOf(card) && IsConsumeMode() && ArePlayingConditionsSatisfied(*card, true);
}

bool BattleHands::CanAimAt(const Unit& unit) const {
  const auto* widget = static_cast<const UIFightUnit*>(unit.uiFightUnit.Get());
  return widget && !widget->IsHide() && !unit.IsDead() &&
         unit.GetBasicCampID() != CampManager::GetInstance()->playerCampID &&
         driver_.PointOn(widget->uiUnitTrigger);
}

bool BattleHands::CanUseHeroSkill() { return Panel().controls.MayUseHeroSkill(); }

ItemPtr BattleHands::HeroCard() {
  const auto& cards = Panel().played.HeroCards();
  return cards.empty() ? nullptr : cards.front()->item;
}

bool BattleHands::CanFireHeroCard() {
  const ItemPtr card = HeroCard();
  return card && CanUseHeroSkill() && !ObjectionToLifting(*card) &&
         ArePlayingConditionsSatisfied(*card, false);
}

// Takes the pointer off the cards, so that none is enlarged or pushed aside. A card let go between the hand
// and the board stays on the pointer, keeping the others out of reach, until a right click puts it back.
void BattleHands::Rest() {
  const UIFightItem* selected = Screen().GetSelectedUICard();
  // Clicks only while the left button is up; with it down, the card is in the middle of a drag.
  if (selected && selected->IsHeld() && !Input::GetMouseButton(MouseButton::Left))
    driver_.Click(Input::MousePosition(), MouseButton::Right);
  if (Screen().GetPointerEnterUICard()) driver_.Leave();
}

// Clears the pointer first, because an enlarged card could cover its neighbours. The widget is
// looked up on every poll, and the point is taken in the same poll that finds it at rest, so it is
// not a place the card has already left.
Vec2 BattleHands::PointOnCard(const ItemPtr& card) {
  Rest();
  std::optional<Vec2> point;
  const auto isWithinReach = [&] {
    const UIFightItem* widget = WidgetOf(card);
    return widget && IsAtRest(widget) && (point = driver_.PointOn(widget->GetNode()));
  };
  if (!driver_.WaitUntil(isWithinReach, kPatience)) {
    throw std::runtime_error(fmt::format("card {} is out of the pointer's reach", card->GetID()));
  }
  return *point;
}

void BattleHands::Inspect(const ItemPtr& card) {
  driver_.MoveTo(PointOnCard(card));
  if (driver_.touch) driver_.Press();
}

void BattleHands::Lift(const ItemPtr& card, const Unit* target) {
  const Vec2 start = PointOnCard(card);
  // Without a target the card moves straight up or down to the height of the board's centre and
  // keeps its x.
  Vec2 end{start.x, Panel().layout.Center().y};
  if (target) {
    // Checked before the press, so that a refusal does not leave a card in hand.
    if (!CanAimAt(*target)) throw std::runtime_error(fmt::format("unit {} cannot be aimed at", target->ID));
    end = *driver_.PointOn(static_cast<const UIFightUnit&>(*target->uiFightUnit).uiUnitTrigger);
  }
  driver_.MoveTo(start);
  driver_.Press();
  driver_.Glide(end, kGlideSeconds);
}

bool BattleHands::Play(const ItemPtr& card, const Unit* target) {
  Lift(card, target);
  // Only the release is watched, since letting go is what plays the card.
  const bool played = RaisesPlay(card, [this] { driver_.Release(); });
  driver_.Leave();
  return played;
}

bool BattleHands::Consume(const ItemPtr& card) {
  const Vec2 point = PointOnCard(card);
  const bool consumed = RaisesPlay(card, [&] {
    if (driver_.touch) driver_.Click(point);
    // With a finger this is the second of two taps; with a mouse it is the one right click.
    driver_.Click(point, driver_.touch ? MouseButton::Left : MouseButton::Right);
  });
  driver_.Leave();
  return consumed;
}

void BattleHands::Press(const Node& button) {
  Rest();
  // The button may be destroyed during the wait, so the reference is not used again until this Ref
  // has been checked. The message below may read the name, because a wait that failed means that
  // the button was still there.
  const Ref<const Node> waitedFor = &button;
  // The game may take a button back while he reaches for it, as when the battle ends meanwhile.
  const auto isWithdrawn = [&] { return !waitedFor || !waitedFor->IsActiveInScene(); };
  if (!driver_.WaitUntil([&] { return isWithdrawn() || driver_.PointOn(*waitedFor); }, kPatience)) {
    throw std::runtime_error(fmt::format("the button {} is out of the pointer's reach", button.name));
  }
  // A withdrawn button is no error: the call returns without a click, and the caller is not told.
  if (isWithdrawn()) return;
  driver_.Click(button);
  driver_.Leave();
}

void BattleHands::UseHeroSkill() { Press(Panel().controls.heroSkillButton.GetNode()); }

bool BattleHands::FireHeroCard(const Unit* target) {
  Rest();
  const ItemPtr card = HeroCard();
  // Unlike a card in the hand, this one is not waited for: if it is missing or covered at this
  // moment, the gesture throws.
  const std::optional<Vec2> start =
      card ? driver_.PointOn(Panel().played.HeroCards().front()->GetNode()) : std::nullopt;
  if (!start) throw std::runtime_error("the hero's card is out of the pointer's reach");
  if (target && !CanAimAt(*target))
    throw std::runtime_error(fmt::format("unit {} cannot be aimed at", target->ID));

  driver_.MoveTo(*start);
  driver_.Press();
  // Without a target the press and release happen on the same spot, which makes a click.
  if (target) {
    driver_.Glide(*driver_.PointOn(static_cast<const UIFightUnit&>(*target->uiFightUnit).uiUnitTrigger),
                  kGlideSeconds);
  }
  const bool played = RaisesPlay(card, [this] { driver_.Release(); });
  driver_.Leave();
  return played;
}

void BattleHands::EndTurn() { Press(Panel().controls.pass.GetNode()); }

void BattleHands::Pick(const ItemPtr& card) {
  driver_.Click(PointOnCard(card));
  driver_.Leave();
}

void BattleHands::Confirm() { Press(driver_.Reach("Chooser/Confirm")); }

void BattleHands::AnswerPrompt(bool yes) { Press(driver_.Reach(yes ? "Prompt/Yes" : "Prompt/No")); }

void BattleHands::Answer(unsigned whim) {
  // The clock, or the end of the battle, may answer first; the gesture then finds nothing to work on.
  const Ref<UIFightChoose> chooser = Screen().Questions().Chooser();
  const Ref<UISure> prompt = Screen().Questions().Prompt();
  // The list is looked for first, then the prompt, then the chooser; one call answers only one of
  // them.
  if (ChoiceGrid()) {
    AnswerGrid(whim);
  } else if (prompt) {
    const Ref<Node> button = prompt->GetNode().FindChild(whim % 2 == 0 ? "Yes" : "No");
    // The wait ends when the button is gone or within reach. If it is gone, there is nothing left
    // to answer. If time ran out, Press waits once more and then throws.
    if (driver_.WaitUntil([&] { return !button || driver_.PointOn(*button); }, kPatience) && !button) return;
    Press(*button);
  } else if (chooser) {
    try {
      AnswerChooser(whim);
    } catch (const std::runtime_error&) {
      // With the chooser gone, the failure only means that the question was settled meanwhile.
      // With the chooser still open it is a real one.
      if (chooser) throw;
    }
  }
}

void BattleHands::AnswerChooser(unsigned whim) {
  const Ref<UIFightChoose> chooser = Screen().Questions().Chooser();
  // An offer takes one card and needs no confirmation. With a whim of 7 and three cards, 7 % 3
  // picks index 1. The pointer is copied, so the card outlives its widget.
  if (chooser->IsOffer()) return Pick(ItemPtr(chooser->Row()[whim % chooser->Row().size()]->item));

  // Even where any number will do, one card is picked on an odd whim.
  for (bool wantsOne = whim % 2 == 1 && chooser->Row().empty();
       chooser && (wantsOne || !chooser->CanConfirm()); wantsOne = false) {
    const auto candidates = chooser->Candidates();
    if (candidates.empty()) break;
    const std::size_t picked = chooser->Row().size();
    Pick(ItemPtr(candidates[whim % candidates.size()]->item));
    // A pick that changes nothing would keep the loop going for ever, so it ends here.
    if (chooser && chooser->Row().size() == picked) throw std::runtime_error("the chooser ignored a pick");
  }
  // The last pick may have closed the chooser already.
  if (chooser) Press(*chooser->GetNode().FindChild("Confirm"));
}

void BattleHands::AnswerGrid(unsigned whim) {
  const Ref<UIItemPanel> grid = ChoiceGrid();
  // There is no confirm step: picking goes on until the list closes, which empties the Ref.
  while (grid) {
    driver_.Leave();
    std::vector<Vec2> points;
    for (int slot = 0; grid && slot < std::ssize(grid->Slots()); ++slot) {
      const UIItem* widget = grid->WidgetAt(slot);
      // A slot stands for several copies of a card. With three copies and two chosen it can still
      // be clicked; with all three chosen it is passed over.
      if (!widget || grid->Slots()[slot].chosen == std::ssize(grid->Slots()[slot].copies)) continue;
      if (const auto point = driver_.PointOn(widget->GetNode())) points.push_back(*point);
    }
    if (!grid) return;
    if (points.empty()) throw std::runtime_error("the list shows no card that could be picked");
    const std::size_t picked = grid->GetChosen().size();
    // The whim counts among the slots within reach, not all slots: with four points a whim of 6
    // clicks the third.
    driver_.Click(points[whim % points.size()]);
    if (grid && grid->GetChosen().size() == picked) throw std::runtime_error("the list ignored a pick");
  }
}

}  // namespace tavrin
