/*
 * Plays whole runs through fights, events and shops to each kind of ending, and checks score,
 * unlocks and history. Launch starts the game again over the save folder, so what is read after it
 * has been through the saves. Begin, Enter, Raise and Pick move a run along, while Lose or an
 * EventManager call ends it, and the screens record what the player was shown. Achievement rows
 * are read by their position in the table, counted from zero.
 */
#include "run/score/achieve_manager.h"
#include "run/shop/shop_manager.h"
#include "small_world.h"

namespace tavrin::small_world {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class Lifecycle : public Test {
 protected:
  void PlayToTheEnd() {
    FinishStep();
    while (!HasEnded()) FightOneStep();
  }
  static const Achieve& Row(int index) {
    return AchieveManager::GetInstance()->GetAchieveDB().achieves.at(index);
  }
};

TEST_F(Lifecycle, AWonRunIsScoredUnlocksAndJoinsTheHistory) {
  Begin(ArchiveType::Player);
  PlayToTheEnd();

  ASSERT_THAT(Screens().endings, SizeIs(1));
  EXPECT_EQ(Screens().endings[0].how, "GameFinish");
  // The 12 are rooms at one point each, boss rooms included: three fights and a boss in each of
  // three chapters. With 300 for the bosses and 1000 for the victory that makes 1312.
  EXPECT_EQ(Screens().endings[0].totalPoint, 12 + 3 * 100 + 1000) << "the last boss counts too";
  EXPECT_THAT(Screens().uploads, IsEmpty());
  EXPECT_FALSE(saves->Exists("Game86.vq"));
  Deck().ShowUnlockCards();
  EXPECT_THAT(IDsOf(Screens().unlocked), ElementsAre(kLockedCard));
  const int cards = CardCount();
  EXPECT_EQ(cards, 4 + 9 + 2 * 3) << "a pack for each fight; two and a boss card for all bosses but the last";

  Launch();
  const ArchiveList history = Archives().GetHistoryArchives();
  ASSERT_THAT(history, SizeIs(1));
  EXPECT_EQ(history[0]->gameOverState, GameOverState::Win);
  EXPECT_EQ(history[0]->scorePoint, 1312);
  EXPECT_EQ(history[0]->sceneDB->lastBossIndex, 3);
  EXPECT_EQ(Archives().GetSeed(*history[0]), 7);
  EXPECT_EQ(history[0]->backPackDB->backPacks.at(0).itemDatas.size(), cards + 1);
  EXPECT_EQ(Archives().GetMaxHardLevel(), 2);
  EXPECT_EQ(Archives().GetMaxDeathLevel(), 1);
  EXPECT_TRUE(Archives().HaveUnlockUnitID(kSecondHero));
  EXPECT_TRUE(AchieveManager::GetInstance()->IsCardUnlocked(kLockedCard));

  Begin(ArchiveType::Player);
  FinishStep();
  EXPECT_EQ(Coins(), 100 + 300) << "the gift for having reached the third boss";
}

// Every kind of run meets each kind of room in its first chapter and ends its own way in the second.
TEST_F(Lifecycle, EveryKindOfRunGoesThroughEveryRoomToItsEnding) {
  struct Case {
    ArchiveType kind;
    std::function<void()> end;
    GameOverState outcome;
    AchieveType winType;
    int score;
  };
  // Asks for far more cards than the deck holds, so all of them go and the run fails for want of a
  // deck.
  const auto lose = [this] {
    Raise("Event RemoveCard 99");
    Wait(3);
  };
  const auto killTheDeath = [this] {
    EventManager::KillDeath();
    Settle();
  };
  // The rooms chosen score one each, bosses 100, a victory 1000 and the Death 5000.
  const Case cases[] = {
      {ArchiveType::Player, [this] { PlayToTheEnd(); }, GameOverState::Win, AchieveType::GameFinish,
       12 + 3 * 100 + 1000},
      {ArchiveType::Monster, killTheDeath, GameOverState::Win, AchieveType::KillDeath, 5 + 100 + 1000 + 5000},
      {ArchiveType::Challenge, lose, GameOverState::Fail, AchieveType::GameFinish, 5 + 100}};
  // Five rooms are entered before a case's own end runs: a fight, an event, a shop, the boss and
  // one fight in the second chapter. The second case therefore scores 5 + 100 + 1000 + 5000 =
  // 6105, while the first goes on through all 12 rooms.
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.kind));
    // A new folder for each kind, so that the single history entry, the unlocks and the highest
    // levels owe nothing to the case before.
    saves = std::make_shared<MemoryFolder>();
    Launch();
    Begin(test.kind);
    ShopManager& shop = *ShopManager::GetInstance();
    FinishStep();
    FightOneStep();
    const int afterTheFight = Coins();

    EnterEvent(2);
    Raise("Event DeathShop, Event DeathShopWindow");
    const ItemPtr paidInCards = Screens().shelf.at(2);
    shop.Buy(paidInCards);
    Pick(2);
    EXPECT_EQ(DeckIDs().back(), paidInCards->ID);
    FinishStep();
    // The purchase was paid with two cards and cost no coins, so only the gift changes the sum.
    EXPECT_EQ(Coins(), afterTheFight + 5) << "the event's gift";

    Enter(LevelType::Shop);
    Raise("Event ShopWindow");
    const ItemPtr paidInCoins = Screens().shelf.at(2);
    shop.Buy(paidInCoins);
    EXPECT_EQ(Coins(), afterTheFight + 5 - paidInCoins->coin);
    EXPECT_EQ(DeckIDs().back(), paidInCoins->ID);
    WalkOn();
    FightOneStep();
    EXPECT_EQ(CurrentStage().Name(), "land2");
    EXPECT_EQ(CardCount(), 4 + 1 - 2 + 1 + 1 + 3) << "a pack, a purchase paid in cards, one in coins, a boss";

    FightOneStep();
    test.end();
    ASSERT_TRUE(HasEnded());
    EXPECT_THAT(Screens().endings, SizeIs(1));
    EXPECT_EQ(Screens().uploads.size(), test.kind == ArchiveType::Challenge ? 1 : 0);

    Launch();
    const ArchiveList history = Archives().GetHistoryArchives();
    ASSERT_THAT(history, SizeIs(1));
    EXPECT_EQ(history[0]->archiveType, test.kind);
    EXPECT_EQ(history[0]->gameOverState, test.outcome);
    EXPECT_EQ(history[0]->winType, test.winType);
    EXPECT_EQ(history[0]->scorePoint, test.score);
    EXPECT_TRUE(Archives().HaveUnlockUnitID(kSecondHero)) << "a goal of two victories";
    EXPECT_TRUE(AchieveManager::GetInstance()->IsCardUnlocked(kLockedCard));
    const bool isWon = test.outcome == GameOverState::Win;
    // Each way of winning opens its own next level: GameFinish raises the hard level to 2,
    // KillDeath the death level, and the lost challenge leaves both at 1.
    EXPECT_EQ(Archives().GetMaxHardLevel(), isWon && test.winType == AchieveType::GameFinish ? 2 : 1);
    EXPECT_EQ(Archives().GetMaxDeathLevel(), isWon && test.winType == AchieveType::KillDeath ? 2 : 1);
  }
}

