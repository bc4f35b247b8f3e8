/*
 * Moves cards between piles directly, without playing them, and checks what the screen reports and
 * shows. A test sets up its cards, lets the board settle, and only then creates the Arrivals that
 * collect the reported cards by destination; made earlier, it could also collect those of the
 * setup. ReportedArrival holds the expected report for each pair of source and destination, and
 * the parameterised test compares every pair with it. The remaining tests cover the order of
 * landings, flights in progress, widgets that must survive a move, and the card speed.
 */
#include <gmock/gmock.h>

#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/block_badge.h"
#include "battle_screen/hud/equipment_bar.h"
#include "battle_screen/hud/hero_hud.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/moves/card_flights.h"
#include "battle_screen/practice_battle.h"
#include "core/events/event_manager.h"
#include "run/saves/preferences.h"
#include "support/recording_audio_device.h"

namespace tavrin {
namespace {

using namespace practice;
using enum AttributeType;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Does both halves of a move: the cards leave the source pile before they enter the new one.
// Nothing is stepped here, so several calls in a row fall into one frame.
void Move(Battle& battle, const ItemList& cards, UnitType from, AttributeType to) {
  battle.piles.RemoveCardFrom(from, cards);
  battle.piles.MoveCard(cards, from, to, CardInsertOption::ToTheBottom);
}

// Two cards that lie in the pile and are shown there, or new ones for a source that is no pile.
ItemList TwoCardsOf(Battle& battle, UnitType pile) {
  // Sources missing from this table, such as PlayedCard, PlayerCard and AvailableCards, get two
  // new cards that lie in no pile.
  const std::map<UnitType, AttributeType> entrances{{UnitType::HandCard, ToHand},
                                                    {UnitType::LibraryCard, ToLibrary},
                                                    {UnitType::DiscardCard, ToDiscard},
                                                    {UnitType::Equip, ToEquip},
                                                    {UnitType::SacrificeCard, ToSacrifice},
                                                    {UnitType::PlayerDuplication1Card, ToPlayerDuplication1},
                                                    {UnitType::PlayerDuplication2Card, ToPlayerDuplication2}};
  const ItemList cards{NewCard(kArmour), NewCard(kArmour)};
  if (entrances.contains(pile)) {
    battle.piles.MoveCard(cards, UnitType::AvailableCards, entrances.at(pile), CardInsertOption::ToTheTop,
                          false);
    // The entrance has to be over before the caller starts to record, or it would be mixed up with
    // the move under test.
    battle.Step();
    battle.Settle();
  }
  return cards;
}

// The pile whose completion the screen raises for a move, if it raises one.
std::optional<AttributeType> ReportedArrival(UnitType from, AttributeType to) {
  using enum UnitType;
  // The hero's own card is the only one that is played by moving it; such cards then go to the bar.
  if (from == PlayerCard && to == ToPlay) return ToEquip;
  // This range relies on the order in which the AttributeType values are declared; a value
  // inserted between the two ends would count as reported.
  if (to < ToDestroy || to > ToSacrifice) return std::nullopt;
  // Nothing is shown of a card that leaves these piles.
  if (from == PlayerDuplication1Card || from == PlayerDuplication2Card) return std::nullopt;
  // Into the hand only dealt cards and the hero's own arrive. Those from play or from within the hand are
  // only shown going there; those from the bar or the sacrifice appear in the fan when the board is idle.
  const bool isDealt =
      from == LibraryCard || from == DiscardCard || from == AvailableCards || from == PlayerCard;
  // For example, LibraryCard to ToHand is reported, while HandCard or Equip to ToHand gives
  // nullopt.
  if (to == ToHand && !isDealt) return std::nullopt;
  // Anywhere else, a played card arrives even if it has no widget, since its play waits for that.
  return to;
}

// The parameter is the source pile. Ten sources with ten destinations each make 100 moves, each in
// a battle of its own.
class EveryMove : public testing::TestWithParam<UnitType> {};
INSTANTIATE_TEST_SUITE_P(From, EveryMove,
                         testing::Values(UnitType::PlayedCard, UnitType::HandCard, UnitType::LibraryCard,
                                         UnitType::DiscardCard, UnitType::Equip, UnitType::PlayerCard,
                                         UnitType::PlayerDuplication1Card, UnitType::PlayerDuplication2Card,
                                         UnitType::SacrificeCard, UnitType::AvailableCards),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(EveryMove, IsAcknowledgedOnceAndLeavesTheTruePiles) {
  const UnitType from = GetParam();
  for (const AttributeType to : {ToHand, ToLibrary, ToDiscard, ToDestroy, ToEquip, ToSacrifice, ToPlay,
                                 ToPlayerDuplication1, ToPlayerDuplication2, None}) {
    SCOPED_TRACE(EnumName(to));
    Battle battle({});
    const ItemList cards = TwoCardsOf(battle, from);
    Arrivals arrivals;
    // The recorder is put in after the setup, so that cards dealt by TwoCardsOf to the hand do not
    // count as sounds of the move.
    const RecordingAudioDevice& audio = RecordingAudioDevice::ProvideTo(battle.GetEngine());
    Move(battle, cards, from, to);
    // Asked before any frame has passed: the screen must know of the move at once, or a wait for
    // an idle board could end too early.
    ASSERT_TRUE(battle.screen.HaveCardMove());
    battle.Settle();

    const std::optional<AttributeType> arrival = ReportedArrival(from, to);
    // This counts destinations, not cards: two cards that land in one pile make one entry. The
    // next line checks that both are in it, each once.
    EXPECT_EQ(arrivals.at.size(), arrival ? 1 : 0);
    if (arrival) EXPECT_THAT(arrivals.at[*arrival], UnorderedElementsAreArray(cards));
    EXPECT_TRUE(BattleHands::CanUseHeroSkill());
    if (to == ToHand) {
      // Narrower than the rule in ReportedArrival: the hero's own card also arrives in the hand,
      // but without the sound of a draw.
      const bool isDealt =
          from == UnitType::LibraryCard || from == UnitType::DiscardCard || from == UnitType::AvailableCards;
      EXPECT_EQ(std::ranges::count(audio.Names(), "card/draw") > 0, isDealt);
    }

    // Gives cards from the bar or the sacrifice time to appear in the fan, which they do only
    // after the board has become idle.
    battle.Run(0.3f);
    // Every card in the hand, and only those, stands in the fan, where it can be played.
    EXPECT_EQ(battle.panel.GetNode().GetAllActive<UIFightItem>().size(), battle.piles.handCards.size());
    EXPECT_EQ(BattleHands::Discrepancy(), "");
    EXPECT_TRUE(std::ranges::all_of(battle.piles.handCards, &BattleHands::CanPlay));
  }
}

// The two cards enter the hand twice, which makes four arrivals there, and pass the bar and the
// discard pile once, two each. No report may be dropped because a later move has already taken the
// card elsewhere.
TEST(Moves, OfOneCardThroughSeveralPilesInAFrameAreAllAcknowledged) {
  Battle battle({});
  const ItemList cards = TwoCardsOf(battle, UnitType::LibraryCard);
  Arrivals arrivals;
  Move(battle, cards, UnitType::LibraryCard, ToHand);
  Move(battle, cards, UnitType::HandCard, ToEquip);
  Move(battle, cards, UnitType::Equip, ToDiscard);
  Move(battle, cards, UnitType::DiscardCard, ToHand);
  Move(battle, {cards[0]}, UnitType::HandCard, ToDestroy);
  battle.Settle();
  EXPECT_EQ(arrivals.at[ToHand].size(), 4);
  EXPECT_EQ(arrivals.at[ToEquip].size(), 2);
  EXPECT_EQ(arrivals.at[ToDiscard].size(), 2);
  EXPECT_THAT(arrivals.at[ToDestroy], ElementsAre(cards[0]));
}

TEST(Moves, APlayedCardReturnsToTheHandUnreportedAndThePlaysGoOn) {
  Battle battle({kBoomerang, kGuard});
  const ItemPtr boomerang = battle.InHand(kBoomerang);
  // Kept to show at the end that the returned card still has the same widget rather than a new
  // one.
  const Ref<UIFightItem> widget = battle.panel.hand.WidgetOf(boomerang);
  Arrivals arrivals;
  ASSERT_TRUE(battle.hands.Play(boomerang));
  ASSERT_TRUE(battle.hands.Play(battle.InHand(kGuard)));
  battle.Settle();
  battle.PlayAndSettle(kBoomerang);
  EXPECT_THAT(arrivals.at[ToHand], testing::IsEmpty());
  // The one arrival is the guard; neither play of the boomerang ends in the discard pile.
  EXPECT_EQ(arrivals.at[ToDiscard].size(), 1);
  // The guard gives 5, which leaves 10 for the two plays of the boomerang.
  EXPECT_EQ(battle.panel.hud.block.Shown(), 15);
  EXPECT_EQ(battle.panel.hand.WidgetOf(boomerang), widget);
}

TEST(Moves, ACardBurnsBesideTheDrawPileOrRightAboveTheDiscardPile) {
  for (const UnitType pile : {UnitType::LibraryCard, UnitType::DiscardCard}) {
    SCOPED_TRACE(EnumName(pile));
    Battle battle({});
    const ItemList cards = TwoCardsOf(battle, pile);
    // Stays empty if no widget of the card is in flight when the event comes, and the comparison
    // below then fails.
    std::optional<Vec2> burntAt;
    const Connection listener = EventManager::OnDestoryCardEndEvent().Connect([&](const ItemList& burnt) {
      for (const UIFightItem* widget : battle.panel.layout.flightT.GetAllActive<UIFightItem>()) {
        if (widget->item == burnt.at(0)) burntAt = widget->Position();
      }
    });
    Move(battle, {cards[0]}, pile, ToDestroy);
    battle.Settle();
    const PanelLayout& layout = battle.panel.layout;
    // The draw pile's fire is moved 50 to the side, while that of the discard pile keeps the
    // pile's own x.
    const float x = pile == UnitType::LibraryCard ? layout.Library().x + 50 : layout.Discard().x;
    EXPECT_EQ(burntAt, (Vec2{x, layout.BurnLine()}));
  }
}

// Cards 0, 2 and 4 are handed over from left to right but must land from right to left, so the
// expected order is reversed.
TEST(Moves, HandCardsLeaveFromTheRightAndLandEvenIfTheCurveShortens) {
  Battle battle({});
  const auto& fan = battle.panel.hand.Cards();
  const ItemList cards{fan[0]->item, fan[2]->item, fan[4]->item};
  Arrivals arrivals;
  Move(battle, cards, UnitType::HandCard, ToDiscard);
  battle.Settle();
  EXPECT_THAT(arrivals.at[ToDiscard], ElementsAre(cards[2], cards[1], cards[0]));

  // The fan is held by reference, so its first entry is now a card that stayed behind.
  Move(battle, {fan[0]->item}, UnitType::HandCard, ToLibrary);
  battle.Run(0.4f);
  ASSERT_TRUE(arrivals.at[ToLibrary].empty());
  // The change of pace comes in mid-flight. If the time already flown exceeds the shorter
  // duration, the card must still land on the next step instead of being passed over.
  battle.panel.flights.SetPace(true);
  battle.Step();
  EXPECT_EQ(arrivals.at[ToLibrary].size(), 1);
}

TEST(Moves, MoreCardsThanTheRowsHoldAreAllAcknowledged) {
  Battle battle(std::vector<int>(15, kStrike));
  Arrivals arrivals;
  // A copy, because the move changes the pile itself.
  const ItemList library = battle.piles.libraryCards;
  Move(battle, library, UnitType::LibraryCard, ToLibrary);
  battle.Run(0.7f);
  // The rows hold 16 cards at once. The rest get no widget, yet are acknowledged too, after the
  // visible ones.
  EXPECT_EQ(battle.panel.layout.flightT.GetAllActive<UIFightItem>().size(), 16);
  battle.Settle();
  EXPECT_THAT(arrivals.at[ToLibrary], UnorderedElementsAreArray(library));
  EXPECT_EQ(arrivals.at[ToLibrary].back(), library.back()) << "those that are not shown come last";
}

TEST(Moves, EquipmentLeavesTheBarTogetherFromTheRight) {
  Battle battle({});
  TwoCardsOf(battle, UnitType::Equip);
  const auto& icons = battle.panel.equipment.Icons();
  // Taken in the order of the icons, not of the setup, since the landing order is judged by the
  // place on the bar.
  const ItemList cards{icons[0]->item, icons[1]->item};
  Arrivals arrivals;
  Move(battle, cards, UnitType::Equip, ToDiscard);
  // The wait ends with the first landing, so finding both cards in the list proves that they
  // landed in the same frame.
  battle.Await("a landing", [&] { return !arrivals.at[ToDiscard].empty(); });
  EXPECT_THAT(arrivals.at[ToDiscard], ElementsAre(cards[1], cards[0]));
}

// The card leaves the hand while the pointer still holds it. The release that follows must not
// count as a play, so all 3 energy remain.
TEST(Moves, AHeldCardThatIsDiscardedCannotBePlayedBeforeItsFlight) {
  Battle battle({kGuard});
  const ItemPtr guard = battle.InHand(kGuard);
  battle.hands.Lift(guard);
  Move(battle, {guard}, UnitType::HandCard, ToDiscard);
  battle.Release();
  battle.Settle();
  EXPECT_EQ(battle.Energy(), 3);
  EXPECT_THAT(battle.piles.discardCards, ElementsAre(guard));
}

TEST(Moves, AnExchangedHandIsMatchedByCard) {
  Battle battle({kStrike});
  const ItemPtr strike = battle.InHand(kStrike);
  const UIFightItem* widget = battle.panel.hand.WidgetOf(strike);
  // The hand first grows to eight cards with the strike last, then shrinks to two. Its place
  // changes from 7 to 1, but the widget must stay with the card rather than with the place.
  for (const int others : {7, 1}) {
    ItemList hand;
    for (int i = 0; i < others; ++i) hand.push_back(NewCard(kDear));
    hand.push_back(strike);
    battle.piles.ChangeCard(hand, ToHand);
    battle.screen.RefreshHandCards();
    EXPECT_EQ(BattleHands::Discrepancy(), "");
    EXPECT_EQ(battle.panel.hand.WidgetOf(strike), widget);
  }
}

TEST(Moves, TheCardSpeedIsReadAsTheBattleStartsAndHeardDuringIt) {
  Battle battle({});
  // The first battle has to be over before the preference changes, so that the new value can only
  // be picked up by the start of the next.
  EventManager::BattleEnd();
  battle.Step();
  Preferences().SetCardSpeedUp(true);
  battle.skirmish.Fight();
  EXPECT_EQ(battle.panel.flights.TimeScale(), 0.65f);
  // This event alone must change the running battle; no new one is started.
  EventManager::CardSpeedSelected(false);
  EXPECT_EQ(battle.panel.flights.TimeScale(), 0.9f);
}

}  // namespace
}  // namespace tavrin
