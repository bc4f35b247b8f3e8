/*
 * Checks what the stored records hold and what a new start makes of them. The tests play part of a
 * run, often change or delete records in the store, and start again: Launch ends at the menu,
 * while Restart goes on with the stored run. The run list lies in the file SaveKey, achievements
 * in Achieve, the score in Score, settings in Settings, and map, deck and shop in a file named
 * after the hero. All of them live in the folder `saves`, so a new folder followed by Launch
 * amounts to a fresh installation.
 */
#include "core/settings/save_manager.h"
#include "engine/record_json.h"
#include "run/dialogs/dialog_manager.h"
#include "run/lore/perk_manager.h"
#include "run/lore/report_manager.h"
#include "run/lore/task_manager.h"
#include "run/score/achieve_manager.h"
#include "run/score/score_manager.h"
#include "run/shop/shop_manager.h"
#include "small_world.h"
#include "support/failing_folder.h"

namespace tavrin::small_world {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The hero's number names the file and ends the map's key, while deck and shop keys carry the
// number of the run, as in TAVRIN_Archive1_ShopDB.
constexpr char kHeroFile[] = "Game86";
constexpr char kMapKey[] = "TAVRIN_SceneDBData86";

class Saves : public Test {
 protected:
  static SaveManager& Store() { return *SaveManager::GetInstance(); }
  // The ordered JSON type keeps the fields as they stand in the text. Keys depends on this, since
  // a sorting type would hide a changed order.
  static OrderedJson Stored(const std::string& key, const std::string& file) {
    return OrderedJson::parse(Store().GetString(key, "", file));
  }
  // Changes one value of a stored record.
  static void Tamper(const std::string& key, const std::string& file, const std::string& path,
                     OrderedJson value) {
    OrderedJson record = Stored(key, file);
    // A path that leads nowhere makes at() throw, so a mistyped path fails the test instead of
    // adding a field that nobody reads.
    record.at(OrderedJson::json_pointer(path)) = std::move(value);
    Store().SetString(key, record.dump(), file);
  }
  // A space follows every name, the last one too, which is why the expected strings end in a
  // space.
  static std::string Keys(const OrderedJson& object) {
    std::string keys;
    for (const auto& [key, value] : object.items()) keys += key + " ";
    return keys;
  }
  static int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  // Reads score row 1, which counts rooms. The achievements keep a count of their own, so a room
  // counted twice after a reload can show in either.
  static int RoomsScored() { return ScoreManager::GetInstance()->GetScoreDB().scores[0].value; }
  static int RoomsAchieved() {
    return AchieveManager::GetInstance()->GetValueByAchieveType(AchieveType::ChooseRoomCount);
  }
};

// Enumerators are stored as numbers. A new one in the middle of an enum would change the meaning
// of records already written, and the literal codes here catch that.
TEST_F(Saves, RecordsKeepTheirFieldsOrderAndCodes) {
  Begin(ArchiveType::Player);
  const OrderedJson run = Stored("TAVRIN_ArchiveDB", "SaveKey")["archives"][0];
  EXPECT_EQ(
      Keys(run),
      "ID archiveType unitID gameOverState winType sceneDBData lastGameBossIndex endlessIndex deathLevel "
      "hardLevel attributeUIDatas scorePoint time ");
  EXPECT_EQ(run["gameOverState"], 2);
  EXPECT_EQ(run["winType"], 4);

  const OrderedJson map = Stored(kMapKey, kHeroFile)["sceneDBData"];
  EXPECT_EQ(Keys(map), "currentSceneID sceneDatas eventDataIDs deathHP lastBossIndex seed randomSeeds ");
  EXPECT_EQ(Keys(map["sceneDatas"][0]["playerPos"]), "x y z ");
  // No step has been chosen yet; the first one gets index 0. The undrawn room below is stored as
  // -1 in the same way.
  EXPECT_EQ(map["sceneDatas"][0]["levelIndex"], -1);
  EXPECT_EQ(map["sceneDatas"][0]["sceneStartEvent"], 55);
  EXPECT_EQ(map["sceneDatas"][0]["levelDatas"][0].dump(),
            R"({"levelState":0,"levelType":6,"unknowType":6,"roomIndex":-1})");
  EXPECT_EQ(Keys(Stored("TAVRIN_Archive1_BackPackDB", kHeroFile)["backPacks"][0]["itemDatas"][0]),
            "cardAbilityType itemID item count inherent ");
}

TEST_F(Saves, EveryRecordKeepsItsFieldsInOrder) {
  // The modifier, the opened shop and the explicit SaveShop make sure that each record looked at
  // below has content. The JSON values are const, and indexing a const value by a missing key or
  // element is undefined instead of creating it.
  Begin(ArchiveType::Monster, {AttributeType::ShopDiscount});
  Raise("Event Shop");
  ShopManager::GetInstance()->SaveShop();
  struct Case {
    // Names the record in the failure message, since all cases share one expectation.
    const char* record;
    OrderedJson object;
    const char* keys;
  };
  const OrderedJson runs = Stored("TAVRIN_ArchiveDB", "SaveKey");
  const OrderedJson map = Stored(kMapKey, kHeroFile);
  const OrderedJson deck = Stored("TAVRIN_Archive1_BackPackDB", kHeroFile);
  const OrderedJson shop = Stored("TAVRIN_Archive1_ShopDB", kHeroFile);
  const OrderedJson score = Stored("TAVRIN_Score", "Score");
  const OrderedJson progress = Stored("TAVRIN_AchieveDBData", "Achieve");
  const Case cases[] = {
      {"run list", runs, "archives archiveID playerArchiveID unlockUnitIDs gameOverStates achieveDBData "},
      {"modifier", runs["archives"][0]["attributeUIDatas"][0],
       "attributeType nameKey descKey positive mutexTypes mutexUnitIDs "},
      {"map record", map, "unitID sceneDBData "},
      {"chapter", map["sceneDBData"]["sceneDatas"][0],
       "levelDatas normalMonsterCount eliteMonsterCount shopCount unknowCount eventDataID playerPos "
       "levelIndex "
       "sceneStartEvent resultEvents eliteGroupIndexs "},
      {"stream", map["sceneDBData"]["randomSeeds"][0], "key buf "},
      {"deck table", deck,
       "backPacks transferItemDatas selectID isShuffle isLibraryReorder normalCoinMin normalCoinMax "
       "eliteCoinMin eliteCoinMax bossCoinMin bossCoinMax passCoin "},
      {"deck", deck["backPacks"][0], "ID name startCoin itemDatas "},
      {"shop table", shop,
       "shops normalCostMin normalCostMax advancedCostMin advancedCostMax rarelyCostMin rarelyCostMax "
       "deathNormalCost deathAdvancedCost deathRarelyCost onlyShopNormalCount onlyShopAdvancedCount "
       "onlyShopRarelyCount "},
      {"shop", shop["shops"][0], "shopName ID shopState itemDatas legendarys "},
      {"score table", score, "scores "},
      {"score row", score["scores"][1],
       "name ID icon lockIcon desc steamID conditions result isAchievement unLock scoreType updateValueType "
       "calculateType scoreMergeType value scorePoint "},
      {"condition", score["scores"][1]["conditions"][0],
       "achieveType valueOperation unitID value goValue updateValueType clearValueType "},
      {"achievement record", progress, "achieveDBData "},
      {"progress", progress["achieveDBData"], "achieveDatas unlockItemIDs "},
      {"row progress", progress["achieveDBData"]["achieveDatas"][0], "ID unLock conditionDatas "},
      {"counter", progress["achieveDBData"]["achieveDatas"][0]["conditionDatas"][0],
       "achieveType unitID value goValue "}};
  for (const Case& test : cases) EXPECT_EQ(Keys(test.object), test.keys) << test.record;
  EXPECT_EQ(map["sceneDBData"]["randomSeeds"][0]["key"], 5000) << "the budgets are drawn first";
  EXPECT_EQ(shop["shops"][0]["shopState"], 0);
  EXPECT_EQ(score["scores"][1]["conditions"][0]["achieveType"], 2);
}

// Each room of a step has an enemy of its own, so the enemy's ID tells which room was drawn. If
// the room were drawn anew with equal chances, four reloads would still agree once in 81 times.
TEST_F(Saves, AReloadMeetsTheSameRoomAndCountsItOnce) {
  for (const LevelType type : {LevelType::NormalMonster, LevelType::EliteMonster}) {
    Begin();
    Enter(type);
    const int enemy = Enemies().at(0)->ID;
    // Taken after the room was entered, so the budget has already paid for it and must not pay
    // again on a reload.
    const int budget = Chapter().GetCountByType(type);
    for (int reload = 0; reload < 4; ++reload) {
      Restart();
      EXPECT_EQ(Enemies().at(0)->ID, enemy);
    }
    EXPECT_EQ(Chapter().GetCountByType(type), budget);
    EXPECT_EQ(RoomsScored(), 1);
    EXPECT_EQ(RoomsAchieved(), 1);
    // Ends the run so that the next type starts its counts afresh and can expect 1 again.
    Lose();
  }
}

TEST_F(Saves, AReloadMeetsTheSameEventRewardAndBoss) {
  Begin();
  const int boss = Chapter().GetBossRoomIndex();
  Enter(LevelType::Unknow);
  const int event = Chapter().eventDataID;
  Restart();
  EXPECT_EQ(Chapter().eventDataID, event);
  // Exactly one event is marked as met: the reload neither forgets it nor takes a second one from
  // the pool.
  EXPECT_EQ(std::ranges::count(Map().GetSceneDB().eventDatas, true, &EventData::isFinish), 1);
  FinishStep();

  Enter(LevelType::EliteMonster);
  Win();
  const int coins = Coins();
  const std::vector<int> pack = IDsOf(Screens().choice->cards);
  const float where = GameManager::GetInstance()->player->GetPosition().x;
  // The pick comes after the last checkpoint. The restart therefore offers the same pack again,
  // and the deck is back at its four cards.
  Pick(1);
  Restart();
  EXPECT_EQ(IDsOf(Screens().choice->cards), pack);
  EXPECT_EQ(Coins(), coins) << "paid again, into the deck of the last checkpoint";
  EXPECT_EQ(CardCount(), 4);
  EXPECT_EQ(GameManager::GetInstance()->player->GetPosition().x, where);
  // Read at the very start and compared after two restarts, so the boss has to be settled from the
  // beginning of the chapter.
  EXPECT_EQ(Chapter().GetBossRoomIndex(), boss);
}

// Plays a whole run twice, once with a reload before every step. Equal decks, coins and points
// mean that a reload neither repeats nor skips a random draw.
TEST_F(Saves, ReloadingAtEveryStepChangesNothing) {
  const auto play = [this](bool reloads) {
    Begin();
    while (!HasEnded()) {
      if (reloads) Restart();
      FightOneStep();
    }
    // Collected before the folder is replaced, because the launch below leaves no run to ask.
    const auto outcome = std::tuple(DeckIDs(), Coins(), CurrentRun().scorePoint);
    // Both plays have to start from the same state, without the history or unlocked achievements
    // of the other. This also makes the order in which the two are called irrelevant.
    saves = std::make_shared<MemoryFolder>();
    Launch();
    return outcome;
  };
  EXPECT_EQ(play(true), play(false));
}

TEST_F(Saves, ARestoredChapterIsFittedToItsTable) {
  SceneDB map = SceneDB::LoadDB();
  SceneDBData record = SceneDBData::OfNewMap(map);
  // The record has two levels where the table has four, and it claims a boss on both. The step
  // already chosen becomes a normal fight, and the one not yet chosen loses its type.
  record.sceneDatas[0] = {
      .levelDatas = {{LevelState::Choosed, LevelType::Boss}, {LevelState::Start, LevelType::Boss}},
      .shopCount = 1,
      .levelIndex = 1};
  // A chapter has four levels, so 99 is brought down to the last index, 3.
  record.sceneDatas[1].levelIndex = 99;
  record.Restore(map, false);
  EXPECT_EQ(map.scenes[0].levels[0].levelType, LevelType::NormalMonster);
  EXPECT_EQ(map.scenes[0].levels[1].levelType, LevelType::None);
  EXPECT_EQ(map.scenes[0].normalMonsterCount, 2) << "three steps are left, and one shop";
  EXPECT_EQ(map.scenes[1].levelIndex, 3);
  // With true, the record's own number of levels is kept, so the four of the table become two.
  record.Restore(map, true);
  EXPECT_THAT(map.scenes[0].levels, SizeIs(2));
}

TEST_F(Saves, ABadRoomPlaysTheFirstAndAnUnknownCardIsDropped) {
  Begin();
  Enter(LevelType::EliteMonster);
  // A step has three rooms, so index 40 falls back to the first, whose enemy is unit 1.
  Tamper(kMapKey, kHeroFile, "/sceneDBData/sceneDatas/0/levelDatas/0/roomIndex", 40);
  // Entry 0 is the coins and entries 1 to 3 are the strikes, so entry 4 is the guard. It becomes a
  // card without a row and is dropped, which leaves three strikes.
  Tamper("TAVRIN_Archive1_BackPackDB", kHeroFile, "/backPacks/0/itemDatas/4/itemID", 4000);
  Store().SetString("TAVRIN_Score", "{\"scores\": [", "Score");
  Store().SetString("TAVRIN_Archive1_ShopDB", R"({"shops": []})", kHeroFile);
  Restart();
  EXPECT_EQ(Enemies().at(0)->ID, 1);
  EXPECT_THAT(DeckIDs(), ElementsAre(kStrike, kStrike, kStrike));
  // The score is cut off and the shop list is empty by now. No value is compared any more: playing
  // on to a shop just has to work.
  FinishStep();
  Enter(LevelType::Shop);
}

// Each damage makes the stored run unusable: no file, a map text cut short, a fourth-or-later
// chapter out of three, an impossible level state, and a deck whose coin entry has turned into a
// strike. The run is then given up instead of being restored in part.
TEST_F(Saves, ARunWithoutItsMapOrDeckIsOverAndTheHistoryStays) {
  const std::function<void()> damages[] = {
      [] { Store().DeleteFile(kHeroFile); }, [] { Store().SetString(kMapKey, "{\"unitID\": 8", kHeroFile); },
      [] { Tamper(kMapKey, kHeroFile, "/sceneDBData/currentSceneID", 9); },
      [] { Tamper(kMapKey, kHeroFile, "/sceneDBData/sceneDatas/0/levelDatas/0/levelState", 9); },
      [] { Tamper("TAVRIN_Archive2_BackPackDB", kHeroFile, "/backPacks/0/itemDatas/0/itemID", 1); }};
  // The run lost here is the history that has to stay. It is number 1, so the damaged ones are
  // number 2 each time, which the last key above relies on.
  Begin();
  Lose();
  for (const auto& damage : damages) {
    Begin();
    damage();
    Launch();
    EXPECT_EQ(Archives().GetCurrentArchive(), nullptr);
    EXPECT_THAT(Archives().GetHistoryArchives(), SizeIs(1));
  }
}

TEST_F(Saves, ARecordThatCannotBeReadIsKeptAsideBeforeItIsWrittenAgain) {
  // Each pair is a file and a key in it. Run 1 is over and run 2 in progress when the damage is
  // done, hence the two numbers.
  const std::pair<const char*, const char*> records[] = {{"SaveKey", "TAVRIN_ArchiveDB"},
                                                         {"SaveKey", "TAVRIN_Archive1_BackPackDB"},
                                                         {"Achieve", "TAVRIN_AchieveDBData"},
                                                         {"Score", "TAVRIN_Score"},
                                                         {kHeroFile, kMapKey},
                                                         {kHeroFile, "TAVRIN_Archive2_BackPackDB"},
                                                         {kHeroFile, "TAVRIN_Archive2_ShopDB"}};
  const std::string damaged = R"({"achieveDBData": {"unlockItemIDs": [6, )";
  // Without a run in progress the launch alone is the test. Otherwise a step is fought as well, so
  // that the records of the run are written again over the damaged one.
  const auto startAndGoOn = [this] {
    Launch();
    if (!Archives().IsRunInProgress()) return;
    Archives().ContinueGame();
    Settle();
    FightOneStep();
  };
  for (const auto& [file, key] : records) {
    SCOPED_TRACE(key);
    // A new folder for each record keeps the copies set aside for one from being found by the
    // next.
    saves = std::make_shared<MemoryFolder>();
    Launch();
    Begin();
    Lose();
    Begin();
    Store().SetString(key, damaged, file);
    testing::internal::CaptureStderr();
    startAndGoOn();
    // The second start must find nothing left to complain about: one message in all and no second
    // copy.
    startAndGoOn();
    const std::string said = testing::internal::GetCapturedStderr();

    // For the score this gives Score.vq.TAVRIN_Score.damaged. The copy has to hold the damaged
    // text unchanged.
    const std::string aside = fmt::format("{}.vq.{}.damaged", file, key);
    EXPECT_EQ(saves->files[aside], damaged);
    EXPECT_FALSE(saves->files.contains(fmt::format("{}.vq.{}.2.damaged", file, key)));
    EXPECT_THAT(said, HasSubstr(aside));
    EXPECT_EQ(Occurrences(said, "cannot be read"), 1) << said;
  }
}

// Ends a run again and again and lets a later operation of the folder fail each time. Whatever was
// written up to then is started afresh, and the run has to turn up either in progress or in the
// history.
TEST(RunEnd, SurvivesACrashAtEveryWrite) {
  for (int operation = 0;; ++operation) {
    SCOPED_TRACE(operation);
    const auto folder = std::make_shared<FailingFolder>();
    RunScenario game(Plain(), folder);
    game.Begin();
    game.Wait(0.1f);
    // Armed only after the run has begun, because the saves made at its end are what is tested.
    folder->FailAt(operation, true);
    EventManager::GameOver();
    game.Wait(0.1f);

    const auto afterCrash = std::make_shared<MemoryFolder>();
    // Only the files are carried over, into a folder that does not fail, as after a real crash.
    afterCrash->files = folder->files;
    game.saves = afterCrash;
    game.Launch();
    EXPECT_NE(game.Archives().GetCurrentArchive(), nullptr)
        << "the run is neither in progress nor in the history";
    // The loop has no other end. It stops once the whole ending went through without reaching the
    // failing operation, and that undisturbed ending has been checked as well.
    if (!folder->HasFailed()) break;
  }
}

TEST_F(Saves, LosingTheAchievementsSparesSettingsAndShop) {
  Begin();
  Raise("Event Shop, Event ChoosePath");
  const std::string shop = Store().GetString("TAVRIN_Archive1_ShopDB", "", kHeroFile);
  Store().SetFloat("TAVRIN_MusicVolume", 0.9f, "Settings");
  Store().SetInt("TAVRIN_Screen", 3, "Settings");
  // A different shop under the same key in SaveKey. With Achieve gone, it must not replace the one
  // in the hero's file.
  Store().SetString("TAVRIN_Archive1_ShopDB", "{}", "SaveKey");
  Store().DeleteFile("Achieve");
  Launch();
  EXPECT_EQ(Store().GetFloat("TAVRIN_MusicVolume", 0, "Settings"), 0.9f);
  EXPECT_EQ(Store().GetInt("TAVRIN_Screen", 0, "Settings"), 3);
  EXPECT_EQ(Store().GetString("TAVRIN_Archive1_ShopDB", "", kHeroFile), shop);
  EXPECT_TRUE(Archives().IsRunInProgress());
}

TEST_F(Saves, WhatIsNotSavedStartsAfreshAfterAReload) {
  Begin();
  // Each command leaves a trace that is not stored: a try at the stone, 20 coins staked, a battle
  // without reward and a finished dialog. The checks after the restart take them up one by one.
  Raise("Event SwordInStone 1, Event QuestionEventCoin 20, Event NoReward, Dialog 2 Finish");
  Pick(1);
  // Without this, the Start found after the restart could just mean that the dialog never
  // finished.
  ASSERT_EQ(DialogManager::GetInstance()->GetDialogState(2), DialogState::Finish);
  Restart();
  EXPECT_EQ(DialogManager::GetInstance()->GetDialogState(2), DialogState::Start);

  Raise("Event EventCoinDouble, Event SwordInStone 1");
  Pick(1);
  EXPECT_EQ(Coins(), 100) << "nothing was staked";
  EXPECT_EQ(std::ranges::count(Screens().results, ResultEvent::SwordDialogOne), 1) << "the stone forgot";
  Enter(LevelType::NormalMonster);
  Win();
  EXPECT_GT(Coins(), 100) << "the fight pays";
  EXPECT_TRUE(Screens().choice.has_value());
}

TEST_F(Saves, HistoryAchievementsAndSettingsOutliveTheLossOfAnyOtherFile) {
  for (const std::string lost : {"SaveKey", "Achieve", "Settings", "Score", kHeroFile}) {
    SCOPED_TRACE(lost);
    saves = std::make_shared<MemoryFolder>();
    Launch();
    Begin();
    // Two rooms are what achievement 1 asks for, so it is unlocked before the run is lost and a
    // second one begun.
    FightOneStep();
    FightOneStep();
    Lose();
    Begin();
    Store().SetFloat("TAVRIN_MusicVolume", 0.9f, "Settings");
    Store().DeleteFile(lost);
    Launch();

    // Only the file that holds a thing may take it along. A run in progress needs two files: the
    // run list in SaveKey and the hero's own.
    EXPECT_THAT(Archives().GetHistoryArchives(), SizeIs(lost == "SaveKey" ? 0 : 1));
    EXPECT_EQ(AchieveManager::GetInstance()->GetAchieveDB().achieves.at(0).unLock, lost != "Achieve");
    EXPECT_EQ(Store().GetFloat("TAVRIN_MusicVolume", 0, "Settings"), lost == "Settings" ? 0 : 0.9f);
    EXPECT_EQ(Archives().IsRunInProgress(), lost != "SaveKey" && lost != kHeroFile);
  }
}

TEST_F(Saves, AnOlderVersionsDataIsCarriedOverOnce) {
  EXPECT_FALSE(Store().IsKeyExists("TAVRIN_LanguageChanged", "Settings"))
      << "the device's language is still to be matched";
  // With these two files gone, the launch has to fill them from the values placed in SaveKey
  // below, where the volume still has another prefix.
  Store().DeleteFile("Settings");
  Store().DeleteFile("Achieve");
  Store().SetFloat("OSKE_AudioVolume", 0.2f, "SaveKey");
  Store().SetString(
      "TAVRIN_ArchiveDB",
      R"({"achieveDBData": {"achieveDatas": [{"ID": 4, "unLock": true}], "unlockItemIDs": [6, 4000]}})",
      "SaveKey");
  Launch();
  EXPECT_EQ(Store().GetFloat("TAVRIN_AudioVolume", 0, "Settings"), 0.2f);
  // The progress was moved, not copied, so a later launch cannot bring it over a second time.
  EXPECT_THAT(Stored("TAVRIN_ArchiveDB", "SaveKey")["achieveDBData"]["achieveDatas"], IsEmpty());

  Launch();
  const AchieveManager& progress = *AchieveManager::GetInstance();
  // Card 6 was the only locked one. The 4000 has no row in the item table and is dropped on the
  // way.
  EXPECT_THAT(progress.GetLockItemIDs(), IsEmpty());
  EXPECT_TRUE(progress.IsCardUnlocked(kLockedCard));
  EXPECT_TRUE(progress.IsCardUnlocked(10)) << "starting cards are merged in";
  EXPECT_FALSE(progress.IsCardUnlocked(4000));
}

TEST_F(Saves, ReportsPerksAndHintsOutliveTheApplicationButTasksDoNot) {
  Raise("Report 2");
  Store().SetInt("OSKE_Archive0_Report1_IsUnlock", 2, "SaveKey");
  PerkManager::GetInstance()->PerkLevelUp(PerkManager::GetInstance()->perks[0]);
  Archives().SaveHintState("UI80", true);
  TaskManager::GetInstance()->SetMainTask(1);
  GoToMenu();
  // The chosen task survives the way to the menu, since the application keeps running. After the
  // launch it is task 2 again, which the table marks as Accepted.
  EXPECT_EQ(TaskManager::GetInstance()->GetMainTask()->ID, 1);

  Launch();
  EXPECT_THAT(ReportManager::GetInstance()->GetUnlockReports(), ElementsAre(testing::Field(&Report::ID, 2)));
  EXPECT_EQ(PerkManager::GetInstance()->GetLevel(), 1);
  EXPECT_TRUE(Archives().LoadHintState("UI80"));
  EXPECT_EQ(TaskManager::GetInstance()->GetMainTask()->ID, 2);

  ReportManager::DeleteArchive(0);
  // A stored 0 here leaves the list of perks empty at the next launch, although a perk had been
  // raised before.
  Store().SetInt("OSKE_Archive0_EnableUsePerk", 0, "SaveKey");
  Launch();
  EXPECT_THAT(ReportManager::GetInstance()->GetUnlockReports(), IsEmpty());
  EXPECT_THAT(PerkManager::GetInstance()->perks, IsEmpty());
}

}  // namespace
}  // namespace tavrin::small_world