TEST_F(Lifecycle, TheLastBossCountsWhicheverManagersHearTheBattleEndFirst) {
  // Must be set before Launch, which builds the game in the order asked for.
  battleManagersFirst = true;
  Launch();
  Begin(ArchiveType::Player);
  PlayToTheEnd();
  ASSERT_THAT(Screens().endings, SizeIs(1));
  EXPECT_EQ(Screens().endings[0].totalPoint, 12 + 3 * 100 + 1000);
}

TEST_F(Lifecycle, OnlyTheFirstEndingCounts) {
  Begin();
  // No room has been entered, so the score is bare: 1000 for the victory and 5000 for the Death.
  // The two later endings must leave the screen, the outcome and the levels as the first one set
  // them.
  EventManager::KillDeath();
  EventManager::GameOver();
  EventManager::GameFinish();

  EXPECT_THAT(Screens().endings, SizeIs(1));
  EXPECT_EQ(CurrentRun().winType, AchieveType::KillDeath);
  EXPECT_EQ(CurrentRun().scorePoint, 6000);
  EXPECT_THAT(Archives().GetArchiveDB().gameOverStates, ElementsAre(GameOverState::Win));
  EXPECT_EQ(Archives().GetMaxDeathLevel(), 2);
  EXPECT_EQ(Archives().GetMaxHardLevel(), 1);
}

