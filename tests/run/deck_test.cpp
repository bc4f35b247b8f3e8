/*
 * Raises event codes against a small deck and checks the cards, coins, choices and endings that
 * follow. A line of codes goes in through Raise, Pick answers the screen it opens, and Wait or
 * Settle lets delayed results arrive before the deck is compared. A plain run starts with three
 * kStrike, one kGuard and 100 coins, which the expected numbers build on.
 */
#include <set>

#include "core/model/item_db.h"
#include "run/deck/card_draws.h"
#include "small_world.h"

namespace tavrin::small_world {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Edits : public Test {
 protected:
  void SetUp() override { Begin(); }
};
using Rewards = Test;
using CardLists = Test;

std::vector<int> RaritiesOf(const ItemList& cards) {
  std::vector<int> rarities;
  for (const ItemPtr& card : cards) rarities.push_back(static_cast<int>(card->cardRareType));
  return rarities;
}

TEST(EditCodes, ChangeTheDeckAndThenLetTheRunGoOn) {
  struct Case {
    const char* commands;
    int picks;  // -1 where no screen may open.
    int cards;
    int coins;
    std::optional<ResultEvent> followUp;
  };
  using enum ResultEvent;
  // Cards and coins are totals after the codes and picks. "Item 5 2, Event CopyCard 5" makes 4 + 2
  // = 6 cards, of which the two with ID 5 cannot be chosen; the other four are fewer than asked
  // for, so all are copied without a screen, giving 10. In the halving case 100 - 91 leaves 9, of
  // which 5 stay. Doubling the event's coins twice gives 100 + 20 + 20 = 140: the second doubling
  // adds nothing.
  const Case cases[] = {
      {"Event RemoveCard 2", 2, 2, 100, ChoosePath},
      {"Event RemoveAnyCountCard", 1, 3, 100, ChoosePath},
      {"Event CopyCard 1", 1, 5, 100, ChoosePath},
      {"Item 5 2, Event CopyCard 5", -1, 10, 100, ChoosePath},
      {"Event LargeCopy 1", 1, 7, 100, ChoosePath},
      {"Event ChooseInFortyCards 2", 2, 6, 100, ChoosePath},
      {"Event BlackHole 1", 1, 3, 100, CaveEnd},
      {"Event SwordInStone 2", 2, 2, 100, SwordDialogTwo},
      {"Event CoinDouble", -1, 4, 200, ChoosePath},
      {"Event CopyAllCard", -1, 8, 100, {}},
      {"Event RemoveRandomCard 3", -1, 1, 100, {}},
      {"Event DeleteSelectCard 1", -1, 1, 100, {}},
      {"Event RemoveAllDefenseCards", -1, 3, 100, {}},
      {"Event RewardRarelyCard 3, Event RewardRandomShopCard 9", -1, 10, 100, {}},
      {"Item 1 -1, Item 0 -91, Event RemoveHalfCoin", -1, 4, 5, {}},
      {"Event QuestionEventCoin 20, Event EventCoinDouble, Event EventCoinDouble", -1, 4, 140, {}},
      // A hero who survives the loss of all that he can give still gets his answer.
      {"Item 5 1, Event RemoveCard 9", -1, 1, 100, ChoosePath},
      {"Item 5 1, Event BlackHole 4", -1, 1, 100, CaveEnd},
      {"Item 5 1, Event SwordInStone 4", -1, 1, 100, SwordDialogFour},
      // Nothing to choose from.
      {"Item 5 1, Event DeleteSelectCard 1, Event DeleteSelectCard 2, Event WishCard 2", -1, 1, 100,
       ChoosePath},
      {"Item 5 1, Event DeleteSelectCard 1, Event DeleteSelectCard 2, Event SwordInStone 1", -1, 1, 100,
       ChoosePath},
      {"Event RewardCard 0", -1, 4, 100, ChoosePath}};

  for (const Case& test : cases) {
    SCOPED_TRACE(test.commands);
    RunScenario game(Plain());
    game.Begin();
    game.Raise(test.commands);
    ASSERT_EQ(game.Screens().choice.has_value(), test.picks >= 0);
    if (test.picks >= 0) game.Pick(test.picks);
    game.Wait(3);

    EXPECT_FALSE(game.HasEnded());
    EXPECT_EQ(game.CardCount(), test.cards);
    EXPECT_EQ(game.Deck().GetCoinCount(), test.coins);
    const std::vector<ResultEvent>& raised = game.Screens().results;
    // A follow-up must be raised exactly once. Without one, ChoosePath is counted instead and must
    // not be raised at all.
    EXPECT_EQ(std::ranges::count(raised, test.followUp.value_or(ChoosePath)), test.followUp ? 1 : 0);
  }
}

TEST(DeckDeath, EndsTheRunHoweverTheLastCardWent) {
  // The first four codes ask for at least as many cards as the deck holds, so everything goes
  // without a pick. Others ask for a path once the deck is empty; one ending and a level index of
  // 0 show that the dead hero does not walk on.
  for (const char* commands :
       {"Event RemoveCard 4", "Event BlackHole 9", "Event TransferCard 4", "Event RemoveRandomCard 4",
        "Event RemoveAllAttackCards, Event RemoveAllDefenseCards, Event ChoosePath",
        "Event RemoveAllAttackCards, Event RemoveAllDefenseCards, Event MoveToChoosePath",
        "Item 5 1, Event DeleteSelectCard 1, Event DeleteSelectCard 2, Event ChooseCardAndRestart 1"}) {
    SCOPED_TRACE(commands);
    RunScenario game(Plain());
    game.Begin();
    game.Raise(commands);
    game.Wait(3);
    EXPECT_THAT(game.Screens().endings, SizeIs(1));
    EXPECT_EQ(game.CurrentRun().gameOverState, GameOverState::Fail);
    EXPECT_EQ(game.Chapter().levelIndex, 0);
  }
}

TEST_F(Edits, QuittingDoesNotEscapeADeckDeath) {
  Raise("Event RemoveCard 4");
  // Much shorter than the three seconds given to an ending above; the failure must be on record by
  // then.
  Wait(0.5f);
  Restart();
  EXPECT_EQ(CurrentRun().gameOverState, GameOverState::Fail);
}

TEST_F(Edits, AChoiceAsksForNoMoreThanItOffers) {
  Raise("Event Inherent 3");
  Pick(3);
  Raise("Event Inherent 2");
  // Three of the four cards are inherent by now, which leaves the guard as the one candidate, so
  // the count drops from 2 to 1.
  EXPECT_THAT(IDsOf(Screens().choice->cards), ElementsAre(kGuard));
  EXPECT_EQ(Screens().choice->count, 1);
}

TEST_F(Edits, InherentCardsStaySoWhenCopiedAndReloaded) {
  Raise("Event Inherent 1");
  Pick(1);
  Raise("Event CopyCard 1");
  Pick(1);
  Restart();
  std::vector<bool> inherent;
  for (const ItemPtr& card : Deck().GetBackpackCards()) inherent.push_back(card->inherent);
  // The first card was marked and then copied; the copy joins at the end with its mark, and both
  // marks come back after the restart.
  EXPECT_THAT(inherent, ElementsAre(true, false, false, false, true));
}

TEST_F(Edits, ReplacingByTypeKeepsCategoriesAndCurses) {
  Raise("Item 212 1, Event ReplaceAllCardByType");
  const ItemList cards = Deck().GetBackpackCards();
  // The added card was last in the deck and is now first: it stays while the four ahead of it go,
  // and their replacements join behind.
  EXPECT_EQ(cards[0]->ID, kDoom);
  EXPECT_THAT(Deck().GetItemsByAbilityType(cards, CardAbilityType::Attack), SizeIs(3));
  EXPECT_THAT(Deck().GetItemsByAbilityType(cards, CardAbilityType::Defense), SizeIs(1));
  EXPECT_EQ(Deck().GetItemCount(kStrike) + Deck().GetItemCount(kGuard), 0);
}

// Whatever the deck becomes at random, the player is shown: every new card flies in, and only those.
TEST_F(Edits, TheCardsThatReplaceTheDeckAreShown) {
  for (const char* replace : {"Event ReplaceAllCard", "Event ReplaceAllCardByType"}) {
    SCOPED_TRACE(replace);
    Screens().gained.clear();
    // Keeping the old list lets new cards be told by identity, so a replacement that shares an old
    // card's ID still counts as new.
    const ItemList before = Deck().GetBackpackCards();
    Raise(replace);
    ItemList joined;
    for (const ItemPtr& card : Deck().GetBackpackCards()) {
      if (std::ranges::find(before, card) == before.end()) joined.push_back(card);
    }
    ASSERT_THAT(Screens().gained, SizeIs(1));
    EXPECT_EQ(Screens().gained[0], joined);
    EXPECT_FALSE(joined.empty());
  }
}

TEST_F(Edits, AWishLosesEachCardOrDoublesIt) {
  Raise("Item 6 40, Event DeleteSelectCard 1, Event DeleteSelectCard 2, Event WishCard 40");
  const ItemList wished = Screens().choice->cards;
  // Marks the cards so that the last check means something: the doubled cards are new ones without
  // the mark, and none of the wished cards remains in the deck.
  Deck().InherentCard(wished);
  Pick(40);
  EXPECT_EQ(CardCount() % 2, 0);
  // Each of the 40 cards ends as 0 or 2, so the total is even. At even odds the mean is 40 and the
  // standard deviation about 6.3, which puts the bound of 24 nearly four deviations away.
  EXPECT_NEAR(CardCount(), 40, 24);
  for (const ItemPtr& card : wished) EXPECT_EQ(Deck().GetItemData(card), nullptr);
  for (const ItemPtr& card : Deck().GetBackpackCards()) EXPECT_FALSE(card->inherent);
}

TEST_F(Edits, CardsGrantedTogetherFlyTogether) {
  Raise("Item 1 2, Item 2 1");
  Wait(0.5f);
  ASSERT_THAT(Screens().gained, SizeIs(1));
  EXPECT_THAT(IDsOf(Screens().gained[0]), ElementsAre(kStrike, kStrike, kGuard));
}

TEST_F(Rewards, ADraftReplacesTheDeckAndKillsOnlyIfNothingIsTaken) {
  for (const int picks : {1, 0}) {
    Begin(ArchiveType::Monster, {AttributeType::StartWith10Select});
    // Opening the draft must not count as a lost deck. One pick a pack then ends with 10 cards,
    // not 14, so the starting four are gone.
    EXPECT_FALSE(Deck().CheckDeath());
    for (int pack = 0; pack < 10; ++pack) Pick(picks);
    Settle();
    EXPECT_EQ(CardCount(), 10 * picks);
    EXPECT_EQ(HasEnded(), picks == 0);
    Lose();
  }
}

TEST_F(Rewards, APackHasItsRaritiesAndEveryCategoryWithoutRepeats) {
  Begin();
  for (int i = 0; i < 20; ++i) {
    const ItemList pack = GetRewardCards(3, 2, 1);
    EXPECT_THAT(RaritiesOf(pack), ElementsAre(0, 0, 0, 1, 1, 2));
    std::set<int> IDs;
    std::set<CardAbilityType> categories;
    for (const ItemPtr& card : pack) {
      IDs.insert(card->ID);
      categories.insert(card->cardAbilityType);
      EXPECT_FALSE(card->cannotRandom);
    }
    EXPECT_THAT(IDs, SizeIs(6));
    EXPECT_THAT(categories, SizeIs(4));
  }
}

TEST_F(Rewards, ModifiersShapePacksAndCoins) {
  using enum AttributeType;
  Begin(ArchiveType::Monster,
        {NoNormalCards, UnableGetDefCards, UnableGetSkillCards, UnableGetArmCards, MoreGoldAndShop});
  Enter(LevelType::EliteMonster);
  Win();
  const ItemList pack = Screens().choice->cards;
  EXPECT_THAT(RaritiesOf(pack), ElementsAre(1, 1, 1, 1, 2, 2));
  EXPECT_THAT(Deck().GetItemsByAbilityType(pack, CardAbilityType::Attack), SizeIs(6));
  EXPECT_EQ(Coins(), 145);
}

TEST(TalentCards, AreThinnedOutLessAsTheDifficultyRises) {
  const auto shareOfTalents = [](int hardLevel) {
    // With only cards 1 and 7 unlocked and three categories barred, a draw has two candidates, one
    // of them the talent.
    RunScenario game(With({{"tables/ItemDB/talent.json", R"([{"ID": 7, "filter": "天赋"}])"},
                           {"tables/AchieveDB/cards.json", R"({"unlockItemIDs": [1, 7]})"}}));
    game.Begin(ArchiveType::Monster, {AttributeType::UnableGetDefCards, AttributeType::UnableGetSkillCards,
                                      AttributeType::UnableGetArmCards});
    game.CurrentRun().hardLevel = hardLevel;
    int talents = 0;
    for (int i = 0; i < 1000; ++i) talents += GetRewardCards(1, 0, 0).at(0)->ID == 7;
    return talents / 1000.0;
  };
  // At level 0 a drawn talent stays with a chance of 0.21 and is otherwise drawn again once, so
  // its share is 0.5 * (0.21 + 0.395) = 0.3025. At level 8 it keeps its full half. Over 1000 draws
  // the standard deviation is below 0.016, so 0.05 allows for chance yet keeps the two levels
  // apart.
  EXPECT_NEAR(shareOfTalents(0), 0.5 * (0.21 + 0.79 * 0.5), 0.05);
  EXPECT_NEAR(shareOfTalents(8), 0.5, 0.05);
}

TEST(EmptyPacks, ArePassedOver) {
  RunScenario game(With({{"tables/AchieveDB/cards.json", "{}"}}));
  game.Begin();
  // With nothing unlocked a pack has no cards to offer; the four steps must still lead through the
  // chapter.
  for (int step = 0; step < 4; ++step) game.FightOneStep();
  EXPECT_EQ(CurrentStage().Name(), "land2");
  EXPECT_EQ(game.CardCount(), 4);
}

TEST_F(CardLists, SortAndMerge) {
  const auto card = [](int ID, bool inherent = false) {
    const ItemPtr copy = FreshCopy(*ItemDB::LoadDB().GetItemByID(ID));
    copy->inherent = inherent;
    return copy;
  };
  const auto spell = [](const std::vector<ItemData>& entries) {
    std::string text;
    for (const ItemData& entry : entries)
      text += fmt::format("{}{}x{} ", entry.itemID, entry.inherent ? "*" : "", entry.count);
    return text;
  };
  constexpr int kRareAttack = 46;
  const ItemList mixed = {card(kGuard), card(kRareAttack), card(0), card(kDoom), card(kStrike)};
  // The card with ID 0 is dropped. Both flags on put attacks before the guard and the strike
  // before the rare attack; both off give the exact reverse.
  EXPECT_THAT(IDsOf(Deck().SortItems(mixed, true, true)), ElementsAre(kStrike, kRareAttack, kGuard, kDoom));
  EXPECT_THAT(IDsOf(Deck().SortItems(mixed, false, false)), ElementsAre(kDoom, kGuard, kRareAttack, kStrike));

  const ItemList copies = {card(1), card(1, true), card(2), card(2), card(1)};
  // The first merge joins equal cards wherever they stand, so the plain 1s become 1x2; the second
  // joins only neighbors, so they stay apart. The inherent 1 is kept separate in both.
  EXPECT_EQ(spell(Deck().GetMergeAllItemDatas(copies)), "1x2 1*x1 2x2 ");
  EXPECT_EQ(spell(Deck().GetMergeNeighborItemDatas(copies)), "1x1 1*x1 2x2 1x1 ");
  Begin();
  EXPECT_EQ(spell(Deck().GetHistoryItemDatas(Deck().GetBackPackDB())), "1x3 2x1 ");
}

}  // namespace
}  // namespace tavrin::small_world
