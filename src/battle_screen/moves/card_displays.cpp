/*
 * Plays out the moves of whole groups of cards between the piles, the hand and the board. The
 * routines give each card a widget, lower the shown pile count as it leaves, and start the next
 * after a short beat, so that flights overlap. By then the rules may already have moved the cards
 * on, which is why the hand routines check where a card is before adding it. Moves into the hand
 * are reported through AcknowledgeMove once the last widget settles; the other routines mostly
 * pass their widgets on to CardFlights.
 */
#include "battle_screen/moves/card_displays.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle_screen/battle_theme.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/play_rules.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/moves/card_flights.h"
#include "battle_screen/moves/card_mover.h"
#include "battle_screen/moves/move_gate.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

using enum AttributeType;

constexpr int kRowLength = 8;
// Two full rows, 16 cards. ShowRow gives no widget to those beyond.
constexpr int kMostShown = 2 * kRowLength;
constexpr float kRowPitch = UIFightItem::kSize.x + 20;
// Above the middle of the canvas.
constexpr float kUpperRow = 128;
constexpr float kLowerRow = -275;
constexpr float kWidestPassStep = 20;
constexpr float kSpreadStep = 40;
constexpr float kPileScale = 0.7f;
constexpr float kBurnBeside = 50;

void PlayDrawSound() { AudioManager::GetInstance()->DrawCardAudio(); }

// Of the cards that join the hand from elsewhere than the two piles, only those that are new to the
// battle, the hero's own and those picked from a list are reported. Those that come back from play or
// move within the hand are only shown: nothing waits for them, and they do not enter the hand again.
bool IsReportedIntoTheHand(UnitType from) {
  return from == UnitType::AvailableCards || from == UnitType::PlayerCard || from == UnitType::None;
}

Vec2 PlaceOf(const PanelLayout& layout, UnitType pile) {
  // Anything but the draw pile is taken to be the discard pile.
  return pile == UnitType::LibraryCard ? layout.Library() : layout.Discard();
}

}  // namespace

// Waits made here follow the pace of the flights; a bare Seconds does not.
Wait CardDisplays::Beat(float seconds) const { return Seconds(seconds * panel_.flights.TimeScale()); }

// An empty reference ends the wait at once, and so does a widget that is destroyed on the way.
// Callers may therefore pass the last widget without checking that there was one.
Routine CardDisplays::WaitUntilSettled(Ref<UIFightItem> widget) {
  while (widget && widget->GetMoveTarget() != MoveTarget::None) co_await FixedStep();
}

Routine CardDisplays::DrawCards(ItemList cards, UnitType pile) {
  Ref<UIFightItem> last;
  for (const ItemPtr& card : cards) {
    // A card that has already left the hand again is shown by that later move.
    if (IsInHandPile(card) && !panel_.hand.WidgetOf(card)) {
      last = &panel_.hand.AddItem(card, PlaceOf(panel_.layout, pile));
      // The card starts out at the size of the pile and then goes to its normal size.
      last->SetScale(kPileScale);
      last->SetScaleNormal();
    }
    // Counted for a card that gets no widget too, since it has left the pile all the same.
    panel_.piles.ChangeCardCount(pile, -1);
    PlayDrawSound();
    co_await Beat(0.1f);
  }
  // The cards set off in order, so only the last one is waited for.
  co_await WaitUntilSettled(last);
  panel_.hand.UpdateInfos();
  // Reports the full list, including cards that were not shown because they had left the hand
  // again.
  AcknowledgeMove(cards, ToHand);
  EventManager::ShowHint("UI77");
}

Routine CardDisplays::AddUIFightItems(std::vector<Ref<UIFightItem>> widgets, UnitType from) {
  if (widgets.empty()) co_return;
  ItemList cards;
  for (UIFightItem* widget : widgets) {
    cards.push_back(widget->item);
    // A widget that is already in the hand stays as it is, but its card remains in the list that
    // is reported.
    if (panel_.hand.Holds(*widget)) continue;
    if (IsInHandPile(widget->item) && !panel_.hand.WidgetOf(widget->item)) {
      panel_.hand.Add(*widget);
    } else {
      // The card has left the hand meanwhile or has another widget there, so this one would be a
      // duplicate.
      widget->FadeAway();
    }
  }
  // Only new cards are dealt.
  if (from == UnitType::AvailableCards) PlayDrawSound();
  co_await WaitUntilSettled(widgets.back());
  panel_.hand.UpdateInfos();
  if (IsReportedIntoTheHand(from)) AcknowledgeMove(cards, ToHand);
}