TEST_F(Lifecycle, ALevelOpensOnlyFromTheHighestAndWithoutModifiers) {
  struct Case {
    int chosen, highest;
    std::vector<AttributeType> modifiers;
    int opened;
  };
  // A level opens when the chosen one is the highest so far: 2 of 2 opens 3, while 1 of 2 opens
  // nothing. 3 of 3 stays at 3, and a modifier keeps 2 of 2 from opening any.
  for (const Case& test : std::vector<Case>{
           {2, 2, {}, 3}, {1, 2, {}, 2}, {3, 3, {}, 3}, {2, 2, {AttributeType::ShopDiscount}, 2}}) {
    Archives().SetHardLevel(test.chosen);
    Archives().SetMaxHardLevel(test.highest);
    Begin(ArchiveType::Monster, test.modifiers);
    EventManager::GameFinish();
    EXPECT_EQ(Archives().GetMaxHardLevel(), test.opened) << test.chosen << " of " << test.highest;
    GoToMenu();
  }
}

TEST_F(Lifecycle, AnAbandonedChallengeIsUploadedAndUnlocksNothing) {
  Begin(ArchiveType::Challenge);
  FightOneStep();
  FightOneStep();
  // The run is given up after a new launch, so it is the saved one that gets uploaded. The second
  // removal finds no run left and must add neither an upload nor a failure.
  Launch();
  Archives().RemoveCurrentArchive();
  Archives().RemoveCurrentArchive();

  EXPECT_THAT(Screens().uploads, ElementsAre(Pair(2, "20260101")));
  EXPECT_THAT(Screens().endings, IsEmpty());
  EXPECT_EQ(Archives().GetGameOverStateCount(GameOverState::Fail), 1);
  EXPECT_FALSE(Archives().HaveUnlockUnitID(kSecondHero));
}

TEST_F(Lifecycle, AnEndlessRunLoopsOnANewMapWithItsOwnModifiers) {
  Begin(ArchiveType::Monster, {AttributeType::EndlessMode, AttributeType::MoreElite});
  while (CurrentRun().endlessIndex == 0) FightOneStep();

  EXPECT_EQ(CurrentStage().Name(), "land1");
  EXPECT_EQ(CardCount(), 4 + 9 + 3 * 3) << "the last boss pays too";
  EXPECT_NE(Archives().GetCurrentSeed(), 7);
  EXPECT_EQ(Map().GetSceneDB().lastBossIndex, 3);
  // Going round is no ending, so no outcome is on record, although the map and its seed are new.
  EXPECT_THAT(Archives().GetArchiveDB().gameOverStates, IsEmpty());
  for (const Scene& chapter : Map().GetSceneDB().scenes) EXPECT_GE(chapter.eliteMonsterCount, 3);

  const int cards = CardCount();
  FightOneStep();
  EXPECT_EQ(CardCount(), cards) << "each loop takes a pack away";

  // From index 1, two calls in a row may advance the loop only once, to 2.
  EventManager::KillDeath();
  EventManager::KillDeath();
  Settle();
  EXPECT_EQ(CurrentRun().endlessIndex, 2);
}

TEST_F(Lifecycle, CardsAndCoinsArePassedOnButNotToAChallenge) {
  for (const ArchiveType heir : {ArchiveType::Challenge, ArchiveType::Monster}) {
    Begin();
    Raise("Event TransferCoin, Event TransferCard 1");
    Pick(1);
    EXPECT_EQ(Coins(), 0);
    Lose();

    Begin(heir, {AttributeType::StartWithDoom});
    // The starting four, four kDoom from the modifier and, for the monster run alone, the strike
    // handed on, which joins last. That run's 200 coins are its own 100 and the 100 passed on.
    std::vector<int> expected = {kStrike, kStrike, kStrike, kGuard, kDoom, kDoom, kDoom, kDoom};
    if (heir == ArchiveType::Monster) expected.push_back(kStrike);
    EXPECT_EQ(DeckIDs(), expected);
    EXPECT_EQ(Coins(), heir == ArchiveType::Monster ? 200 : 100);
    Lose();
  }
}

TEST_F(Lifecycle, TheListKeepsTwentyRunsAndEveryOutcome) {
  for (int i = 0; i < 22; ++i) {
    Begin();
    // Wins fall on i = 0, 1, 3, 4 and 5, losses on the other 17. IDs run from 1 to 22, and the two
    // oldest, both wins, leave the list: it keeps 3 to 22 with three wins, while the count of
    // outcomes still has five. The longest streak is i = 3 to 5, hence 3.
    if (i == 2 || i > 5) {
      EventManager::GameOver();
    } else {
      EventManager::GameFinish();
    }
    GoToMenu();
  }
  const ArchiveList history = Archives().GetHistoryArchives();
  ASSERT_THAT(history, SizeIs(20));
  EXPECT_EQ(history.front()->ID, 22);
  EXPECT_EQ(history.back()->ID, 3);
  EXPECT_THAT(Archives().GetArchivesByState(GameOverState::Win), SizeIs(3));
  EXPECT_EQ(Archives().GetGameOverStateCount(GameOverState::Win), 5);
  EXPECT_EQ(Archives().GetContinuousCount(), 3);
  // The closing underscore matters: without it the text would match runs 20 to 22 as well.
  EXPECT_THAT(saves->files["SaveKey.vq"], testing::Not(testing::HasSubstr("TAVRIN_Archive2_")));
}

