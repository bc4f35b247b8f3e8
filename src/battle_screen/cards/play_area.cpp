/*
 * Holds the widgets of cards between leaving the hand and reaching a pile, and raises PlayCard for
 * those that are played. A widget enters through Keep, which takes it out of every other list
 * first, so it stands in one place at a time. Cards burnt for energy may instead wait in a second
 * list as the hero's own until FireHeroCard plays them. Automatic plays fly in first and hold the
 * move gate meanwhile. Refused plays and strays end in Dismiss, which returns them to the hand or
 * fades them.
 */
#include "battle_screen/cards/play_area.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_rules.h"
#include "battle_screen/cards/ui_fight_item.h"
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

// Each card that waits to be played peeps out from behind the one before it.
constexpr Vec2 kQueueStep{-22, 10};

UIFightItem* FindWidget(const std::vector<Ref<UIFightItem>>& widgets, const ItemPtr& card) {
  for (UIFightItem* widget : widgets) {
    if (widget && widget->item == card) return widget;
  }
  return nullptr;
}

bool IsBeingPlayed(const ItemPtr& card) {
  const GameManager& game = *GameManager::GetInstance();
  // An automatic play may have pushed this card's play aside, so any unfinished play might be its own.
  return game.isWaitToPlayCardCount > 0 ||
         std::ranges::count(game.playingCards, card, &PlayingCard::card) > 0;
}

}  // namespace

void PlayArea::OnEnable() {
  Listen(EventManager::OnAutoPlayCardEvent(), &PlayArea::OnAutoPlayCardEvent);
  Listen(EventManager::OnAutoPlayCardWhenBattleStart(), &PlayArea::OnAutoPlayCardWhenBattleStart);
  Listen(EventManager::OnPlayTempCardEvent(), &PlayArea::OnPlayTempCardEvent);
}

UIFightItem* PlayArea::GetPlayedCard(const ItemPtr& card) const { return FindWidget(playedCards_, card); }

bool PlayArea::Shows(const ItemPtr& card) const {
  return GetPlayedCard(card) || FindWidget(heroCards_, card);
}

void PlayArea::Keep(UIFightItem& widget) {
  // Drops any earlier entry, so the widget is listed once and its place is the last in the order
  // of play.
  Release(widget);
  panel_.hand.RemoveCardInHand(widget);
  widget.GetNode().SetParent(panel_.layout.playedT);
  // Puts it beneath the cards that were played before it.
  widget.GetNode().SetAsFirstSibling();
  widget.SetAngle(0);
  playedCards_.emplace_back(&widget);
}

void PlayArea::Release(UIFightItem& widget) {
  std::erase(playedCards_, &widget);
  // It no longer stands beside the hero.
  if (std::erase(heroCards_, &widget) > 0) widget.SetUIItemType(UIItemType::Fight);
}

void PlayArea::SetPlayedCard(UIFightItem& widget, bool consumeCardsToGainEnergy) {
  // Read before the widget is moved, as the event below still needs the unit that was aimed at.
  Unit* target = widget.uiFightUnit ? widget.uiFightUnit->unit.Get() : nullptr;
  Keep(widget);

  const Unit& hero = *GameManager::GetInstance()->player;
  if (consumeCardsToGainEnergy && hero.GetBasicAttribute(AttributeType::ChangeCardToHeroSkill) > 0) {
    // Keep has just listed it as played. It must leave that list before it joins the hero's,
    // because Release erases it from both.
    Release(widget);
    heroCards_.emplace_back(&widget);
    widget.SetUIItemType(UIItemType::HeroSkill);
    widget.itemUIState = ItemUIState::Normal;
    widget.uiFightUnit = nullptr;
    widget.SetInteractive(true);
    OfferHeroCards(panel_.controls.MayUseHeroSkill());
    return;
  }
  ShowInPlay(widget);
  // Raised last, when the widget is already listed and on its way, so that handlers can find it.
  // The copied pointer holds on to the card even if a handler changes the widget.
  EventManager::PlayCard(ItemPtr(widget.item), target, consumeCardsToGainEnergy, false);
}

void PlayArea::FireHeroCard(UIFightItem& widget, Unit* target) {
  // Also takes the widget off the hero's list, which turns it back into a Fight item.
  Keep(widget);
  ShowInPlay(widget);
  panel_.controls.SetHeroSkillInteractable(false);
  EventManager::PlayCard(ItemPtr(widget.item), target, false, true);
}

void PlayArea::OfferHeroCards(bool offered) {
  for (UIFightItem* widget : heroCards_) {
    widget->UpdateInfo();
    if (!offered) widget->SetCursor(false);
  }
}

void PlayArea::ShowInPlay(UIFightItem& widget) const {
  // Relies on the widget being the last one listed, as it is right after Keep.
  widget.SetMoveTarget(MoveTarget::Other, PlaceInPlay(static_cast<int>(playedCards_.size()) - 1));
}

