/*
 * Tests how the map of a run is drawn, walked and steered by commands, on the tables of the small
 * world. The Draws tests call the drawing functions on a freshly loaded SceneDB, without beginning
 * a run. The Road tests, except the room editor's, begin a run, enter rooms or raise command
 * strings, and then read the chapter, deck and coins that follow. The expected numbers come from
 * those tables, so a change there has to be matched here.
 */
#include <set>

#include "run/map/map_draws.h"
#include "run/map/room_editor.h"
#include "run/props/interact_object.h"
#include "small_world.h"

namespace tavrin::small_world {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

using Draws = Test;
using Road = Test;

// The table allows 3 to 5 normal rooms, 1 to 2 elite ones, and exactly 4 shops and events
// together. MoreElite swaps the two monster ranges, and the other modifier raises the sum to 6.
// The draws are random, hence the thirty tries.
TEST_F(Draws, BudgetsKeepTheirRangesAsModifiersBendThem) {
  const Archive bent{.attributeUIDatas = {{AttributeType::MoreElite}, {AttributeType::MoreGoldAndShop}}};
  for (int i = 0; i < 30; ++i) {
    SceneDB map = SceneDB::LoadDB();
    const Scene& scene = map.scenes[0];
    DrawBudgets(map, Archive());
    EXPECT_THAT(scene.normalMonsterCount, AllOf(Ge(3), Le(5)));
    EXPECT_EQ(scene.shopCount + scene.unknowCount, 4);

    // This draws over the same map, so counts that were added up instead of replaced would leave
    // the ranges.
    DrawBudgets(map, bent);
    EXPECT_THAT(scene.normalMonsterCount, AllOf(Ge(1), Le(2)));
    EXPECT_THAT(scene.eliteMonsterCount, AllOf(Ge(3), Le(5)));
    EXPECT_EQ(scene.shopCount + scene.unknowCount, 6);
  }
}

// Shops and events go up to 3 each, so a sum of 7 is out of reach. Without shops, at most 3 events
// are left for a sum of 4.
TEST(MapTable, BudgetsThatCannotBeMetAreRefusedAtLoad) {
  for (const char* ranges : {R"({"allEventMinCount": 7, "allEventMaxCount": 9})", R"({"shopMaxCount": 0})"}) {
    EXPECT_THAT([&] { With({{"tables/SceneDB/wrong.json", ranges}}); },
                testing::ThrowsMessage<ContentError>(HasSubstr("budget")));
  }
}

TEST_F(Draws, RoomsAvoidTheLastGroupUnlessThereIsNoOther) {
  const Level pristine = SceneDB::LoadDB().scenes[0].levels[0];
  // If all three groups were equally likely, twenty draws would miss group 2 only about 3 times in
  // 10000.
  for (int i = 0; i < 20; ++i) {
    Level level = pristine;
    EXPECT_NE(DrawRoom(level, 2)->groupIndex, 2);
  }
  Level lonely{.rooms = {{.groupIndex = 2}}};
  EXPECT_EQ(DrawRoom(lonely, 2), &lonely.rooms[0]);
}

TEST_F(Draws, ElitesAndEventsComeRoundOnlyOnceAllWereMet) {
  SceneDB map = SceneDB::LoadDB();
  Scene& scene = map.scenes[0];
  // The level is new for each draw, so the groups already met have to be remembered in the scene.
  const auto drawElite = [&] {
    Level level;
    return DrawEliteRoom(scene, level)->groupIndex;
  };
  for (int round = 0; round < 5; ++round)
    EXPECT_THAT((std::set{drawElite(), drawElite(), drawElite()}), SizeIs(3));

  // The table has four events. The fifth draw below has to open a new round instead of finding
  // nothing.
  std::set<int> events;
  for (int i = 0; i < 4; ++i) events.insert(DrawEvent(map, scene)->ID);
  EXPECT_THAT(events, SizeIs(4));
  EXPECT_NE(DrawEvent(map, scene), nullptr);
}

// Event 4 names this hero, 86, as its unlockUnitID, so the run's own map lacks it while a freshly
// loaded table still has it. The 300 is the health of unit 44.
TEST_F(Road, ANewRunHasTheDeathsHealthAndNoEventAboutItsHero) {
  Begin();
  EXPECT_EQ(Map().GetDeathHealthPoint(), 300);
  EXPECT_EQ(Map().GetSceneDB().GetEventDataByID(4), nullptr);
  EXPECT_NE(SceneDB::LoadDB().GetEventDataByID(4), nullptr);
}

// Event 1 starts prop 1, whose status starts dialog 2. The prop is still there on the next step
// and goes when that one is over.
TEST_F(Road, APropStopsTheHeroAndOutlastsItsStepByOne) {
  Begin();
  EnterEvent(1);
  EXPECT_THAT(Screens().dialogs, SizeIs(1));
  EXPECT_EQ(GameManager::GetInstance()->player->GetUnitState(), UnitState::Stand);
  FinishStep();
  EXPECT_EQ(Chapter().levelIndex, 1);
  EXPECT_THAT(Map().GetInteractObjects(), SizeIs(1));
  FightOneStep();
  EXPECT_THAT(Map().GetInteractObjects(), IsEmpty());
  EXPECT_EQ(Find<DialogQuery>()->GetDialogState(2), DialogState::Finish);
}

TEST_F(Road, APropAnswersClicksOnlyWhileItIsEnabled) {
  Begin();
  Enter(LevelType::Shop);
  InteractObject& merchant = *Map().GetEventObject(2);
  // Each call builds on the state left by the one before: once the prop was Interacted, Enable no
  // longer makes it answer. The click status raises Event ShopWindow, which shows here as a filled
  // shelf.
  const auto opens = [&](const std::string& commands) {
    Raise(commands);
    Screens().shelf.clear();
    merchant.Interact();
    return !Screens().shelf.empty();
  };
  EXPECT_FALSE(opens("Interact 2 Disable"));
  EXPECT_TRUE(opens("Interact 2 Enable"));
  EXPECT_FALSE(opens("Interact 2 Interacted, Interact 2 Enable"));
  Raise("Interact 2 Finish");
  EXPECT_EQ(Map().GetEventObject(2), nullptr);
}

// Special room 1 pays the 7 coins of its own status and no ordinary spoils. It is not one of the
// step's rooms, so that step's roomIndex stays undrawn.
TEST_F(Road, ASpecialBattleRaisesItsOwnSequelAndLeavesTheStepAlone) {
  Begin();
  EnterEvent(3);
  // Raised in place of the dialog's own results, whose ChoosePath would walk on before the battle.
  Raise("Dialog 3 Finish, Room 1, Event BattleStart");
  EXPECT_THAT(Enemies(), SizeIs(2));
  Win();
  EXPECT_EQ(Coins(), 107);
  EXPECT_EQ(Chapter().levelIndex, 1);
  EXPECT_EQ(Chapter().levels[0].roomIndex, kNotDrawn);
}

TEST_F(Road, NoRewardSkipsTheSpoilsOfOneBattle) {
  Begin();
  Raise("Event NoReward");
  FightOneStep();
  EXPECT_EQ(CardCount(), 4);
  EXPECT_EQ(Coins(), 100);
  FightOneStep();
  EXPECT_EQ(CardCount(), 5);
}

// The sum is 100 coins at the start, 50 from the boss and 80 from the helper that answers
// TakeSmallInvest.
TEST_F(Road, ATeleportLeadsThroughTheBossToAChapterThatRepaysAnInvestment) {
  Begin();
  EnterEvent(3);
  Raise("Dialog 3 Finish, Event SmallInvest, Event TranferPlayerToBoss");
  Settle();
  FinishStep();
  EXPECT_EQ(CurrentStage().Name(), "land2");
  EXPECT_EQ(Chapter().levelIndex, 0);
  EXPECT_EQ(Coins(), 100 + 50 + 80);
}

// The road is stored at the boss at once, so the deck has to be stored with it: otherwise a reload during
// that fight would bring back the deck from before the event, and the event is not offered again.
TEST_F(Road, WhatAnEventGivesBeforeItLeadsStraightToTheBossOutlastsAReload) {
  Begin();
  EnterEvent(3);
  const int before = CardCount();
  Raise("Dialog 3 Finish, Event CopyAllCard, Event TranferPlayerToBoss");
  Settle();
  // Asserted before the restart, so that a copy that never happened is not taken for one that was
  // lost.
  ASSERT_EQ(CardCount(), 2 * before);
  Restart();
  EXPECT_EQ(CardCount(), 2 * before);
}

TEST_F(Road, ARestartGivesTheRoomsBackAndKeepsTheChosenCards) {
  Begin();
  // Read before the elite room is entered, because that room is taken from this count.
  const int elites = Chapter().eliteMonsterCount;
  Enter(LevelType::EliteMonster);
  FinishStep();
  while (CurrentStage().Name() == "land1") FightOneStep();
  EnterEvent(3);
  Raise("Dialog 3 Finish, Event ChooseCardAndRestart 2");
  Answer();

  EXPECT_EQ(CurrentStage().Name(), "land1");
  EXPECT_EQ(Chapter().levelIndex, 0);
  EXPECT_EQ(Chapter().eliteMonsterCount, elites);
  EXPECT_EQ(Map().GetSceneDB().lastBossIndex, 1);
  EXPECT_THAT(DeckIDs(), ElementsAre(kStrike, kStrike));
}

// The helper for NewGameRewardThree adds 300 to the 100 coins, although the stored index is 5.
TEST_F(Road, TheGiftOfARunThatGotFurtherThanThreeBossesIsTheThird) {
  Begin(ArchiveType::Player);
  CurrentRun().lastGameBossIndex = 5;
  FinishStep();
  EXPECT_EQ(Coins(), 400);
}

// One matching condition is enough, and a name written twice still fires once: one Question and
// 500 Turntables give 501 strikes, Treasury none. The coins come at 30%, so about 150, and the
// bounds of 115 and 195 lie more than three standard deviations away.
TEST(HelperEffects, FireOnceForEachEventThatTheyNameAtTheirChance) {
  RunScenario game(With({{"tables/HelperDB.json", R"([
      "if Event Turntable == 0 and Event Turntable == 0 and Event Question == 0: Item 1 1",
      "30% if Event Turntable == 0: Item 0 1"])"}}));
  game.Begin();
  game.Raise("Event Question, Event Treasury");
  for (int i = 0; i < 500; ++i) game.Raise("Event Turntable");
  EXPECT_EQ(game.CardCount(), 4 + 501);
  EXPECT_NEAR(game.Deck().GetCoinCount() - 100, 155, 40);
}

TEST_F(Road, CommandsThatNameMissingRowsAreIgnored) {
  Begin();
  Raise(
      "Dialog 77 Start, Dialog 77 Finish, Interact 77 Start, Room 77, Item 77 1, Report 77, UnlockItem 77, "
      "UnlockUnit 77");
  EXPECT_EQ(Step().levelState, LevelState::Start);
  EXPECT_EQ(CardCount(), 4);
  EXPECT_THAT(Screens().dialogs, IsEmpty());
  EXPECT_THAT(Map().GetInteractObjects(), IsEmpty());
  EXPECT_FALSE(Archives().HaveUnlockUnitID(77));
}

TEST_F(Road, TheRoomEditorReadsBackWhereFiguresWereMoved) {
  Scene scene = SceneDB::LoadDB().scenes[0];
  Room room = scene.levels[0].rooms[1];
  Node& node = CurrentStage().World().AddChild("Editor");
  RoomEditor& editor = node.Add<RoomEditor>();
  editor.CreateAllUnits(scene, room, 0, 3);
  // The enemy is created last, so it is the last child, and 7 + 2 gives the 9 below. The death's
  // figure goes to deathPos and not into unitDatas, which is why one entry is expected.
  node.Child(node.ChildCount() - 1).position.x += 2;
  editor.SaveAllUnits(scene, room, 0, 3);

  ASSERT_THAT(room.unitDatas, SizeIs(1));
  EXPECT_EQ(room.unitDatas[0].unitID, 2);
  EXPECT_EQ(room.unitDatas[0].unitPos.x, 9);
  EXPECT_EQ(scene.deathPos.x, 4);
  editor.ClearAllUnitsInScene();
  EXPECT_FALSE(editor.IsSceneHaveUnits());
}

}  // namespace
}  // namespace tavrin::small_world