Routine CardDisplays::AddCopyCardToHand() {
  // The copy is expected to be in the hand already; this only spreads the cards anew and waits for
  // the last. Nothing is reported.
  panel_.hand.SetUIItemsPosition();
  if (!panel_.hand.Cards().empty()) co_await WaitUntilSettled(panel_.hand.Cards().back());
}

void CardDisplays::AddSameCard(const ItemPtr& card, Vec2 pos) {
  // None as the origin makes AddUIFightItems report the card, but without the sound of dealing.
  panel_.gate.Run(AddUIFightItems({&panel_.flights.CreateFlyer(card, pos, false)}, UnitType::None));
}

void CardDisplays::AddChooseCardToLibrary(const ItemPtr& card, Vec2 pos) {
  panel_.flights.MoveCard(panel_.flights.CreateFlyer(card, pos, true), ToLibrary, false);
}

Routine CardDisplays::ShowRow(ItemList cards) {
  // Of 20 cards, 16 are shown and the last 4 are only reported at the end.
  const int shown = std::min(static_cast<int>(cards.size()), kMostShown);
  Ref<UIFightItem> last;
  for (int i = 0; i < shown; ++i) {
    last = &panel_.flights.CreateFlyer(cards[i], panel_.layout.Library(), true);
    panel_.piles.ChangeCardCount(UnitType::LibraryCard, -1);
    // Run without waiting, so the whole row sets off together and each card goes on to the draw
    // pile by itself.
    panel_.gate.Run(MoveAndShow(last, GetPosition(i, shown), ToLibrary, 1));
  }
  // The cards for which there was no room arrive once the last of the others is parked.
  while (last && last->GetNode().IsActive()) co_await FixedStep();
  AcknowledgeMove({cards.begin() + shown, cards.end()}, ToLibrary);
}

Vec2 CardDisplays::GetPosition(int index, int count) const {
  const Vec2 center = panel_.layout.Center();
  const auto along = [&](int place, int length) {
    // Centres a row of the given length: 3 cards stand at -1, 0 and 1 pitches from the middle, 8
    // cards at -3.5 to 3.5.
    return center.x + (place - (length - 1) / 2.f) * kRowPitch;
  };
  // Up to 8 cards share a single line. With 10, the first 8 fill the upper row, and the other 2
  // stand half a pitch to either side of the middle in the lower one.
  if (count <= kRowLength) return {along(index, count), panel_.layout.ShowLine()};
  if (index < kRowLength) return {along(index, kRowLength), center.y + kUpperRow};
  return {along(index - kRowLength, count - kRowLength), center.y + kLowerRow};
}

Routine CardDisplays::MoveAndShow(Ref<UIFightItem> widget, Vec2 showPos, AttributeType destination,
                                  float stayTime) {
  CardFlights& flights = panel_.flights;
  PlayDrawSound();
  co_await flights.FlyCurve(widget, {.middle = panel_.layout.Bend(widget->Position()),
                                     .end = showPos,
                                     .startScale = kPileScale,
                                     .endScale = UIFightItem::kNormalScale,
                                     .speed = flights.MoveSpeed()});
  co_await Beat(stayTime);
  // A card that is to be played goes to the play area instead of taking another flight from here.
  if (destination == ToPlay) {
    panel_.played.PlayAutomatically(*widget);
  } else {
    PlayDrawSound();
    flights.MoveCard(*widget, destination, false);
  }
}

