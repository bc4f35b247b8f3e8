/*
 * Gathers the card moves that the battle announces and has each one shown. OnMoveCardEvent merges
 * them into a queue by origin and destination, and a single MoveCardDelay routine empties it in
 * order while it holds the gate. MoveCardProcess offers each move to StartDisplay first; what that
 * declines gets widgets from TakeWidgets, which then join the hand or leave through RemoveCards.
 * Acknowledgements come from here or from the flights and displays, depending on the path.
 */
#include "battle_screen/moves/card_mover.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/equipment_bar.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/moves/card_displays.h"
#include "battle_screen/moves/card_flights.h"
#include "battle_screen/moves/move_gate.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "battle_screen/units/ui_fight_unit.h"
#include "core/events/event_manager.h"

namespace tavrin {
namespace {

using enum AttributeType;

// Announcements that come within this time of the first are shown together.
constexpr float kGatherSeconds = 0.15f;
constexpr float kSecondsBetweenCards = 0.1f;

bool IsHandOrPlayArea(UnitType pile) { return pile == UnitType::HandCard || pile == UnitType::PlayedCard; }

bool IsDuplicationPile(UnitType pile) {
  return pile == UnitType::PlayerDuplication1Card || pile == UnitType::PlayerDuplication2Card;
}

// Nothing is shown of these moves, and nothing waits for them. Their cards are shown where they now lie
// once the board is idle: one that joined the hand then enters the fan from the middle of the board.
bool ShowsNothing(UnitType from, AttributeType to) {
  return IsDuplicationPile(from) ||
         (to == ToHand && (from == UnitType::Equip || from == UnitType::SacrificeCard));
}

}  // namespace

// The hand, the fire and the equipment report the whole list in one event, while the piles and the
// sacrifice raise one event per card. An empty list raises nothing, nor does a destination without
// an event, such as ToPlay.
void AcknowledgeMove(const ItemList& cards, AttributeType destination) {
  if (cards.empty()) return;
  switch (destination) {
    case ToHand: return EventManager::HandCardEnd(cards);
    case ToDestroy: return EventManager::DestoryCardEnd(cards);
    case ToEquip: return EventManager::EquipCardEnd(cards);
    case ToLibrary: std::ranges::for_each(cards, EventManager::LibraryCardEnd); return;
    case ToDiscard: std::ranges::for_each(cards, EventManager::DisCardEnd); return;
    case ToSacrifice: std::ranges::for_each(cards, EventManager::SacrificeCardEnd); return;
    default: return;
  }
}

void CardMover::OnEnable() { Listen(EventManager::OnMoveCardEvent(), &CardMover::OnMoveCardEvent); }

bool CardMover::IsQueued(const ItemPtr& card) const {
  // A move leaves the queue just before it is shown, so from then on its cards no longer count as
  // queued. BattleQuestions relies on this to avoid announcing a card a second time.
  return std::ranges::any_of(cardMoveInfos_,
                             [&](const CardMoveInfo& move) { return std::ranges::count(move.cards, card); });
}

void CardMover::Reset() {
  cardMoveInfos_.clear();
  // With the flag down, the next announcement starts a MoveCardDelay of its own.
  moveCardDelay_ = false;
}

void CardMover::OnMoveCardEvent(const ItemList& cards, UnitType cardFrom, AttributeType destination) {
  panel_.controls.SetHeroSkillInteractable(false);
  const auto same = std::ranges::find_if(cardMoveInfos_, [&](const CardMoveInfo& move) {
    return move.cardFrom == cardFrom && move.destination == destination;
  });
  if (same == cardMoveInfos_.end()) {
    cardMoveInfos_.push_back({cards, cardFrom, destination});
  } else {
    // Merged moves keep the place of the first: hand to discard with one card, then again with
    // two, becomes one entry of three cards, even if another pair was announced in between.
    same->cards.insert(same->cards.end(), cards.begin(), cards.end());
  }
  // The exchange raises the flag and tells whether it was up already, so a later announcement
  // joins the running routine instead of starting a second one.
  if (!std::exchange(moveCardDelay_, true)) panel_.gate.Run(MoveCardDelay());
}

Routine CardMover::MoveCardDelay() {
  co_await Seconds(kGatherSeconds);
  while (GameManager::GetInstance()->isSkillMultiplyDelay) co_await FixedStep();
  // The queue is looked at afresh each round, so moves announced in the meantime are shown by this
  // same routine.
  while (!cardMoveInfos_.empty()) {
    while (panel_.gate.HaveQuestion()) co_await FixedStep();
    // Out of the queue first: an acknowledgement may announce the same pair again.
    const CardMoveInfo move = std::move(cardMoveInfos_.front());
    cardMoveInfos_.pop_front();
    // Not awaited: the show holds the gate by itself, and the next move in the queue may start
    // while it is still running.
    MoveCardProcess(move);
  }
  moveCardDelay_ = false;
}

void CardMover::MoveCardProcess(const CardMoveInfo& move) {
  // Cards that leave play use the short curve of 10 steps. The pace is set anew for every move, so
  // the next one from elsewhere returns to the normal length.
  panel_.flights.SetPace(move.cardFrom == UnitType::PlayedCard);
  if (!StartDisplay(move)) {
    Widgets widgets = TakeWidgets(move);
    panel_.gate.Run(move.destination == ToHand
                        ? panel_.displays.AddUIFightItems(std::move(widgets), move.cardFrom)
                        : RemoveCards(std::move(widgets), move.cardFrom, move.destination));
  }
  panel_.hand.UpdateInfos();
}

// True means that the move needs nothing more from MoveCardProcess, even if nothing was shown;
// false leaves it to the general flights.
bool CardMover::StartDisplay(const CardMoveInfo& move) {
  const auto& [cards, from, to] = move;
  CardDisplays& displays = panel_.displays;
  const auto run = [this](Routine display) {
    panel_.gate.Run(std::move(display));
    return true;
  };

  if (ShowsNothing(from, to)) return true;
  const bool fromLibrary = from == UnitType::LibraryCard;
  if (fromLibrary || from == UnitType::DiscardCard) {
    if (to == ToHand) return run(displays.DrawCards(cards, from));
    if (to == ToDestroy) return run(displays.CardsMovetoDestroy(cards, from));
    // Each of the two piles passes cards through to the other. A move from the draw pile to
    // ToLibrary does not match here and goes on to ShowRow, since its cards stay in their pile.
    if (to == (fromLibrary ? ToDiscard : ToLibrary)) return run(displays.PassThrough(cards, from, to));
    if (to == ToLibrary) return run(displays.ShowRow(cards));
  }
  if (from == UnitType::AvailableCards && to == ToLibrary) return run(displays.AvailableToLibrary(cards));
  if (from == UnitType::SacrificeCard && to == ToLibrary) return run(displays.SacrificeToLibrary(cards));
  if (from == UnitType::PlayerCard && to == ToPlay) {
    // Nothing is acknowledged here, as ToPlay has no event.
    panel_.played.PlayerCardToAutoPlay(cards);
    return true;
  }
  if (from == UnitType::Equip && to == ToDestroy) {
    // The icons go at once and no flight follows, so the acknowledgement need not wait.
    for (const ItemPtr& card : cards) panel_.equipment.RemoveUIEquip(card);
    AcknowledgeMove(cards, to);
    return true;
  }
  if (fromLibrary && to == ToEquip) {
    // Acknowledged right after EquipItem, unlike in RemoveCards, which waits until the widgets are
    // gone.
    for (UIFightItem* widget : TakeWidgets(move)) panel_.equipment.EquipItem(*widget);
    AcknowledgeMove(cards, to);
    return true;
  }
  return false;
}

CardMover::Widgets CardMover::TakeWidgets(const CardMoveInfo& move) {
  Widgets widgets;
  const bool fromBar = move.cardFrom == UnitType::Equip;
  ItemList unseen = fromBar ? InOrderOfLeavingTheBar(move.cards) : move.cards;
  const auto take = [&](UIFightItem* widget) {
    // Each card is struck off when its first widget is found, so a card that turns up in more than
    // one list still gets only one. What remains in unseen has no widget.
    const auto card = std::ranges::find(unseen, widget->item);
    if (card == unseen.end()) return;
    unseen.erase(card);
    widgets.emplace_back(widget);
  };
  // A card that waits in the play area still counts as in the hand.
  if (move.cardFrom == UnitType::HandCard) {
    // Walked from the last card of the fan to the first, which becomes the order in which
    // RemoveCards sends them off.
    for (UIFightItem* widget : panel_.hand.Cards() | std::views::reverse) take(widget);
  }
  if (IsHandOrPlayArea(move.cardFrom)) {
    for (UIFightItem* widget : panel_.played.Cards()) take(widget);
    for (UIFightItem* widget : panel_.played.HeroCards()) take(widget);
    // Done in a pass of its own, so that the lists above are not touched while they are walked.
    // Widgets from the fan come through here too, so Release has to accept cards that do not lie
    // in the play area.
    for (UIFightItem* widget : widgets) panel_.played.Release(*widget);
  }

  // Only the widgets of cards that come back from play or move within the hand are shown joining it.
  if (move.destination == ToHand && IsHandOrPlayArea(move.cardFrom)) return widgets;
  // Any other card that has no widget is shown leaving the place of its pile: a played card too, since its
  // play waits for it to land.
  for (const ItemPtr& card : unseen) {
    // RemoveUIEquip takes the icon off the bar and also yields the place from which the card
    // starts.
    const Vec2 start = fromBar ? panel_.equipment.RemoveUIEquip(card) : PlaceOf(move.cardFrom);
    // Not taken from the pool, because RemoveCard has MoveCard destroy its widgets on landing
    // instead of parking them.
    widgets.emplace_back(&panel_.flights.CreateFlyer(card, start, false));
    panel_.piles.ChangeCardCount(move.cardFrom, -1);
  }
  return widgets;
}

ItemList CardMover::InOrderOfLeavingTheBar(ItemList cards) const {
  // Sorted by falling index. Cards at 0, without an icon and at 2 come out as 2, 0 and then the
  // one without an icon, which counts as -1.
  std::ranges::stable_sort(cards, std::greater(), [this](const ItemPtr& card) {
    const UIEquip* icon = panel_.equipment.IconOf(card);
    return icon ? icon->index : -1;
  });
  return cards;
}

Vec2 CardMover::PlaceOf(UnitType pile) const {
  switch (pile) {
    case UnitType::HandCard: return panel_.layout.Hand();
    case UnitType::LibraryCard: return panel_.layout.Library();
    case UnitType::DiscardCard: return panel_.layout.Discard();
    // Cards that come back from the sacrifice start where sacrificed cards end, at the hero.
    case UnitType::SacrificeCard: return panel_.flights.PlaceOf(ToSacrifice);
    case UnitType::PlayerCard: return UIBattleManager::GetInstance()->GetPlayerCardPosition();
    default: return panel_.layout.Play();
  }
}

Routine CardMover::RemoveCards(Widgets widgets, UnitType cardFrom, AttributeType destination) {
  // The cards leave the fan together, so that none can be played while it waits for its turn to fly.
  ItemList cards;
  for (UIFightItem* widget : widgets) {
    // The list is needed for the equipment's acknowledgement, when the widgets no longer exist.
    cards.push_back(widget->item);
    if (widget->uiFightUnit) widget->uiFightUnit->SetCursor(false);
    panel_.hand.RemoveCardInHand(*widget);
  }

  const bool oneByOne = IsHandOrPlayArea(cardFrom);
  for (UIFightItem* widget : widgets) {
    RemoveCard(*widget, destination);
    // Cards from the hand or from play leave 0.09 seconds apart at a factor of 0.9, with no wait
    // after the last. Cards from other places all start together.
    if (oneByOne && widget != widgets.back())
      co_await Seconds(kSecondsBetweenCards * panel_.flights.TimeScale());
  }
  // The flights to the fire, the piles and the hero acknowledge their own cards. Equipped cards
  // are reported here, together, once the last widget is gone.
  if (destination != ToEquip) co_return;
  while (std::ranges::any_of(widgets, &Ref<UIFightItem>::Get)) co_await FixedStep();
  AcknowledgeMove(cards, ToEquip);
}

void CardMover::RemoveCard(UIFightItem& widget, AttributeType destination) {
  const Vec2 position = widget.Position();
  switch (destination) {
    case ToDestroy:
      // The card burns in its own column, raised if it is too low: on a canvas 1080 high, one at
      // height 150 goes up to 630, while one at 700 stays there.
      return panel_.flights.MoveToDestroy(widget,
                                          {position.x, std::max(position.y, panel_.layout.ShowLine())});
    case ToLibrary:
    case ToDiscard:
    case ToSacrifice: return panel_.flights.MoveCard(widget, destination, true);
    case ToEquip: return panel_.equipment.EquipItem(widget);
    default: return widget.FadeAway();
  }
}

}  // namespace tavrin
