#pragma once

#include <vector>

#include "core/model/card_types.h"
#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class UIButton;
class UIItem;
class UIItemInfo;

// Offers a reward pack. Its cards fly in face down and turn over; the player takes the copies of one of
// them, or coins for none.
class UIChoose : public Component {
 public:
  // The row, from left to right.
  std::vector<Ref<UIItem>> uiItems;
  Ref<UIButton> jumpButton;

  void Init(const ItemList& cards, CardUIOption cardOption);
  // Takes `count` copies of a card of the row.
  void OnClick(int index, int count);
  // Skips the pack.
  void Over();

 private:
  void BuildFrame();
  void AddCard(const ItemPtr& card, float scale, Vec2 place);
  Routine MoveToTarget(Ref<UIItem> uiItem, Vec2 endPos);
  Routine HideSkipBehind(Ref<UIItemInfo> detail);
  Rect RowRect() const;
  void OnAllLanded();
  void AskToTake(const UIItem& uiItem);
  void Finish();

  CardUIOption cardOption_ = CardUIOption::Reward;
  Ref<Node> ribbon_;
  Ref<Node> row_;
  int inFlight_ = 0;
};

}  // namespace tavrin
