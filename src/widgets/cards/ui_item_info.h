#pragma once

#include "core/model/card_types.h"
#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class UIItem;

// One card, large, with its keywords. For a reward or a purchase it asks for confirmation.
class UIItemInfo : public Component {
 public:
  // Raised by the confirm button.
  Signal<> confirmed;

  // `count` is the price in a shop and the number of copies for a reward.
  void Init(const ItemPtr& item, CardUIOption cardUIOption, int count);
  // Pages through a list.
  void Init(ItemList items, int index);

  void OnLeftClick() { TurnTo(selectIndex_ - 1); }
  void OnRightClick() { TurnTo(selectIndex_ + 1); }
  void Sure();
  void Cancel();
  // A click beside the card. It does not answer a question.
  void Return();

 protected:
  void Awake() override;

 private:
  void TurnTo(int index);
  void ShowItem(const ItemPtr& item);
  void AskToConfirm();

  ItemList items_;
  int selectIndex_ = 0;
  CardUIOption cardUIOption_ = CardUIOption::None;
  Ref<UIItem> uiItem_;
  Ref<Node> leftButton_;
  Ref<Node> rightButton_;
  Ref<Node> info_;
};

}  // namespace tavrin
