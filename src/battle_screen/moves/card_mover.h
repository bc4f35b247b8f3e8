#pragma once

#include <deque>

#include "core/model/attribute_type.h"
#include "core/model/fwd.h"
#include "core/model/trigger_time.h"
#include "engine/node.h"

namespace tavrin {

class UIFightItem;
class UIFightPanel;

// Announced cards that wait for their flight.
struct CardMoveInfo {
  ItemList cards;
  UnitType cardFrom{};
  AttributeType destination{};
};

// Raises the event that tells the battle of the cards' arrival, if the destination has one.
void AcknowledgeMove(const ItemList& cards, AttributeType destination);

// Turns the moves that the battle announces into flights. The piles have changed before it hears of a move,
// and may have changed again by the time it is shown; every card is acknowledged exactly once regardless.
class CardMover : public Component {
 public:
  explicit CardMover(UIFightPanel& panel) : panel_(panel) {}

  // Whether a move of the card is announced and not yet shown.
  bool IsQueued(const ItemPtr& card) const;
  void Reset();

  void OnEnable() override;

 private:
  using Widgets = std::vector<Ref<UIFightItem>>;

  void OnMoveCardEvent(const ItemList& cards, UnitType cardFrom, AttributeType destination);
  Routine MoveCardDelay();
  void MoveCardProcess(const CardMoveInfo& move);
  // Starts the show that this pair of piles has of its own, if it has one.
  bool StartDisplay(const CardMoveInfo& move);

  // A widget for each card, in the order of leaving: the one that shows it, or else a new one.
  Widgets TakeWidgets(const CardMoveInfo& move);
  // From the right, so that no icon is shifted by the gap that another leaves.
  ItemList InOrderOfLeavingTheBar(ItemList cards) const;
  Vec2 PlaceOf(UnitType pile) const;
  Routine RemoveCards(Widgets widgets, UnitType cardFrom, AttributeType destination);
  void RemoveCard(UIFightItem& widget, AttributeType destination);

  UIFightPanel& panel_;
  std::deque<CardMoveInfo> cardMoveInfos_;
  bool moveCardDelay_ = false;
};

}  // namespace tavrin
