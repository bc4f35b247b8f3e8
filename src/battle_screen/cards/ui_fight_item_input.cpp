// How a card widget answers the pointer: hovering, picking up, carrying, aiming and playing.

#include "battle/game_manager.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/play_rules.h"
#include "battle_screen/cards/target_arrow.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/prompts/ui_fight_choose.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "battle_screen/units/ui_fight_unit.h"
#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "presentation/audio/audio_manager.h"
#include "widgets/tooltips/tooltips.h"

namespace tavrin {
namespace {

using enum ItemUIState;

// A pointer that has come less far than this from its press is not dragging.
constexpr float kDragDistance = 40;
constexpr float kDoubleTapSeconds = 0.2f;
// How far the resting place of an enlarged card is drawn out, to join up with the card.
constexpr float kBlankReach = 240;

UIBattleManager& Screen() { return *UIBattleManager::GetInstance(); }
GameManager& Game() { return *GameManager::GetInstance(); }

}  // namespace

bool UIFightItem::IsHeld() const { return itemUIState == MouseClicked || itemUIState == FollowMouse; }

bool UIFightItem::NeedsTarget() const {
  // A card on offer is only picked, and the hero's skill finds a target for the copy of his last card.
  if (uiItemType == UIItemType::Choose || IsHeroCopy()) return false;
  return item->GetSelectType() == SelectType::Unit;
}

bool UIFightItem::IsHeroCopy() const { return uiItemType == UIItemType::HeroSkill && !IsInHandPile(item); }

void UIFightItem::SetInteractive(bool interactive) {
  interactive_ = interactive;
  RefreshHitArea();
}

void UIFightItem::RefreshHitArea() {
  // The pointer must reach the units through a card that is to be aimed.
  const UIFightItem* selected = interactive_ ? Screen().GetSelectedUICard() : nullptr;
  GetNode().takesPointer = interactive_ && (!selected || (selected == this && !NeedsTarget()));

  // Level with the fan, an enlarged card takes only its own slot, or it would hide its neighbours.
  const float hoverScale = HandHoverScale();
  const bool raised =
      itemUIState == MouseEnter && GetNode().scale.x == hoverScale && panel_.hand.Holds(*this);
  hitArea_.Sized({kSize.x, raised ? kSize.y * 0.4f : kSize.y}).At({0, raised ? kSize.y * 0.3f : 0});
  blank_.Sized(raised ? (kSize * normalScale + Vec2{0, kBlankReach}) / hoverScale : Vec2{});
  blank_.At((normalPosition - Position()) / hoverScale).rotation = normalAngle;
}

float UIFightItem::HandHoverScale() const {
  return uiItemType == UIItemType::Choose ? kChoiceHoverScale : kHoverScale;
}

float UIFightItem::RaisedHeight(float scale) const {
  return panel_.layout.GetLargePos() - kSize.y * (kHoverScale - scale) / 2;
}

void UIFightItem::OnPointerEnter(const PointerEvent&) {
  if (itemUIState != Normal || !interactive_) return;
  itemUIState = MouseEnter;
  // The hero's card stays as it stands, so as not to hide him.
  if (uiItemType == UIItemType::HeroSkill) return;
  Screen().SetPointerEnterUICard(this);
  // The first tap of two must not lift the card from under the second.
  if (uiItemType == UIItemType::Fight && IsConsumeMode()) {
    RestartRoutine("OnPointerEnterDelay", OnPointerEnterDelay());
  } else {
    PointerEnter();
  }
}

Routine UIFightItem::OnPointerEnterDelay() {
  co_await Seconds(kDoubleTapSeconds);
  if (itemUIState == MouseEnter) PointerEnter();
}

void UIFightItem::PointerEnter() {
  if (panel_.hand.Holds(*this)) {
    moveTarget_ = MoveTarget::None;
    panel_.hand.MoveNearCards(index);
    const float scale = HandHoverScale();
    JumpTo({normalPosition.x, RaisedHeight(scale)}, scale, 0);
  } else {
    SetScaleLarge();
  }
  GetNode().SetAsLastSibling();
  RefreshHitArea();
  ShowInfo();
}

void UIFightItem::SetScaleLarge() {
  JumpTo(Position(), largeScale, 0);
  ShowInfo();
}

void UIFightItem::OnPointerExit(const PointerEvent&) {
  StopRoutine("OnPointerEnterDelay");
  DestroyInfo();
  if (Screen().GetPointerEnterUICard() == this) Screen().SetPointerEnterUICard(nullptr);
  if (itemUIState != MouseEnter) return;

  // A finger that slips off the card with its first movement is dragging it all the same.
  if (pressPoint_ && uiItemType == UIItemType::Fight && Input::GetMouseButton(MouseButton::Left)) {
    SetMouseClicked();
    if (IsHeld()) return;
  }
  itemUIState = Normal;
  pressPoint_.reset();
  rightPressed_ = false;
  if (panel_.hand.Holds(*this)) {
    JumpTo(normalPosition, normalScale, normalAngle);
    GetNode().SetSiblingIndex(index);
    panel_.hand.ReturnNearCardsSoon();
  } else {
    JumpTo(Position(), normalScale, 0);
  }
  RefreshHitArea();
}

void UIFightItem::OnMouseButton(const PointerEvent& event) {
  if (itemUIState == Normal || itemUIState == Play || !interactive_) return;
  if (uiItemType == UIItemType::HeroSkill) return OnHeroCardButton(event);
  if (uiItemType != UIItemType::Fight && uiItemType != UIItemType::Choose) return;

  if (event.button == MouseButton::Right) {
    OnRightButton(event.pressed);
  } else if (event.button == MouseButton::Left) {
    event.pressed ? OnPress(event) : OnRelease();
  }
}

void UIFightItem::OnPress(const PointerEvent& event) {
  if (itemUIState == FollowMouse) return Drop();
  pressPoint_ = event.position;
  const bool isDoubleTap =
      Time::RealNow() - std::exchange(lastClickTime_, Time::RealNow()) < kDoubleTapSeconds;
  if (isDoubleTap && TryConsume()) return;
  // A finger cannot hover, so it may rest on a card and read it.
  if (!event.touch && !onChoose) SetMouseClicked();
}

void UIFightItem::OnRelease() {
  // A flick can be over before the next update.
  FollowInput();
  const bool pressedHere = std::exchange(pressPoint_, std::nullopt).has_value();
  if (uiItemType == UIItemType::Choose) {
    if (pressedHere && itemUIState != Normal) OnClick();
  } else if (itemUIState == FollowMouse) {
    Drop();
  } else if (itemUIState == MouseClicked) {
    ReturnHand();
  }
}

void UIFightItem::OnRightButton(bool pressed) {
  const bool clicked = std::exchange(rightPressed_, pressed) && !pressed;
  if (IsHeld()) {
    ReturnHand(MoveTarget::ReturnHandFast);
    AudioManager::GetInstance()->PutDownCardAudio();
  } else if (clicked) {
    TryConsume();
  }
}

bool UIFightItem::TryConsume() {
  if (uiItemType != UIItemType::Fight || !IsConsumeMode() || !MayPickUpCards()) return false;
  if (Game().isTurnButtonPressed) return false;
  PlayCard(true);
  return true;
}

void UIFightItem::FollowInput() {
  if (uiItemType == UIItemType::HeroSkill) {
    // The hero's card stays beside him; the arrow leaves it.
    if (itemUIState == FollowMouse && NeedsTarget()) panel_.arrow.DrawLine(*this);
    return;
  }
  const Vec2 pointer = Input::MousePosition();
  const bool dragged = pressPoint_ && Distance(*pressPoint_, pointer) > kDragDistance;
  if (itemUIState == MouseEnter && dragged && !onChoose) SetMouseClicked();
  if (!IsHeld()) return;

  if (leavePanel_ && pointer.y <= panel_.layout.ReturnHeight()) return ReturnHand();
  if (!leavePanel_ && dragged && pointer.y > panel_.layout.LeaveHeight()) {
    leavePanel_ = true;
    SetScaleNormal();
    if (uiItemType == UIItemType::Fight) SetMouseFollow();
  }
  if (itemUIState == FollowMouse && NeedsTarget()) {
    panel_.arrow.DrawLine(*this);
  } else if (IsHeld()) {
    FollowPointer();
  }
}

// All of the card stays in view, to be read.
void UIFightItem::FollowPointer() {
  const Vec2 pointer = Input::MousePosition();
  const Vec2 position{pointer.x, std::max(pointer.y, RaisedHeight(GetNode().scale.y))};
  const float sizeSpeed = sizeSpeed_;
  JumpTo(position, GetNode().scale.x, 0);
  sizeSpeed_ = sizeSpeed;
}

void UIFightItem::SetMouseClicked() {
  if (itemUIState != MouseEnter) return;
  if (uiItemType == UIItemType::Choose ? !uiFightChoose : !MayPickUpCards()) return;
  itemUIState = MouseClicked;
  moveTarget_ = MoveTarget::None;
  uiFightUnit = nullptr;
  GetNode().SetAsLastSibling();
  Screen().SetSelectUICard(this);
  panel_.hand.SetSelectCard(this);
  DestroyInfo();
  AudioManager::GetInstance()->PickUpCardAudio();
}

void UIFightItem::SetMouseFollow() {
  if (Game().isTurnButtonPressed) return ReturnHand();
  if (const auto objection = ObjectionToLifting(*item)) {
    Game().player->Say(*objection);
    return ReturnHand();
  }
  CursorFlash();
  itemUIState = FollowMouse;
}

void UIFightItem::Drop() {
  // Between the two heights the card stays on the pointer, neither played nor taken back.
  if (!NeedsTarget() && Input::MousePosition().y < panel_.layout.LeaveHeight()) return;
  PlayCard(false);
}

bool UIFightItem::PlayCard(bool consumeCardsToGainEnergy, bool automatic) {
  // An effect has taken the card from under the pointer, and its flight is about to start.
  if (!automatic && !IsInHandPile(item)) {
    ReturnHand();
    return false;
  }
  const bool refused =
      Game().isPlayerTurn() && !ArePlayingConditionsSatisfied(*item, consumeCardsToGainEnergy);
  if (refused) Game().player->Say(kCannotPlayNow);

  const bool lacksTarget = NeedsTarget() && !consumeCardsToGainEnergy && !automatic &&
                           (!uiFightUnit || uiFightUnit->IsHide() || IsDeadOrGone(uiFightUnit->unit));
  if (refused || lacksTarget) {
    if (!automatic) ReturnHand();
    return false;
  }
  panel_.played.SetPlayedCard(*this, consumeCardsToGainEnergy);
  return true;
}

void UIFightItem::FireHeroSkill() {
  const Ref<UIFightUnit> aimedAt = uiFightUnit;
  LetGo();
  itemUIState = Normal;
  uiFightUnit = nullptr;
  panel_.hand.SetSelectCard(nullptr);
  const bool lacksTarget = NeedsTarget() && (!aimedAt || aimedAt->IsHide() || IsDeadOrGone(aimedAt->unit));
  if (lacksTarget) return;
  SetInteractive(false);
  panel_.played.FireHeroCard(*this, NeedsTarget() ? aimedAt->unit.Get() : nullptr);
}

// The hero's card is his skill: it answers while the skill's button would, to a click, or to a drag to the
// foe it is aimed at.
void UIFightItem::OnHeroCardButton(const PointerEvent& event) {
  if (event.button == MouseButton::Right) {
    if (!IsHeld()) return;
    PutDownHeroCard();
    AudioManager::GetInstance()->PutDownCardAudio();
  } else if (event.pressed) {
    if (itemUIState == MouseEnter) TakeUpHeroCard();
  } else if (IsHeld()) {
    ReleaseHeroCard();
  }
}

void UIFightItem::TakeUpHeroCard() {
  if (!panel_.controls.MayUseHeroSkill()) return;
  // A card of his own must still be paid for, like any card of the hand.
  if (!IsHeroCopy()) {
    std::optional<std::string_view> objection = ObjectionToLifting(*item);
    if (!objection && !ArePlayingConditionsSatisfied(*item, false)) objection = kCannotPlayNow;
    if (objection) {
      Game().player->Say(*objection);
      return;
    }
  }
  itemUIState = FollowMouse;
  uiFightUnit = nullptr;
  Screen().SetSelectUICard(this);
  CursorFlash();
  AudioManager::GetInstance()->PickUpCardAudio();
}

void UIFightItem::ReleaseHeroCard() {
  if (!panel_.controls.MayUseHeroSkill()) return PutDownHeroCard();
  if (!IsHeroCopy()) return FireHeroSkill();
  // The copy of his last card is played by the skill itself.
  PutDownHeroCard();
  panel_.controls.OnHeroSkillClick();
}

void UIFightItem::PutDownHeroCard() {
  LetGo();
  itemUIState = Normal;
  uiFightUnit = nullptr;
}

void UIFightItem::OnClick() {
  if (!uiFightChoose) return;
  LetGo();
  itemUIState = Normal;
  SetInteractive(false);
  SetScaleNormal();
  uiFightChoose->OnClick(*this);
}

void UIFightItem::LetGo() {
  leavePanel_ = false;
  pressPoint_.reset();
  rightPressed_ = false;
  DestroyInfo();
  if (Screen().GetSelectedUICard() != this) return;
  panel_.arrow.DeletePoints();
  Screen().SetSelectUICard(nullptr);
  if (uiFightUnit) uiFightUnit->SetCursor(false);
}

void UIFightItem::ReturnHand(MoveTarget moveTarget) {
  LetGo();
  itemUIState = Normal;
  uiFightUnit = nullptr;
  SetMoveTarget(moveTarget, normalPosition);
  SetScaleNormal();
  SetAngle(normalAngle);
  GetNode().SetSiblingIndex(index);
  panel_.hand.ReturnNearCards();
}

void UIFightItem::LeaveHand() {
  LetGo();
  itemUIState = Play;
  moveTarget_ = MoveTarget::None;
  stale_ = true;
  SetCursor(false);
  SetInteractive(false);
  SetScaleNormal();
}

void UIFightItem::ShowInfo() {
  if (!info_) info_ = &CreateItemInfos(*item, GetNode().GlobalRect());
}

void UIFightItem::DestroyInfo() { CloseTooltip(info_); }

}  // namespace tavrin
