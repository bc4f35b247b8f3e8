/*
 * Keeps a row of icons in step with the equipped cards and opens a large view of a card while the
 * pointer is on its icon. EquipItem finds or makes the icon first, so its place in the row is
 * known, then flies the card's widget there; the icon appears when the widget lands. RefreshEquips
 * skips the flight and matches the row to the list held by CardManager. Adding or removing an icon
 * lays the row out again, which also renews the index that hovering relies on.
 */
#include "battle_screen/hud/equipment_bar.h"

#include <algorithm>

#include "battle/cards/card_manager.h"
#include "battle_screen/battle_theme.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/echo.h"
#include "battle_screen/moves/card_flights.h"
#include "battle_screen/moves/move_gate.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr Vec2 kIconSize{88, 88};
constexpr Vec2 kPictureSize{68, 68};
constexpr float kIconGap = 12;
constexpr float kBarWidth = 900;
constexpr float kMargin = 24;

}  // namespace

// Without an icon made for equipment, the card's ordinary icon fills the socket.
UIEquip::UIEquip(Node& node, UIFightPanel& panel, ItemPtr card)
    : item(std::move(card)),
      panel_(panel),
      iconI_(AddPicture(node, "Icon", item->GetEquipIcon() ? item->GetEquipIcon() : item->GetIcon(),
                        kPictureSize)),
      echo_(node.AddChild("Echo").Sized(kPictureSize).Add<Echo>(0.1f, 7.5f)),
      timeT_(AddText(node, "Times", {}, theme::kBadgeNumber)) {
  iconI_.preserveAspect = true;
  timeT_.GetNode().At({0, -kIconSize.y / 2});
  item->uiEquip = this;
  item->itemState = ItemState::Unlock;
}

void UIEquip::Trigger() {
  // A trigger that comes during a flash is dropped, so the running echo is not restarted.
  if (!echo_.IsFlashing()) echo_.Flash(iconI_.sprite);
}

void UIEquip::UpdateTimes(const std::string& times) { timeT_.SetText(times); }

void UIEquip::OnPointerEnter(const PointerEvent&) {
  if (itemShow_ || UIBattleManager::GetInstance()->GetSelectedUICard()) return;
  // Icons overlap in a crowded row, so the one under the pointer is raised above its neighbours.
  // OnPointerExit puts it back at its index.
  GetNode().SetAsLastSibling();

  const Vec2 half = UIFightItem::kSize * UIFightItem::kReadingScale / 2;
  const Rect icon = GetNode().GlobalRect();
  // The preview lines up with the icon's left edge, or with its right edge where it would run off
  // the panel. With a preview 300 wide, a panel 1920 wide and an icon from 1700 to 1788, 1700 +
  // 300 is too far, so the centre is 1788 - 150 = 1638.
  const bool fitsToTheRight = icon.min.x + 2 * half.x <= panel_.layout.Size().x;
  const Vec2 position{fitsToTheRight ? icon.min.x + half.x : icon.max.x - half.x,
                      icon.min.y - kMargin - half.y};
  itemShow_ = &panel_.flights.CreateUIFightItem(item, position, UIManager::GetInstance()->showCardsT, false);
  itemShow_->SetScale(UIFightItem::kReadingScale);
}

void UIEquip::OnPointerExit(const PointerEvent&) {
  GetNode().SetSiblingIndex(index);
  HidePreview();
}

void UIEquip::HidePreview() {
  // OnDisable and OnPointerExit both end here, so a call with no preview open must do nothing.
  if (itemShow_) std::exchange(itemShow_, nullptr)->GetNode().Destroy();
}

EquipmentBar::EquipmentBar(UIFightPanel& panel)
    : panel_(panel),
      equipT_(panel.layout.hudT.AddChild("Equipment")
                  .Sized({kBarWidth, kIconSize.y})
                  .Pin(kTopLeft, {kMargin, -theme::kTopBarHeight - kIconGap})) {}

