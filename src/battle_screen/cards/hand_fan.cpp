/*
 * Keeps the row of hand widgets and gives each one its resting place in the fan. Add and Release
 * change the row and lay it out anew, which renumbers the widgets and stores the places that
 * neighbours are later pushed away from. The battle's hand pile is a separate list that may differ
 * from the row for a while. RefreshHandCards brings the two back in line, but leaves alone the
 * cards that are in play or have a move queued.
 */
#include "battle_screen/cards/hand_fan.h"

#include <algorithm>
#include <array>

#include "battle/cards/card_manager.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/moves/card_flights.h"
#include "battle_screen/moves/card_mover.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"

namespace tavrin {
namespace {

constexpr float kFanWidth = 1060;
// From this many cards on, the fan makes use of a larger canvas.
constexpr int kCrowd = 8;
constexpr float kDegreesBetweenCards = 3;
// By distance from the card under the pointer.
constexpr std::array<float, 4> kPushes{0, 60, 24, 3};

// Widgets turn about their middles, so this is the point that they slide to.
Vec2 MiddleOf(const FanSlot& slot, Vec2 cardSize) {
  return Transform::From(slot.position, slot.angle, {1, 1})((kCenter - slot.pivot) * cardSize);
}

}  // namespace

// A hand of five on a wide layout, where the piles do not narrow the spacing: 1060 / 6 is about
// 177. The leftmost card has `fromMiddle` -2, so it lies about 353 to the left and 2 * (15 + 2) =
// 34 down, turned by 6 degrees.
FanSlot GetFanSlot(const PanelLayout& layout, int index, int count) {
  float spacing = std::min(kFanWidth / (count + 1), (layout.Discard().x - layout.Library().x) / 10);
  float arc = layout.IsSquarish() ? 5 : 15;
  if (count >= kCrowd) {
    spacing *= layout.Size().x / kLayoutSize.x;
    arc *= layout.Size().y / kLayoutSize.y;
  }
  const float fromMiddle = index - (count - 1) / 2.f;
  const float away = std::abs(fromMiddle);
  return {.position = layout.Hand() + Vec2{spacing * fromMiddle, -away * (arc + away)},
          .pivot = {0.5f + 0.1f * (count / 2.f - index), 0.5f},
          .angle = -kDegreesBetweenCards * fromMiddle};
}

void HandFan::OnEnable() { Listen(EventManager::OnLanguageSelectedEvent(), &HandFan::UpdateInfos); }

void HandFan::Update() {
  const Vec2 size = panel_.layout.Size();
  // Stores the new size and compares the old one in a single step, so the fan is laid out again
  // only when the size has changed.
  if (std::exchange(laidOutFor_, size) != size) SetUIItemsPosition();
}

UIFightItem* HandFan::WidgetOf(const ItemPtr& card) const {
  for (UIFightItem* widget : uiFightItems_) {
    if (widget->item == card) return widget;
  }
  return nullptr;
}

// Asks for this very widget, whereas WidgetOf goes by card and returns the first match.
bool HandFan::Holds(const UIFightItem& widget) const {
  return std::ranges::count(uiFightItems_, &widget, &Ref<UIFightItem>::Get) > 0;
}

UIFightItem& HandFan::AddItem(const ItemPtr& card, Vec2 startPos) {
  UIFightItem& widget = panel_.flights.CreateUIFightItem(card, startPos, panel_.layout.handT, false);
  Add(widget);
  return widget;
}

void HandFan::Add(UIFightItem& widget) {
  widget.GetNode().SetParent(panel_.layout.handT);
  widget.itemUIState = ItemUIState::Normal;
  widget.uiFightUnit = nullptr;
  widget.onChoose = false;
  // Must be set before the layout below, which multiplies the card's size by it.
  widget.normalScale = UIFightItem::kNormalScale;
  widget.SetScaleNormal();
  widget.ShowEnergy(false);
  uiFightItems_.emplace_back(&widget);
  SetUIItemsPosition();
}

void HandFan::Release(UIFightItem& widget, Node& parent) {
  widget.GetNode().SetParent(parent);
  // A widget that was not in the fan is only given its new parent; the others need not move.
  if (std::erase(uiFightItems_, &widget) > 0) SetUIItemsPosition();
}

void HandFan::RemoveCardInHand(UIFightItem& widget) {
  widget.LeaveHand();
  Release(widget, panel_.layout.flightT);
}

void HandFan::Clear() {
  uiFightItems_.clear();
  panel_.layout.handT.DestroyChildren();
}

void HandFan::SetUIItemsPosition() {
  const int count = static_cast<int>(uiFightItems_.size());
  for (int index = 0; index < count; ++index) {
    UIFightItem& widget = *uiFightItems_[index];
    const FanSlot slot = GetFanSlot(panel_.layout, index, count);
    widget.index = index;
    widget.normalPosition = MiddleOf(slot, UIFightItem::kSize * widget.normalScale);
    widget.normalAngle = slot.angle;
    // A held card gets its new index and resting place, but stays under the player's control until
    // it is let go.
    if (widget.IsHeld()) continue;
    widget.SetMoveTarget(MoveTarget::NormalPosition, widget.normalPosition);
    widget.SetAngle(slot.angle);
    widget.GetNode().SetAsLastSibling();
  }
  // The loop above raised each resting card in turn, so a held one has to be lifted over them
  // again.
  for (UIFightItem* widget : uiFightItems_) {
    if (widget->IsHeld()) widget->GetNode().SetAsLastSibling();
  }
}

// With `index` 4, cards 3 and 5 move 60 outwards, 2 and 6 move 24, 1 and 7 move 3, and the rest
// are not touched. The push starts from the resting place, so repeated calls do not add up.
void HandFan::MoveNearCards(int index) {
  for (UIFightItem* widget : uiFightItems_) {
    const int distance = std::abs(widget->index - index);
    if (distance == 0 || distance >= std::ssize(kPushes)) continue;
    const float push = widget->index > index ? kPushes[distance] : -kPushes[distance];
    widget->SetMoveTarget(MoveTarget::Other, widget->normalPosition + Vec2{push, 0});
  }
}

void HandFan::ReturnNearCards() {
  for (UIFightItem* widget : uiFightItems_) {
    if (widget->itemUIState == ItemUIState::Normal) widget->SetMoveTarget(MoveTarget::ReturnHand);
  }
}

void HandFan::ReturnNearCardsSoon() { RestartRoutine("DelayReturnHand", DelayReturnHand()); }

// The fan stays open while the pointer passes from one card to the next.
Routine HandFan::DelayReturnHand() {
  co_await Seconds(0.1f);
  if (!UIBattleManager::GetInstance()->GetPointerEnterUICard()) ReturnNearCards();
}

void HandFan::SetSelectCard(const UIFightItem* selected) {
  for (UIFightItem* widget : uiFightItems_) widget->SetInteractive(!selected || widget == selected);
}

void HandFan::UpdateInfos() {
  for (UIFightItem* widget : uiFightItems_) widget->UpdateInfo();
}

void HandFan::EndChoice() {
  for (UIFightItem* widget : uiFightItems_) widget->SetUIItemType(UIItemType::Fight);
}

void HandFan::RefreshHandCards() {
  const ItemList& pile = CardManager::GetInstance()->handCards;
  // A card whose move is still to be shown is left to that move.
  const auto isSpare = [&](const UIFightItem* widget) {
    // WidgetOf finds the first widget of a card, so a second one for the same card counts as
    // spare.
    const bool isTwin = WidgetOf(widget->item) != widget;
    return isTwin || (std::ranges::count(pile, widget->item) == 0 && !panel_.mover.IsQueued(widget->item));
  };
  const auto takeSpare = [&]() -> UIFightItem* {
    const auto spare = std::ranges::find_if(uiFightItems_, isSpare);
    return spare == uiFightItems_.end() ? nullptr : spare->Get();
  };

  for (const ItemPtr& card : pile) {
    if (WidgetOf(card) || panel_.played.Shows(card) || panel_.mover.IsQueued(card)) continue;
    UIFightItem* widget = takeSpare();
    if (widget) {
      if (widget->IsHeld()) widget->ReturnHand();
      // With its new card the widget is no longer spare, so the next search finds another. If the
      // fan shows A, B, C and the pile holds A, D, then B turns into D and C fades away below.
      widget->Init(card);
    } else {
      widget = &AddItem(card, panel_.layout.Play());
    }
    widget->UpdateInfo();
  }
  // Removing the widget from the row is what lets this loop end; fading alone would leave it
  // spare.
  while (UIFightItem* spare = takeSpare()) {
    RemoveCardInHand(*spare);
    spare->FadeAway();
  }
}

}  // namespace tavrin
