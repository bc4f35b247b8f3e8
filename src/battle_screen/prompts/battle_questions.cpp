/*
 * Puts the battle's questions to the player and shows what his answers led to. Card choices wait
 * in choices_ and card options in cardOptionInfos_, and the front entry of each queue is the one
 * being asked. A choice takes its hold on the gate when it arrives, an option only when its prompt
 * opens. An answered choice is followed by the next after a frame, whereas the next prompt has to
 * wait until the gate is free and calls CardOptionEnd.
 */
#include "battle_screen/prompts/battle_questions.h"

#include <algorithm>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/moves/card_displays.h"
#include "battle_screen/moves/card_mover.h"
#include "battle_screen/moves/move_gate.h"
#include "battle_screen/prompts/ui_fight_choose.h"
#include "battle_screen/prompts/ui_sure.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/model/skill.h"
#include "core/random/list_extension.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using enum AttributeType;

bool IsIn(UnitType pile, const ItemPtr& card) {
  return Contains(CardManager::GetInstance()->GetPile(pile), card);
}

bool IsInPlay(const ItemPtr& card) {
  const auto& play = GameManager::GetInstance()->playingCard;
  return play && play->card == card;
}

bool HasGrid(UnitType pile) { return pile == UnitType::LibraryCard || pile == UnitType::DiscardCard; }

template <class Window>
Window* IfOpen(const Ref<Window>& window) {
  // A window that is doomed but not yet gone counts as closed, so it is neither answered nor
  // closed again.
  return window && !window->GetNode().IsDoomed() ? window.Get() : nullptr;
}

}  // namespace

// The battle's own handlers are older, so it has carried an answer out by the time these hear of it.
void BattleQuestions::OnEnable() {
  Listen(EventManager::OnSelectCardEvent(), &BattleQuestions::OnSelectCardEvent);
  // Only the picks are passed on, as the choice they answer is taken from the front of choices_.
  Listen(EventManager::OnCardSelectedEvent(),
         [this](const ItemList& picks, auto&&...) { OnCardSelectedEvent(picks); });
  Listen(EventManager::OnCardOptionsEvent(), &BattleQuestions::OnCardOptionsEvent);
  Listen(EventManager::OnCardOptionsChosenEvent(),
         [this](auto&&...) { screen_.uiFightPanel.gate.QuestionEnd(); });
}

UIFightChoose* BattleQuestions::Chooser() const { return IfOpen(uiFightChoose_); }
UISure* BattleQuestions::Prompt() const { return IfOpen(uiSure_); }

void BattleQuestions::AutoChooseUI() {
  if (UIFightChoose* chooser = Chooser()) chooser->AutoChoose();
  if (UISure* prompt = Prompt()) prompt->AutoChoose();
  if (UIItemPanel* grid = IfOpen(screen_.hub.uiItemPanel)) grid->AutoChoose();
}

void BattleQuestions::BattleEnd() {
  if (UIFightChoose* chooser = Chooser()) chooser->Close();
  if (UISure* prompt = Prompt()) prompt->Close();
  // The run may already have opened a list of its own, for the reward.
  if (UIItemPanel* grid = IfOpen(screen_.hub.uiItemPanel)) {
    const CardUIOption purpose = grid->GetCardOption();
    // A list opened for any other purpose stays open.
    if (purpose == CardUIOption::Battle || purpose == CardUIOption::None) grid->Return();
  }
  // Also stops a waiting AskNextChoice, which would otherwise read the front of the queue that is
  // emptied next.
  StopAllRoutines();
  choices_.clear();
  cardOptionInfos_.clear();
}

void BattleQuestions::OnSelectCardEvent(const ItemList& cards, const SkillPtr& skill,
                                        const Status& skillStatus, AttributeType destination,
                                        CardUIOption cardOption) {
  UIFightPanel& panel = screen_.uiFightPanel;
  screen_.ReturnSelectedCard();
  // Each choice takes its own hold, even one that has to wait its turn, and OnCardSelectedEvent
  // lets go of one per answer.
  panel.gate.QuestionStart();
  panel.controls.Withdraw();
  choices_.push_back({cards, skill, skillStatus, destination, cardOption});
  if (choices_.size() == 1) CreateChoosePanel(choices_.front());
}