Routine CardDisplays::PassThrough(ItemList cards, UnitType pile, AttributeType destination) {
  if (cards.empty()) co_return;
  const PanelLayout& layout = panel_.layout;
  const int count = static_cast<int>(cards.size());
  // Cards from the draw pile are laid out toward the left, those from the discard pile toward the
  // right.
  const float direction = pile == UnitType::LibraryCard ? -1 : 1;
  const Vec2 first{layout.Center().x, layout.ShowLine()};
  // The step shrinks for a large group so that the line keeps within its half of the canvas. With
  // the middle at 960 and cards 200 wide, 10 cards get the full 20, while 50 get 760 / 50 = 15.2.
  const float step = direction * std::min((first.x - UIFightItem::kSize.x) / count, kWidestPassStep);

  Node& counter = AddCountText({}, first).GetNode();
  const Vec2 counterStart = counter.position;
  for (int i = 0; i < count; ++i) {
    UIFightItem& widget = panel_.flights.CreateFlyer(cards[i], PlaceOf(layout, pile), true);
    // Each new card slides in beneath those already laid out.
    widget.GetNode().SetAsFirstSibling();
    panel_.piles.ChangeCardCount(pile, -1);
    const float stayTime = (0.7f + 0.1f * i) * panel_.flights.TimeScale();
    panel_.gate.Run(MoveAndShow(&widget, first + Vec2{step * i, 0}, destination, stayTime));
    co_await Beat(0.1f);
    // The counter starts out blank and first reads X2. A single card gets its X1 after the loop.
    if (i > 0) counter.Get<Text>()->SetText(fmt::format("X{}", i + 1));
    // The counter moves one unit less per card than the cards do, and the drift below makes up for
    // it. For 10 cards from the discard pile it stops at 19 * 9 = 171, with the last card at 180,
    // and then drifts 14 further.
    counter.position = counterStart + Vec2{(step - direction) * i, 0};
  }
  if (count == 1) {
    co_await Seconds(0.1f);
    counter.Get<Text>()->SetText("X1");
  }

  if (destination == ToPlay) {
    co_await Beat(0.5f);
  } else {
    for (int i = 0; i < count + 4; ++i) {
      counter.position.x += direction;
      co_await Beat(0.1f);
    }
  }
  counter.Destroy();
}

Routine CardDisplays::CardsMovetoDestroy(ItemList cards, UnitType pile) {
  const Vec2 start = PlaceOf(panel_.layout, pile);
  // Those from the draw pile burn a little toward the board, those from the discard pile right above it.
  const Vec2 end{start.x + (pile == UnitType::LibraryCard ? kBurnBeside : 0), panel_.layout.BurnLine()};
  for (const ItemPtr& card : cards) {
    panel_.piles.ChangeCardCount(pile, -1);
    UIFightItem& widget = panel_.flights.CreateFlyer(card, start, false);
    // Behind the one that is already burning.
    widget.GetNode().SetAsFirstSibling();
    panel_.flights.MoveToDestroy(widget, end);
    // The flights are not waited for. The beat only spaces them, so several cards can be burning
    // at once.
    co_await Beat(0.2f);
  }
}

Routine CardDisplays::AvailableToLibrary(ItemList cards) {
  std::vector<Ref<UIFightItem>> widgets;
  Vec2 position = panel_.layout.Play() - Vec2{cards.size() * kSpreadStep / 2, 0};
  for (const ItemPtr& card : cards) {
    widgets.emplace_back(&panel_.flights.CreateFlyer(card, position, true));
    position.x += kSpreadStep;
  }
  Node& counter = AddCountText(fmt::format("x{}", cards.size()), panel_.layout.Play()).GetNode();
  // The group is held for a moment with its count, then leaves together, which is why one sound
  // serves for the lot.
  co_await Beat(0.5f);
  counter.Destroy();
  for (UIFightItem* widget : widgets) panel_.flights.MoveCard(*widget, ToLibrary, false);
  PlayDrawSound();
}

Routine CardDisplays::SacrificeToLibrary(ItemList cards) {
  CardFlights& flights = panel_.flights;
  for (const ItemPtr& card : cards) {
    // Each card gets a new widget at the place of sacrifice and leaves at once, a beat apart from
    // the next.
    flights.MoveCard(flights.CreateFlyer(card, flights.PlaceOf(ToSacrifice), true), ToLibrary, false);
    co_await Beat(0.1f);
  }
  PlayDrawSound();
}

Text& CardDisplays::AddCountText(std::string text, Vec2 cardPos) {
  Text& counter = AddText(panel_.layout.flightT, "Count", std::move(text), theme::kBigNumber);
  // Anchored to the corner from which the layout's points are measured, so that cardPos can be
  // used as it is. The text then hangs 36 below the lower edge of a card at normal scale.
  counter.GetNode().anchor = kBottomLeft;
  counter.GetNode().position = cardPos - Vec2{0, UIFightItem::kSize.y * UIFightItem::kNormalScale / 2 + 36};
  return counter;
}

}  // namespace tavrin