Vec2 PlayArea::PlaceInPlay(int index) const {
  // The first card lies at the point itself; the third, with index 2, lies 44 to the left and 20
  // up.
  return (aside_ ? panel_.layout.PlayedAside() : panel_.layout.Played()) + kQueueStep * index;
}

void PlayArea::StandAside(bool aside) {
  aside_ = aside;
  for (int i = 0; i < std::ssize(playedCards_); ++i) {
    // FlyAndPlay waits for as long as this target is set; replacing it would end the flight early
    // and play the card on the spot.
    if (playedCards_[i]->GetMoveTarget() == MoveTarget::Play) continue;
    playedCards_[i]->SetMoveTarget(MoveTarget::Other, PlaceInPlay(i));
  }
}

void PlayArea::PlayAutomatically(UIFightItem& widget) {
  if (!widget.PlayCard(false, true)) Dismiss(widget);
}

void PlayArea::Dismiss(UIFightItem& widget) {
  Release(widget);
  // The pile decides whether the card goes back, and a card that the fan already shows does not
  // get a second widget.
  if (IsInHandPile(widget.item) && !panel_.hand.WidgetOf(widget.item)) {
    panel_.hand.Add(widget);
  } else {
    widget.FadeAway();
  }
}

void PlayArea::DropStrays() {
  // Runs backwards because Dismiss erases the entry at `i`, which shifts only those already
  // checked.
  for (int i = static_cast<int>(playedCards_.size()) - 1; i >= 0; --i) {
    if (!IsBeingPlayed(playedCards_[i]->item)) Dismiss(*playedCards_[i]);
  }
  std::erase_if(heroCards_, [](UIFightItem* widget) {
    if (IsInHandPile(widget->item)) return false;
    widget->FadeAway();
    return true;
  });
}

void PlayArea::Clear() {
  aside_ = false;
  playedCards_.clear();
  heroCards_.clear();
  // The hero's cards are destroyed here too, as Keep gave them the same parent.
  panel_.layout.playedT.DestroyChildren();
}

void PlayArea::OnAutoPlayCardEvent(const ItemPtr& card) {
  if (UIFightItem* widget = panel_.hand.WidgetOf(card)) {
    StartRoutine(FlyAndPlay(widget, {widget->Position().x, panel_.layout.Played().y}));
  }
}

void PlayArea::PlayerCardToAutoPlay(const ItemList& cards) {
  const Vec2 start = UIBattleManager::GetInstance()->GetPlayerCardPosition();
  for (const ItemPtr& card : cards) {
    StartRoutine(
        FlyAndPlay(&panel_.flights.CreateFlyer(card, start, true), {panel_.layout.Played().x, start.y}));
  }
}

Routine PlayArea::FlyAndPlay(Ref<UIFightItem> widget, Vec2 playPoint) {
  panel_.gate.ChangeMoveCount(1);
  // Must be asked before Keep, which takes the widget out of the fan.
  const bool fromHand = panel_.hand.Holds(*widget);
  // Held separately, since the widget may be gone when the flight ends.
  const ItemPtr card = widget->item;
  Keep(*widget);
  widget->uiFightUnit = nullptr;
  widget->SetMoveTarget(MoveTarget::Play, playPoint);
  while (widget && widget->GetMoveTarget() == MoveTarget::Play) co_await FixedStep();

  // An effect may have taken the card away meanwhile; its move then takes the widget.
  const bool isTaken = !widget || GetPlayedCard(card) != widget || (fromHand && !IsInHandPile(card));
  // Copies that never were in the hand skip the pile check above. A successful play only lowers
  // the count raised at the start; a refused or taken card goes on to MoveCardEnd.
  if (!isTaken && widget->PlayCard(false, true)) {
    // The card's action has only begun, so the gate must not announce its end.
    panel_.gate.ChangeMoveCount(-1);
    co_return;
  }
  if (!isTaken) Dismiss(*widget);
  panel_.gate.MoveCardEnd();
}

void PlayArea::OnAutoPlayCardWhenBattleStart(const ItemList& cards) {
  panel_.gate.Run(panel_.displays.PassThrough(cards, UnitType::LibraryCard, AttributeType::ToPlay));
}

void PlayArea::OnPlayTempCardEvent(const ItemPtr& card) {
  StartRoutine(DestoryTempCard(
      &panel_.flights.CreateUIFightItem(card, panel_.layout.Play(), panel_.layout.playedT, true)));
}

// Waits at least one interval before it first asks, so the card is seen even if the board is idle
// already. The widget is not listed as played, so DropStrays leaves it alone.
Routine PlayArea::DestoryTempCard(Ref<UIFightItem> widget) {
  do {
    co_await Seconds(0.1f * panel_.flights.TimeScale());
  } while (!GameManager::GetInstance()->IsBoardIdle());
  widget->PlayAnimationDestroy();
}

}  // namespace tavrin