// Works on a copy. The entry in the queue keeps the full list of cards, which GetUnannouncedMoves
// needs once the answer is in.
void BattleQuestions::CreateChoosePanel(CardChoice choice) {
  UIFightPanel& panel = screen_.uiFightPanel;
  const UnitType pile = choice.skill->skillTargetType;
  // An earlier choice may have taken some of the cards, and one that waits to be played is spoken for.
  std::erase_if(choice.cards, [&](const ItemPtr& card) {
    // A card of the hand must also have a widget in the fan, which one in the play area lacks.
    // Cards of the two listed piles need only still be there, and those of other origins are not
    // filtered.
    if (pile == UnitType::HandCard) return !IsIn(pile, card) || !panel.hand.WidgetOf(card);
    return HasGrid(pile) && !IsIn(pile, card);
  });

  const bool hasChooser = pile == UnitType::HandCard || pile == UnitType::AvailableCards;
  // With no card left, or no window for this pile, the question answers itself at random. It does
  // so through the usual event, since otherwise the choice would stay at the front and keep the
  // gate shut.
  if (choice.cards.empty() || !(hasChooser || HasGrid(pile))) {
    const ItemList picks = ListExtension::GetRandom(choice.cards, choice.skill->targetCount, SeedKey::None);
    EventManager::CardSelected(picks, choice.skill, choice.status, choice.destination, choice.cardOption);
  } else if (hasChooser) {
    uiFightChoose_ = &UIFightChoose::Open(panel, std::move(choice));
  } else {
    FightShowCards(choice);
  }
}

void BattleQuestions::FightShowCards(const CardChoice& choice) {
  // The hub's list may already be open, and it has to make room for the question.
  if (UIItemPanel* viewer = IfOpen(screen_.hub.uiItemPanel)) viewer->Return();
  const bool fromDiscard = choice.skill->skillTargetType == UnitType::DiscardCard;
  UIItemPanel& grid = screen_.hub.OpenCardList(fromDiscard ? CardList::DiscardPile : CardList::DrawPile);
  grid.Init(choice.cards, choice.skill, choice.status, choice.destination, choice.cardOption, MergeType::All);
  // The gate stays held until an answer comes, so the list is not to be left without one.
  grid.SetReturnButton(false);
}

void BattleQuestions::OnCardSelectedEvent(const ItemList& picks) {
  // An answer to no queued choice must not let go of a hold that was never taken here.
  if (choices_.empty()) return;
  const CardChoice answered = std::move(choices_.front());
  choices_.pop_front();
  // Asked now: a choice that the answer gives rise to would open by itself.
  const bool anotherWaits = !choices_.empty();
  // Comes before QuestionEnd, so that the moves it starts take their holds while this one still
  // lasts and the gate does not open in between.
  ShowOutcome(answered, picks);
  screen_.SetButtonsEnable(true);
  screen_.uiFightPanel.gate.QuestionEnd();
  if (anotherWaits) StartRoutine(AskNextChoice());
}

// The window that has just answered is given time to close.
Routine BattleQuestions::AskNextChoice() {
  co_await NextFrame();
  CreateChoosePanel(choices_.front());
}

// The battle carries a player's choice out without announcing the move. What is shown is what it really did,
// which may be less than was picked, or the very cards that were not.
void BattleQuestions::ShowOutcome(const CardChoice& choice, const ItemList& picks) {
  UIFightPanel& panel = screen_.uiFightPanel;
  const UnitType pile = choice.skill->skillTargetType;
  const ItemList moved = GetUnannouncedMoves(choice, picks);
  if (moved.empty()) return;

  const bool wasListed = HasGrid(pile) || pile == UnitType::AvailableCards;
  // Cards of the hand, and listed cards bound for elsewhere, become an ordinary move for
  // CardMover: discard pile to ToDestroy goes this way. Discard pile to ToHand does not, and its
  // cards fly from where they lay in the list.
  if (!wasListed || (choice.destination != ToHand && choice.destination != ToLibrary)) {
    return EventManager::MoveCard(moved, pile, choice.destination);
  }
  for (const ItemPtr& card : moved) {
    // These cards bypass CardMover, so the count of the pile they leave is lowered here.
    panel.piles.ChangeCardCount(pile, -1);
    if (choice.destination == ToHand) {
      panel.displays.AddSameCard(card, PlaceOfPick(card, pile));
    } else {
      panel.displays.AddChooseCardToLibrary(card, PlaceOfPick(card, pile));
    }
  }
}