UIEquip* EquipmentBar::IconOf(const ItemPtr& card) const {
  for (UIEquip* icon : uiEquips_) {
    if (icon->item == card) return icon;
  }
  return nullptr;
}

UIEquip& EquipmentBar::CreateUIEquip(const ItemPtr& card) {
  Image& socket = AddPicture(equipT_, "Equip", {"battle/equip_socket"}, kIconSize);
  socket.raycastTarget = true;
  Node& node = socket.GetNode();
  node.anchor = kLeft;
  // Whoever creates an icon must also activate it: FlyToIcon does so on landing, RefreshEquips at
  // once.
  node.SetActive(false);
  uiEquips_.emplace_back(&node.Add<UIEquip>(node, panel_, card));
  ResetUIEquips();
  return *uiEquips_.back();
}

void EquipmentBar::ResetUIEquips() {
  const int count = static_cast<int>(uiEquips_.size());
  // The last icon needs no gap after it, hence the extra gap on the right. Nine icons take 900 of
  // 912 and keep the step of 100; ten would take 1000, so the step falls to 900 / 10 = 90 and they
  // close up. An empty row counts as fitting, which keeps the division by count away from zero.
  const bool fits = (kIconSize.x + kIconGap) * count <= kBarWidth + kIconGap;
  const float step = fits ? kIconSize.x + kIconGap : kBarWidth / count;
  for (int i = 0; i < count; ++i) {
    uiEquips_[i]->index = i;
    uiEquips_[i]->GetNode().position = {std::min(step, kIconSize.x) / 2 + step * i, 0};
  }
}

void EquipmentBar::EquipItem(UIFightItem& widget) {
  UIEquip* icon = IconOf(widget.item);
  panel_.gate.Run(FlyToIcon(&widget, icon ? icon : &CreateUIEquip(widget.item)));
}

Routine EquipmentBar::FlyToIcon(Ref<UIFightItem> widget, Ref<UIEquip> icon) {
  widget->normalScale = kIconSize.y / UIFightItem::kSize.y;
  widget->JumpTo(widget->Position(), widget->normalScale, 0);
  co_await panel_.flights.FlyStraight(widget, icon->GetNode().GlobalPosition());
  // The icon may have been taken off the bar while the card was in flight, so it is tested again
  // after the wait.
  if (icon) {
    icon->GetNode().SetActive(true);
    icon->Trigger();
  }
  widget->FadeAway();
}

Vec2 EquipmentBar::RemoveUIEquip(const ItemPtr& card) {
  UIEquip* icon = IconOf(card);
  // A card without an icon still gets a usable position, the left end of the bar.
  if (!icon) return equipT_.GlobalRect().At(kLeft);
  const Vec2 position = icon->GetNode().GlobalPosition();
  icon->GetNode().Destroy();
  std::erase(uiEquips_, icon);
  ResetUIEquips();
  return position;
}

void EquipmentBar::UpdataEquipTimes(const ItemPtr& card, const std::string& times) {
  if (UIEquip* icon = IconOf(card)) icon->UpdateTimes(times);
}

void EquipmentBar::RefreshEquips() {
  const ItemList& equipped = CardManager::GetInstance()->equippedCards;
  // RemoveUIEquip erases from this same list, so the walk runs backwards and the indexes still to
  // come stay valid.
  for (int i = static_cast<int>(uiEquips_.size()) - 1; i >= 0; --i) {
    if (std::ranges::count(equipped, uiEquips_[i]->item) == 0) RemoveUIEquip(uiEquips_[i]->item);
  }
  for (const ItemPtr& card : equipped) {
    if (!IconOf(card)) CreateUIEquip(card).GetNode().SetActive(true);
  }
}

void EquipmentBar::Clear() {
  // Only the display is emptied. The equipped list is untouched, and RefreshEquips can rebuild the
  // row from it.
  uiEquips_.clear();
  equipT_.DestroyChildren();
}

}  // namespace tavrin