TEST_F(Lifecycle, AchievementsUnlockAtOnceAndGoalsWhenARunEnds) {
  Begin();
  FightOneStep();
  Lose();
  EXPECT_EQ(Row(0).conditions[0].value, 0) << "an achievement's counter ends with the run";
  EXPECT_EQ(Row(3).conditions[0].value, 1) << "a goal's adds up";

  Begin();
  FightOneStep();
  FightOneStep();
  EXPECT_TRUE(Row(0).unLock);
  EXPECT_TRUE(Row(1).unLock) << "one achievement feeds the next";
  // Row 0 is already open here, but the card waits for the goal, which is settled when the run
  // ends.
  EXPECT_THAT(AchieveManager::GetInstance()->GetLockItemIDs(), ElementsAre(kLockedCard));
  Lose();
  EXPECT_THAT(AchieveManager::GetInstance()->GetLockItemIDs(), IsEmpty());
}

TEST_F(Lifecycle, ARunWithModifiersFeedsOnlyItsTime) {
  Begin(ArchiveType::Monster, {AttributeType::ShopDiscount});
  // The same two fights open row 0 in a run without modifiers; here they leave its counter at 0.
  FightOneStep();
  FightOneStep();
  EXPECT_EQ(Row(0).conditions[0].value, 0);
  EXPECT_GT(AchieveManager::GetInstance()->GetValueByAchieveType(AchieveType::GameVictoryTime), 0);
  Lose();
  EXPECT_FALSE(Row(3).unLock);
}

TEST_F(Lifecycle, KillsCountOnlyForTheirUnit) {
  Begin();
  EnterEvent(3);
  Raise("Dialog 3 Finish, Room 1, Event BattleStart");
  Win();
  EXPECT_EQ(Row(2).conditions[2].value, 1);
}

TEST(AchievementFeeds, FollowTurnsMovesAndTheKindOfRoom) {
  // The order matters: each name becomes one condition of a single row, and the check pairs them
  // by index. Player holds the hero's ID rather than a count, and the boss counters stay at 0
  // because the room is an elite one.
  const std::pair<const char*, int> expected[] = {{"Player", RunScenario::kHero},
                                                  {"KillTurn", 1},
                                                  {"EliteKillTurn", 1},
                                                  {"BossKillTurn", 0},
                                                  {"EquipCount", 1},
                                                  {"DestroyCard", 1},
                                                  {"LeaveDiscard", 2},
                                                  {"GetAvailableCard", 0},
                                                  {"EliteBattleEnd", 1},
                                                  {"BossBattleEnd", 0},
                                                  {"ChooseEliteCount", 1},
                                                  {"ChooseUnknowCount", 0}};
  std::vector<std::string> counters;
  for (const auto& [type, value] : expected)
    counters.push_back(fmt::format(R"({{"achieveType": "{}"}})", type));
  RunScenario game(With({{"tables/AchieveDB/rows.json",
                          fmt::format(R"([{{"ID": 1, "conditions": [{}]}}])", fmt::join(counters, ","))}}));
  game.Begin();
  game.Enter(LevelType::EliteMonster);
  game.Wait(2);
  const ItemList cards = BackPackManager::GetCloneCards(game.Deck().GetBackpackCards());
  // Two cards leave DiscardCard in one move, which gives LeaveDiscard 2 but EquipCount 1, so the
  // first counts cards and the second does not. The next move takes one of them out of Equip and
  // feeds DestroyCard.
  EventManager::MoveCard({cards[0], cards[1]}, UnitType::DiscardCard, AttributeType::ToEquip);
  EventManager::MoveCard({cards[0]}, UnitType::Equip, AttributeType::ToDestroy);
  game.Win();

  const Achieve& goal = AchieveManager::GetInstance()->GetAchieveDB().achieves.at(0);
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(goal.conditions[i].value, expected[i].second) << expected[i].first;
  }
}

}  // namespace
}  // namespace tavrin::small_world
