/*
 * Plays cards that put a question to the player and checks what each answer does to the piles, the
 * widgets and the flights between them. A typical test plays a card, waits until the question is
 * up, picks and confirms through battle.hands, then settles and counts cards. Tests under
 * Answering run twice, once by mouse and once by touch. The rest cover layout, queued questions
 * and choices made automatically.
 */
#include <gmock/gmock.h>

#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/block_badge.h"
#include "battle_screen/hud/hero_hud.h"
#include "battle_screen/practice_battle.h"
#include "battle_screen/prompts/ui_fight_choose.h"
#include "core/events/event_manager.h"
#include "engine/ui/text.h"
#include "widgets/cards/card_face.h"

namespace tavrin {
namespace {

using namespace practice;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The pointer is followed unchecked, so call this only once a card question is up, as after
// PlayAndAwaitQuestion.
UIFightChoose& Chooser(const Battle& battle) { return *battle.screen.Questions().Chooser(); }

// The parameter is true for touch. Each test copies it to battle.touch after construction, so the
// battle's opening runs the same way in both.
class Answering : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(With, Answering, testing::Bool(),
                         [](const auto& info) { return info.param ? "Finger" : "Mouse"; });

// The row goes strike, then strike and dear, then armour and dear, then dear alone, and finally
// dear and guard. Confirming works only at two cards.
TEST_P(Answering, HandCardsArePickedIntoARowSwappedAndConfirmed) {
  Battle battle({kDiscardTwo, kStrike, kDear, kArmour, kGuard});
  battle.touch = GetParam();
  // Taken before anything moves, because InHand searches the hand alone and these cards are about
  // to leave it.
  const ItemPtr played = battle.InHand(kDiscardTwo), dear = battle.InHand(kDear),
                guard = battle.InHand(kGuard);
  battle.PlayAndAwaitQuestion(kDiscardTwo);
  EXPECT_EQ(battle.FindNode("Chooser/Title")->Get<Text>()->GetText(), "Choose 2 cards");

  battle.hands.Pick(battle.InHand(kStrike));
  battle.hands.Confirm();
  ASSERT_TRUE(BattleHands::IsAsking()) << "one card is not enough";
  battle.hands.Pick(dear);
  battle.hands.Pick(battle.InHand(kArmour));  // Takes the place of the strike.
  battle.hands.Pick(battle.InHand(kArmour));  // And goes back.
  EXPECT_FALSE(Chooser(battle).CanConfirm());
  battle.hands.Pick(guard);
  battle.hands.Confirm();

  battle.Settle();
  EXPECT_THAT(battle.piles.discardCards, UnorderedElementsAre(played, dear, guard));
  // The strike was picked and then pushed out of the row, so playing it shows that it returned to
  // the hand fully usable.
  battle.PlayAndSettle(kStrike, &battle.Foe());
}

TEST_P(Answering, AnOfferIsTakenWithOneClickWhateverItsDestination) {
  Battle battle({kDiscover});
  battle.touch = GetParam();
  battle.PlayAndAwaitQuestion(kDiscover);
  ASSERT_EQ(Chooser(battle).Row().size(), 3);
  // The last of the three offers, so taking whichever comes first would not pass unnoticed.
  const ItemPtr offered = Chooser(battle).Row()[2]->item;
  battle.hands.Pick(offered);
  battle.Settle();
  // Compared by ID because the skill puts a copy into the draw pile. The guards already there are
  // of the Defense type, while the offers are Skill cards, so the single match is the card just
  // taken.
  EXPECT_EQ(battle.piles.GetCardsByID(UnitType::LibraryCard, offered->ID).size(), 1);
}

// Covers both ways a row is filled: kDiscover lays out its offers at once, while kDiscardTwo
// starts empty and needs a pick first.
TEST(Chooser, EveryCardOfARowReadsUnderThePointerHoweverDenseItsText) {
  constexpr float kReadable = 24;
  for (const Card asking : {kDiscover, kDiscardTwo}) {
    SCOPED_TRACE(asking == kDiscover ? "offered" : "picked");
    Battle battle({asking, kStrike, kGuard});
    battle.PlayAndAwaitQuestion(asking);
    if (asking == kDiscardTwo) battle.hands.Pick(battle.InHand(kStrike));
    // Lets the cards come to rest before the pointer is placed on one.
    battle.Run(1);
    UIFightItem& card = *Chooser(battle).Row().front();
    battle.Hover(card.GetNode());
    battle.Run(1);
    const Transform place = card.Face().DescText().GetNode().ToGlobal();
    // The determinant is a scale of area, so its square root gives the scale of length: drawn at
    // 1.5 times both ways, it is 2.25 and the root 1.5. Multiplying the smallest type allowed by
    // this gives its size on the screen in the worst case.
    EXPECT_GE(CardFace::kSmallestText * std::sqrt(place.Determinant()), kReadable);
    battle.Leave();
    if (asking == kDiscardTwo) {
      // Picking a card that lies in the row sends it back to the hand, with the same widget, so
      // `card` can still be read afterwards.
      battle.hands.Pick(card.item);
      EXPECT_EQ(card.largeScale, UIFightItem::kReadingScale) << "back in the hand it grows as before";
    }
  }
}

TEST(Chooser, KeepsTheCardThatAsksThePickedCardsAndTheConfirmButtonInSightOfEveryShape) {
  // The height stays the same while the width changes, giving 16:9, 4:3 and 20:9. The narrow one
  // leaves the least room side by side.
  for (const Resolution size : {Resolution{1920, 1080}, Resolution{1440, 1080}, Resolution{2400, 1080}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    Battle battle({kDiscardTwo, kStrike, kDear, kArmour, kGuard});
    Service<Window>().SetResolution(size, false);
    battle.Run(1);
    const ItemPtr asking = battle.InHand(kDiscardTwo);
    battle.PlayAndAwaitQuestion(kDiscardTwo);
    battle.hands.Pick(battle.InHand(kStrike));
    battle.Run(1);

    const Rect banner = battle.FindNode("Chooser/Banner")->GlobalRect();
    const Rect button = battle.FindNode("Chooser/Confirm")->GlobalRect();
    const Rect played = battle.panel.played.GetPlayedCard(asking)->GetNode().GlobalRect();
    EXPECT_FALSE(played.Overlaps(banner));
    EXPECT_FALSE(played.Overlaps(button));
    for (const UIFightItem* picked : Chooser(battle).Row()) {
      EXPECT_FALSE(played.Overlaps(picked->GetNode().GlobalRect()));
      EXPECT_FALSE(button.Overlaps(picked->GetNode().GlobalRect()));
    }
    // Each card left in the hand is tried in turn, since those in the middle and at the ends grow
    // into different parts of the screen.
    for (UIFightItem* held : battle.panel.hand.Cards()) {
      battle.Hover(held->GetNode());
      battle.Run(1);
      // Makes sure the card has finished growing. Measured too early, it would be smaller and
      // could pass the checks below wrongly.
      ASSERT_FLOAT_EQ(held->GetNode().scale.x, UIFightItem::kChoiceHoverScale);
      const Rect grown = held->GetNode().GlobalRect();
      EXPECT_FALSE(grown.Overlaps(button)) << "a card under the pointer hides the button";
      for (const UIFightItem* picked : Chooser(battle).Row()) {
        EXPECT_FALSE(grown.Overlaps(picked->GetNode().GlobalRect()))
            << "a card under the pointer hides a picked one";
      }
      // The y axis points upwards, so min.y is the lower edge of the card and 0 the bottom of the
      // screen.
      EXPECT_GE(grown.min.y, 0) << "a card under the pointer sinks under the edge";
      battle.Leave();
    }
    battle.hands.Pick(battle.InHand(kGuard));
    battle.hands.Confirm();
    battle.Settle();
  }
}

// Accepting gives 5 block and destroys the card, so the discard pile stays empty. Declining gives
// no block and discards it.
TEST_P(Answering, AnOptionIsTakenOrDeclined) {
  for (const bool yes : {true, false}) {
    Battle battle({kGamble});
    battle.touch = GetParam();
    battle.PlayAndAwaitQuestion(kGamble);
    EXPECT_FALSE(battle.hands.Play(battle.InHand(kGuard))) << "the hand waits for the answer";
    battle.hands.AnswerPrompt(yes);
    battle.Settle();
    EXPECT_EQ(battle.panel.hud.block.Shown(), yes ? 5 : 0);
    EXPECT_EQ(battle.piles.discardCards.size(), yes ? 0 : 1);
  }
}

// Five cards less the one played leave 4. Fetching one makes 5 and fetching two makes 6, with only
// the played card discarded. Burying one leaves 4 in hand and 2 discarded. The burner stops at 5,
// and the refused pick does not land in the discard pile.
TEST_P(Answering, PicksFromTheDrawPileFlyToWhereTheyWent) {
  // The burner's hand holds five, so one of his two picks is refused.
  const std::tuple<int, Card, int, int> cases[] = {{kKnight, kFetch, 5, 1},
                                                   {kKnight, kBury, 4, 2},
                                                   {kKnight, kFetchTwo, 6, 1},
                                                   {kBurner, kFetchTwo, 5, 1}};
  for (const auto& [hero, card, inHand, discarded] : cases) {
    SCOPED_TRACE(testing::Message() << hero << " plays " << card);
    Battle battle({card}, {kWall}, hero);
    battle.touch = GetParam();
    battle.PlayAndAwaitQuestion(card);
    // Time stands still while the draw pile is open for choosing.
    EXPECT_EQ(Time::Scale(), 0);
    // Checked after every frame, so a card that joins the fan briefly and is then taken away fails
    // the test even if the final count is right.
    battle.afterFrame = [&] { ASSERT_LE(std::ssize(battle.panel.hand.Cards()), inHand); };
    // Made after the opening hand was dealt, so only cards moved by the answer are counted, along
    // with the played card's own way to the discard pile.
    Arrivals arrivals;
    battle.hands.Answer();
    battle.Settle();
    EXPECT_EQ(battle.piles.handCards.size(), inHand);
    EXPECT_EQ(arrivals.at[AttributeType::ToHand].size(), inHand - 4);
    EXPECT_EQ(arrivals.at[AttributeType::ToDiscard].size(), discarded);
  }
}

TEST(Chooser, TakesOnlyCandidates) {
  Battle battle({kDiscardAttack, kStrike, kStrike});
  battle.PlayAndAwaitQuestion(kDiscardAttack);
  // The skill asks for Attack cards and a guard is of the Defense type, so the pick must leave the
  // row empty.
  battle.hands.Pick(battle.InHand(kGuard));
  EXPECT_TRUE(Chooser(battle).Row().empty());

  battle.screen.AutoChooseUI();
  battle.screen.AutoChooseUI();  // A second call in the frame finds nothing left to answer.
  battle.Settle();
  EXPECT_EQ(battle.piles.GetCardsByID(UnitType::DiscardCard, kStrike).size(), 1);
  // One strike and the played card; a second automatic choice that took effect would add another.
  EXPECT_EQ(battle.piles.discardCards.size(), 2);
}

TEST(Chooser, FliesTheCardsThatReallyMoved) {
  // After the play, the strike and three guards are left. Keeping the strike sends the 3 guards
  // off, while marking it moves nothing. The played card adds one arrival in both cases.
  for (const auto& [card, flights] : {std::pair{kKeepOne, 3}, {kMarkOne, 0}}) {
    Battle battle({card, kStrike});
    // The widget is held from before the question, so the last check shows that the kept card
    // still uses the same one and was not rebuilt.
    const Ref<UIFightItem> kept = battle.panel.hand.WidgetOf(battle.InHand(kStrike));
    Arrivals arrivals;
    battle.PlayAndAwaitQuestion(card);
    battle.hands.Pick(battle.InHand(kStrike));
    battle.hands.Confirm();
    battle.Settle();
    EXPECT_EQ(arrivals.at[AttributeType::ToDiscard].size(), flights + 1) << "and the played card";
    EXPECT_TRUE(kept && battle.panel.hand.Holds(*kept));
  }
}

TEST(Chooser, ACardThatWaitsToBePlayedFliesWithThoseNotKept) {
  Battle battle({kGuard, kKeepOne, kStrike, kDear});
  const ItemPtr strike = battle.InHand(kStrike);
  Arrivals arrivals;
  // Held up until both cards have been let go.
  battle.screen.ChangeMoveCount(1);
  // Play is called directly because no question can appear while the move count is raised;
  // PlayAndAwaitQuestion would wait in vain.
  battle.hands.Play(battle.InHand(kKeepOne));
  ASSERT_TRUE(battle.hands.Play(strike, &battle.Foe()));
  battle.screen.ChangeMoveCount(-1);
  battle.Await("the choice", BattleHands::IsAsking);
  battle.hands.Pick(battle.InHand(kDear));
  battle.hands.Confirm();
  battle.Settle();
  EXPECT_THAT(battle.piles.discardCards, testing::Contains(strike));
  // Requires the same cards on both sides, so each discarded card, the waiting strike included,
  // has arrived exactly once.
  EXPECT_THAT(arrivals.at[AttributeType::ToDiscard],
              testing::UnorderedElementsAreArray(battle.piles.discardCards));
}

TEST(Chooser, TwoChoicesAtOnceAreAskedInTurn) {
  Battle battle({kTwoChoices});
  battle.PlayAndAwaitQuestion(kTwoChoices);
  battle.hands.Answer();
  battle.Await("the second choice", BattleHands::IsAsking);
  // Four cards are left after the play and the first answer destroys one, so 3 candidates prove
  // that this is the second question. The second answer leaves 2.
  EXPECT_EQ(Chooser(battle).Candidates().size(), 3);
  battle.hands.Answer();
  battle.Settle();
  EXPECT_EQ(battle.piles.handCards.size(), 2);
}

TEST(Chooser, APileWithoutAWindowIsChosenFromAutomatically) {
  Battle battle({kArmour, kArmour, kUnequip});
  battle.PlayAndSettle(kArmour);
  battle.PlayAndSettle(kArmour);
  // PlayAndSettle gets through without an answer, which shows that no question was left open. One
  // of the two armours is gone afterwards.
  battle.PlayAndSettle(kUnequip);
  EXPECT_EQ(battle.piles.equippedCards.size(), 1);
}

TEST(Prompts, QueueUpAndGoWithTheBattle) {
  Battle battle({kGamble});
  Status keepsTheCard;
  keepsTheCard.SetAttribute(AttributeType::TempCard, kGamble);
  std::vector<bool> answers;
  // The connection is kept in a variable so that it lasts for the whole test, and `answers` is
  // declared before it so that the list outlives it.
  const Connection recorder = EventManager::OnCardOptionsChosenEvent().Connect(
      [&](const ItemPtr&, const Status&, Unit*, bool yes) { answers.push_back(yes); });
  // Four prompts are raised, two are answered, and the end of the battle has to drop the other
  // two.
  for (int i = 0; i < 4; ++i) EventManager::CardOptions(battle.InHand(kGamble), keepsTheCard, nullptr);

  battle.hands.AnswerPrompt(false);
  battle.hands.AnswerPrompt(true);
  ASSERT_TRUE(BattleHands::IsAsking());
  EventManager::BattleEnd();
  EXPECT_FALSE(BattleHands::IsAsking());

  // A second fight runs to its first move. Were a prompt left over, it would show up here or add a
  // third answer to the list.
  battle.Step();
  battle.skirmish.Fight();
  battle.Settle();
  EXPECT_THAT(answers, ElementsAre(false, true));
}

}  // namespace
}  // namespace tavrin
