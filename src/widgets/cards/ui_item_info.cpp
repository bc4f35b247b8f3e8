/*
 * Builds a pop-up with one enlarged card over a dimmer, and closes it by destroying its own node.
 * Awake makes the card and the light behind it, which both forms of Init then rely on. Init is
 * meant to run once per pop-up, because it adds the buttons that suit the use. Clicks on those
 * buttons either end the pop-up or go through TurnTo, which swaps the card and its keywords.
 */
#include "widgets/cards/ui_item_info.h"

#include "core/model/item.h"
#include "engine/draw/image.h"
#include "run/shop/shop_manager.h"
#include "widgets/cards/ui_item.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"

namespace tavrin {
namespace {

constexpr float kCardScale = 1.55f;
constexpr Vec2 kCardPosition{0, 70};
constexpr float kAnswerRow = -440;

}  // namespace

void UIItemInfo::Awake() {
  Node& node = GetNode();
  node.Add<FadeIn>();
  AddDimmer(node, [this] { Return(); });
  Image& light = AddPicture(node, "Light", theme::kGlow, {1300, 1300});
  light.color = theme::kGold.WithAlpha(0.3f);
  light.GetNode().At(kCardPosition);
  uiItem_ = &UIItem::AddTo(node, kCardScale);
  // The card is already large, so it takes no pointer and does not grow again.
  uiItem_->GetNode().At(kCardPosition).takesPointer = false;
}

void UIItemInfo::Init(const ItemPtr& item, CardUIOption cardUIOption, int count) {
  cardUIOption_ = cardUIOption;
  ShowItem(item);
  if (cardUIOption == CardUIOption::Shop) {
    const bool takesCoins = ShopManager::GetInstance()->GetShopState() == ShopState::Normal;
    uiItem_->ShowTag(std::to_string(count), takesCoins ? theme::kCoin : theme::kCardToken);
    AskToConfirm();
  } else if (cardUIOption == CardUIOption::Reward) {
    uiItem_->ShowCount(count);
    AskToConfirm();
  } else {
    // Options other than Shop and Reward get this button, but only None can also be closed by a
    // click on the dimmer.
    AddButton(GetNode(), "Close", "CardsClose", [this] { Cancel(); }).GetNode().At({0, kAnswerRow});
  }
}

// `index` must lie inside the list, since TurnTo ignores any other and no card would be filled in.
// The option stays None, so a click on the dimmer closes the pager.
void UIItemInfo::Init(ItemList items, int index) {
  items_ = std::move(items);
  leftButton_ = &AddArrowButton(GetNode(), "Previous", -1, [this](int) { OnLeftClick(); }).GetNode();
  leftButton_->At({-120, kAnswerRow});
  rightButton_ = &AddArrowButton(GetNode(), "Next", 1, [this](int) { OnRightClick(); }).GetNode();
  rightButton_->At({120, kAnswerRow});
  TurnTo(index);
}

void UIItemInfo::AskToConfirm() {
  const char* yes = cardUIOption_ == CardUIOption::Shop ? "CardsBuy" : "CardsTake";
  AddButton(GetNode(), "Cancel", "CardsCancel", [this] { Cancel(); }).GetNode().At({-190, kAnswerRow});
  AddButton(
      GetNode(), "Confirm", yes, [this] { Sure(); }, ButtonStyle::Primary)
      .GetNode()
      .At({190, kAnswerRow});
}

// Stops at both ends: with three cards, index 0 hides the left arrow and index 2 the right one.
// Both arrows must exist by now.
void UIItemInfo::TurnTo(int index) {
  const int count = static_cast<int>(items_.size());
  if (index < 0 || index >= count) return;
  selectIndex_ = index;
  ShowItem(items_[index]);
  leftButton_->SetActive(index > 0);
  rightButton_->SetActive(index < count - 1);
}

void UIItemInfo::ShowItem(const ItemPtr& item) {
  uiItem_->Init(item, 0, UIItemType::UnScale, true);
  CloseTooltip(info_);
  // Here the keywords are part of the pop-up: they go with it, and whatever covers it covers them.
  info_ = &CreateItemInfos(*item, uiItem_->GetNode().GlobalRect());
  info_->SetParent(GetNode(), true);
}

// Closes first, so a listener finds the pop-up already on its way out. `confirmed` is a member, so
// this relies on Destroy leaving the component alive until the call returns.
void UIItemInfo::Sure() {
  Cancel();
  confirmed();
}

void UIItemInfo::Cancel() { GetNode().Destroy(); }

void UIItemInfo::Return() {
  if (cardUIOption_ == CardUIOption::None) Cancel();
}

}  // namespace tavrin
