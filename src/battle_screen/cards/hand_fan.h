#pragma once

#include <vector>

#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class PanelLayout;
class UIFightItem;
class UIFightPanel;

// Where a card of the hand rests: its `pivot` lies at `position`.
struct FanSlot {
  Vec2 position;
  Vec2 pivot;
  float angle = 0;
};

FanSlot GetFanSlot(const PanelLayout& layout, int index, int count);

// The widgets of the hand, left to right in the order in which they joined it.
class HandFan : public Component {
 public:
  explicit HandFan(UIFightPanel& panel) : panel_(panel) {}

  const std::vector<Ref<UIFightItem>>& Cards() const { return uiFightItems_; }
  // Null if the fan does not show that very card.
  UIFightItem* WidgetOf(const ItemPtr& card) const;
  bool Holds(const UIFightItem& widget) const;

  // A new widget that slides from `startPos` into the fan.
  UIFightItem& AddItem(const ItemPtr& card, Vec2 startPos);
  // Takes in a widget from wherever it is.
  void Add(UIFightItem& widget);
  // Hands a widget over to another parent, and closes the gap.
  void Release(UIFightItem& widget, Node& parent);
  // The same for a card that leaves the hand for good.
  void RemoveCardInHand(UIFightItem& widget);
  void Clear();

  void SetUIItemsPosition();
  // The neighbours of the card under the pointer make room for it, and close up again.
  void MoveNearCards(int index);
  void ReturnNearCards();
  void ReturnNearCardsSoon();
  // While one card is held the others ignore the pointer.
  void SetSelectCard(const UIFightItem* selected);

  void UpdateInfos();
  // Every card is one to be played again, rather than chosen.
  void EndChoice();
  // Matches the widgets to the hand pile by card: spare ones take over new cards, or go.
  void RefreshHandCards();

  void OnEnable() override;
  void Update() override;

 private:
  Routine DelayReturnHand();

  UIFightPanel& panel_;
  std::vector<Ref<UIFightItem>> uiFightItems_;
  Vec2 laidOutFor_;
};

}  // namespace tavrin
