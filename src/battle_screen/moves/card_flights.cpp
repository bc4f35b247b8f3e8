/*
 * Flies single card widgets across the battle panel and parks those that can be used again.
 * MoveCard and MoveToDestroy run a routine through the gate, which moves the widget frame by
 * frame, disposes of it and acknowledges the card. The card speed preference sets the pause factor
 * and the straight speed, and SetPace turns that factor into a number of frames for curves. That
 * number is shared, so a change of pace also reaches curves under way.
 */
#include "battle_screen/moves/card_flights.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/moves/card_mover.h"
#include "battle_screen/moves/move_gate.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "run/saves/preferences.h"
#include "widgets/motion.h"

namespace tavrin {
namespace {

// Scaled by timeScale_ in SetPace: a factor of 0.9 gives 18 frames and 0.65 gives 13.
constexpr int kCurveSteps = 20;
constexpr int kPlayedCardSteps = 10;
constexpr float kLandingScale = 0.6f;
constexpr float kSecondsBeforeBurning = 0.2f;

}  // namespace

void CardFlights::OnEnable() {
  Listen(EventManager::OnCardSpeedSelectedEvent(), &CardFlights::OnCardSpeedSelectedEvent);
  // The stored preference is applied without waiting for an event. SetPace has to follow, because
  // it reads timeScale_.
  OnCardSpeedSelectedEvent(Preferences().GetCardSpeedUp());
  SetPace(false);
}

void CardFlights::OnCardSpeedSelectedEvent(bool speedUp) {
  // A new factor reaches curves only at the next SetPace, whereas FlyStraight reads moveSpeed_
  // every frame.
  timeScale_ = speedUp ? 0.65f : 0.9f;
  moveSpeed_ = speedUp ? 20000 : 10000;
}

void CardFlights::SetPace(bool playedCard) {
  curveSteps_ = playedCard ? kPlayedCardSteps : static_cast<int>(std::lround(timeScale_ * kCurveSteps));
}

UIFightItem& CardFlights::CreateUIFightItem(const ItemPtr& item, Vec2 pos, Node& parent, bool useLoop) {
  UIFightItem* widget = useLoop ? GetLoopUIItem(item->GetIcon()) : nullptr;
  if (widget) {
    widget->GetNode().SetParent(parent);
    widget->GetNode().SetActive(true);
    widget->ResetItem(item);
  } else {
    widget = &UIFightItem::AddTo(parent, panel_);
    widget->Init(item);
  }
  widget->GetNode().position = pos;
  return *widget;
}

UIFightItem& CardFlights::CreateFlyer(const ItemPtr& item, Vec2 pos, bool useLoop) {
  UIFightItem& widget = CreateUIFightItem(item, pos, panel_.layout.flightT, useLoop);
  widget.ShowEnergy(true);
  return widget;
}

UIFightItem* CardFlights::GetLoopUIItem(const Sprite& icon) {
  // Matched by icon, not by card, so ResetItem must still give the widget its new item. Taking it
  // out of the pool keeps it from being handed out twice.
  const auto match = std::ranges::find_if(
      loopUIItems_, [&](const UIFightItem* widget) { return widget->item->GetIcon() == icon; });
  if (match == loopUIItems_.end()) return nullptr;
  UIFightItem* widget = *match;
  loopUIItems_.erase(match);
  return widget;
}

void CardFlights::AddLoopUIItem(UIFightItem* widget) {
  if (!widget) return;
  widget->ResetUIState();
  widget->GetNode().SetParent(panel_.layout.loopT);
  // GetLoopUIItem reads the icon through the item of a parked widget, so the widget must keep one
  // while it lies here.
  loopUIItems_.emplace_back(widget);
}

void CardFlights::MoveCard(UIFightItem& widget, AttributeType destination, bool fromHand) {
  panel_.gate.Run(FlyToPile(&widget, destination, fromHand));
}

void CardFlights::MoveToDestroy(UIFightItem& widget, Vec2 endPos) {
  panel_.gate.Run(FlyToFire(&widget, endPos));
}

Routine CardFlights::FlyToPile(Ref<UIFightItem> widget, AttributeType destination, bool fromHand) {
  const Vec2 end = PlaceOf(destination);
  // With the end as its own bending point, the way to the hero has no bend.
  const Vec2 middle = destination == AttributeType::ToSacrifice ? end : panel_.layout.Bend(end);
  co_await FlyCurve(widget, {.middle = middle, .end = end, .endScale = kLandingScale});

  // Kept apart from the widget, which is destroyed or back in the pool by the time Land needs the
  // card.
  const ItemPtr card = widget->item;
  if (fromHand) {
    widget->GetNode().Destroy();
  } else {
    AddLoopUIItem(widget);
  }
  Land(card, destination);
}

Routine CardFlights::FlyToFire(Ref<UIFightItem> widget, Vec2 endPos) {
  co_await FlyStraight(widget, endPos);
  co_await Seconds(kSecondsBeforeBurning * timeScale_);
  // The battle hears of the card before it burns, but the routine goes on until the widget is
  // gone, and so the gate stays held through the animation.
  AcknowledgeMove({widget->item}, AttributeType::ToDestroy);
  widget->PlayAnimationDestroy();
  while (widget) co_await FixedStep();
}

Routine CardFlights::FlyCurve(Ref<UIFightItem> widget, Curve curve) {
  widget->SetMoveTarget(MoveTarget::None);
  widget->SetAngle(0);
  Node& node = widget->GetNode();
  const Vec2 start = node.position;
  // Another move may shorten the curve in mid-flight, to fewer steps than this card has already taken.
  for (int step = 0; step < curveSteps_;) {
    // While time stands still the card rests and uses up no step.
    if (Time::Delta() > 0) {
      const float t = static_cast<float>(step + 1) / curveSteps_;
      const Vec2 point = GetPos(t, start, curve.end, curve.middle);
      node.position =
          curve.speed > 0 ? MoveTowards(node.position, point, curve.speed * Time::Delta()) : point;
      widget->SetScale(Lerp(curve.startScale, curve.endScale, t));
      // Under a speed limit the card may fall short of the point. The step is then repeated, and
      // the flight takes more frames than curveSteps_.
      if (node.position == point) ++step;
    }
    co_await NextFrame();
  }
  // If the curve shrinks from 18 steps to 10 when 12 are done, the loop ends short of the end
  // point, and this closes the gap.
  node.position = curve.end;
}

Routine CardFlights::FlyStraight(Ref<UIFightItem> widget, Vec2 end) {
  widget->SetMoveTarget(MoveTarget::None);
  // The exact comparison relies on MoveTowards stopping at the end instead of passing it.
  while (widget->Position() != end) {
    const Vec2 next = MoveTowards(widget->Position(), end, moveSpeed_ * Time::Delta());
    widget->JumpTo(next, widget->GetNode().scale.x, 0);
    co_await NextFrame();
  }
  widget->SetScaleNormal();
}

Vec2 CardFlights::PlaceOf(AttributeType destination) const {
  if (destination == AttributeType::ToLibrary) return panel_.layout.Library();
  if (destination == AttributeType::ToDiscard) return panel_.layout.Discard();
  return GameManager::GetInstance()->player->uiFightUnit->GetNode().GlobalPosition();
}

void CardFlights::Land(const ItemPtr& card, AttributeType destination) {
  // The shown count rises before the battle hears of the arrival; the hero has no count to raise
  // here.
  if (destination == AttributeType::ToLibrary) panel_.piles.ChangeCardCount(UnitType::LibraryCard, 1);
  if (destination == AttributeType::ToDiscard) panel_.piles.ChangeCardCount(UnitType::DiscardCard, 1);
  AcknowledgeMove({card}, destination);
}

}  // namespace tavrin