Vec2 BattleQuestions::PlaceOfPick(const ItemPtr& card, UnitType pile) const {
  if (pile == UnitType::AvailableCards && card->uiFightItem) return card->uiFightItem->Position();
  // Read without IfOpen, because a list that is closing after the answer can still tell where its
  // cards lay.
  if (const UIItemPanel* grid = screen_.hub.uiItemPanel) {
    for (int slot = 0; slot < std::ssize(grid->Slots()); ++slot) {
      const UIItem* widget = grid->WidgetAt(slot);
      // The list merges equal cards, so one slot may stand for several and all its copies have to
      // be searched. If no slot has the card, it starts from the place for cards from outside the
      // piles.
      if (widget && std::ranges::count(grid->Slots()[slot].copies, card) > 0)
        return widget->GetNode().GlobalPosition();
    }
  }
  return screen_.uiFightPanel.layout.Play();
}

ItemList BattleQuestions::GetUnannouncedMoves(const CardChoice& choice, const ItemList& picks) const {
  const UIFightPanel& panel = screen_.uiFightPanel;
  const UnitType pile = choice.skill->skillTargetType;
  const auto has = [&](AttributeType attribute) { return choice.status.GetInt(attribute) > 0; };
  // Copies and sweeps are announced, and an exchange of a pile's contents is no move.
  if (choice.destination == None || has(CopyCard) || has(SameCard) || has(SameCategoryCard) ||
      has(ChangeCardToSelectCard)) {
    return {};
  }

  ItemList moved = picks;
  if (pile == UnitType::HandCard) {
    moved.clear();
    // For the hand the picks are set aside, and the fan is compared with the battle's pile. If the
    // fan shows A, B and C and the pile holds only A, then B and C have moved, whichever were
    // picked.
    for (const UIFightItem* widget : panel.hand.Cards()) moved.push_back(widget->item);
    // A card that waited to be played could not be picked, but it goes with the others that were not.
    if (has(ExceptSelectedCard)) {
      // These cards have no widget in the fan, so they are found through the list that came with
      // the question. The card being played right now is left out.
      Append(moved, Filtered(choice.cards, [&](const ItemPtr& card) {
               return panel.played.GetPlayedCard(card) && !IsInPlay(card);
             }));
    }
    // Drops cards that are still in the hand, and those whose move already waits in CardMover,
    // which would otherwise be shown twice.
    std::erase_if(moved, [&](const ItemPtr& card) { return IsIn(pile, card) || panel.mover.IsQueued(card); });
  } else if (choice.destination == ToHand) {
    // Only picks that did reach the hand are shown: of three picked cards with two in the hand
    // now, two are returned.
    std::erase_if(moved, [](const ItemPtr& card) { return !IsIn(UnitType::HandCard, card); });
  }
  return moved;
}

void BattleQuestions::OnCardOptionsEvent(const ItemPtr& card, const Status& optionsStatus, Unit* target) {
  cardOptionInfos_.push_back({card, optionsStatus, target});
  // Later options wait without a prompt or a hold until CardOptionEnd gets to them.
  if (cardOptionInfos_.size() == 1) CardOptionStart(cardOptionInfos_.front());

  UIFightPanel& panel = screen_.uiFightPanel;
  panel.hand.UpdateInfos();
  for (UIFightItem* widget : panel.played.Cards()) widget->UpdateInfo();
}

void BattleQuestions::CardOptionStart(const CardOptionInfo& option) {
  UIFightPanel& panel = screen_.uiFightPanel;
  screen_.ReturnSelectedCard();
  uiSure_ = &screen_.hub.Open<UISure>("Prompt", false, panel, option);
  panel.gate.QuestionStart();
  panel.controls.Withdraw();
}

bool BattleQuestions::CardOptionEnd() {
  // Called when the gate is free, so the front option has had its answer and its moves have been
  // shown. With two queued, the first call drops one, opens the other and returns false; the
  // second call returns true. An empty queue also counts as all answered.
  if (!cardOptionInfos_.empty()) cardOptionInfos_.pop_front();
  if (cardOptionInfos_.empty()) return true;
  CardOptionStart(cardOptionInfos_.front());
  return false;
}

}  // namespace tavrin
