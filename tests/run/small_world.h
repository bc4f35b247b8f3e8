/*
 * Builds the content tables that the run tests share and the fixture that plays on them. Files
 * writes all tables as JSON text under their paths, With adds or replaces some and loads the
 * result, and Plain keeps the unchanged set for reuse. Test hands Plain to RunScenario and adds
 * shorthands for the deck, the coins and a lost run. Tests repeat many numbers of these tables as
 * expected values, so both have to change together.
 */
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "support/run_scenario.h"

// Three chapters of three steps and a boss, with cards and enemies that do nothing.
namespace tavrin::small_world {

// The hero starts with 100 coins, three strikes and a guard.
inline constexpr int kStrike = 1;
inline constexpr int kGuard = 2;
inline constexpr int kHeirloom = 5;  // Cannot be removed.
inline constexpr int kLockedCard = 6;
inline constexpr int kDoom = 212;
// Not among the heroes unlocked at the start; the result of achievement 4 unlocks it.
inline constexpr int kSecondHero = 89;

// The pool has four cards of every category and lower rarity, three boss cards and three shop-only ones.
inline std::string Cards(std::vector<int>& unlocked) {
  // These rows have fixed IDs below 10 or far above the pool. None of them goes into `unlocked`,
  // which is what keeps card 6 locked.
  std::vector<std::string> rows = {R"({"ID": 0, "itemType": "Coin"})",
                                   R"({"ID": 1})",
                                   R"({"ID": 2, "cardAbilityType": "Defense", "cardRareType": "Advanced"})",
                                   R"({"ID": 5, "cardAbilityType": "Curse", "effects": ["CannotRemove"]})",
                                   R"({"ID": 6, "filter": "传说"})",
                                   R"({"ID": 212, "cardAbilityType": "Curse"})"};
  const auto add = [&](std::string_view category, std::string_view rarity, std::string_view more) {
    // The list is also the counter: its size before the push gives the next ID, so the pool runs
    // from 10 to 63. A card added in the middle shifts all IDs after it.
    unlocked.push_back(10 + static_cast<int>(unlocked.size()));
    // Doubled braces print as single ones. `more` is placed directly behind the rarity, so it has
    // to be empty or begin with a comma.
    rows.push_back(fmt::format(R"({{"ID": {}, "cardAbilityType": "{}", "cardRareType": "{}"{}}})",
                               unlocked.back(), category, rarity, more));
  };
  // Each rarity gets 16 cards that can be drawn at random, 48 in all. The shop-only and boss cards
  // carry cannotRandom, which keeps them out of those draws.
  for (const char* rarity : {"Normal", "Advanced", "Rarely"}) {
    for (int i = 0; i < 4; ++i) {
      for (const char* category : {"Attack", "Defense", "Skill", "Equip"}) add(category, rarity, "");
    }
    add("Skill", rarity, R"(, "onlyShop": true, "cannotRandom": true)");
    add("Attack", "Boss", R"(, "cannotRandom": true)");
  }
  return fmt::format("[{}]", fmt::join(rows, ","));
}

// Every step has three rooms in three groups, each with an enemy of its own.
inline std::string Chapters() {
  // Passed to the formatter as an argument, so its braces stay single, unlike those of the row
  // below. The three enemies differ, which lets a test tell from the enemy which room was drawn.
  constexpr std::string_view kStep = R"({"rooms": [
      {"groupIndex": 1, "unitDatas": [{"unitID": 1, "unitPos": [7, 0]}]},
      {"groupIndex": 2, "unitDatas": [{"unitID": 2, "unitPos": [7, 0]}]},
      {"groupIndex": 3, "unitDatas": [{"unitID": 3, "unitPos": [7, 0]}]}]})";
  std::vector<std::string> rows;
  for (int ID = 1; ID <= 3; ++ID) {
    // All four levels and the eliteLevel hold the same rooms; the fourth level is the boss's. The
    // names land1 to land3 are what tests compare with the name of the stage.
    rows.push_back(fmt::format(
        R"({{"ID": {0}, "sceneName": "land{0}", "deathPos": [4, 0], "levels": [{1}, {1}, {1}, {1}], "eliteLevel": {1}}})",
        ID, kStep));
  }
  return fmt::format("[{}]", fmt::join(rows, ","));
}

inline std::string Units() {
  const auto unit = [](int ID, std::string_view figure, std::string_view numbers) {
    return fmt::format(R"({{"ID": {}, "figure": "{}", "basicStatus": "{}"}})", ID, figure, numbers);
  };
  // The pieces are joined without a separator, so each needs its trailing space: the last two read
  // as ShopEpicCardCost 160. The three shop costs, 60, 100 and 160, are the prices of the
  // shop-only cards.
  constexpr std::string_view kHeroNumbers =
      "CampID 0, HealthPoint 999, HealthPointMax 999, Speed 99, BackPack 1, StartScene 1, CardRewardTimes 1, "
      "MaxHandCard 8, DeathAppearTurn 9, ShopNormalCardCost 60, ShopPremiumCardCost 100, ShopEpicCardCost "
      "160";
  // Both heroes share the same numbers. Unit 44 is in camp 3, the death's, and its 300 health is
  // what a new run starts with as the death's.
  std::vector<std::string> rows = {unit(RunScenario::kHero, "hero/warden", kHeroNumbers),
                                   unit(kSecondHero, "hero/warden", kHeroNumbers),
                                   unit(44, "death/death", "CampID 3, HealthPoint 300, HealthPointMax 300")};
  // The IDs 1 to 3 have to match the unitID of the rooms in Chapters and in the special room.
  for (int ID = 1; ID <= 3; ++ID)
    rows.push_back(unit(ID, "enemy/rook", "CampID 2, HealthPoint 9, HealthPointMax 9"));
  return fmt::format("[{}]", fmt::join(rows, ","));
}

inline ContentFiles Files() {
  // Cards fills this list while it builds the item table. It has to be complete before the table
  // of unlocked cards is written at the end.
  std::vector<int> unlocked;
  // The tables drive each other by commands. A shop, for example, raises Event Shop; a helper
  // answers with Interact 2 Start, the prop's status enables it, and a click raises Event
  // ShopWindow. Dialogs 2 and 3 and the special room end in Event ChoosePath, which is what leads
  // the hero on to the next step. Elite and boss coins have equal bounds, so tests can expect
  // exact sums, while normal fights pay a drawn amount.
  ContentFiles files = {
      {"tables/ItemDB.json", Cards(unlocked)},
      {"tables/UnitDB.json", Units()},
      {"tables/CampDB.json", R"([{"ID": 0, "isPlayerCamp": true}, {"ID": 2, "isAICamp": true},
                                 {"ID": 3, "isAICamp": true, "isDeathCamp": true}])"},
      {"tables/LanguageDB.json", R"([{"key": "en"}])"},
      {"tables/SceneDB/chapters.json", Chapters()},
      {"tables/SceneDB/rules.json", R"({
          "normalMonsterMinCount": 3, "normalMonsterMaxCount": 5, "eliteMonsterMinCount": 1, "eliteMonsterMaxCount": 2,
          "shopMinCount": 1, "shopMaxCount": 3, "unknowMinCount": 1, "unknowMaxCount": 3,
          "allEventMinCount": 4, "allEventMaxCount": 4, "monsterPercent": 0,
          "eventDatas": [{"ID": 1, "status": "Interact 1 Start"}, {"ID": 2, "status": "Dialog 2 Start"},
                         {"ID": 3, "status": "Dialog 3 Start"}, {"ID": 4, "status": "Dialog 1 Start", "unlockUnitID": 86}],
          "specialRooms": [{"ID": 1, "unitDatas": [{"unitID": 1}, {"unitID": 2}], "status": "Item 0 7, Event ChoosePath"}]})"},
      {"tables/InteractObjectDB.json", R"([
          {"ID": 1, "rig": "prop/chest", "status": "Dialog 2 Start"},
          {"ID": 2, "rig": "prop/merchant", "interactState": "Disable", "clickMark": "mark",
           "status": "Interact 2 Enable, Event ShowJumpOver", "clickStatus": "Event ShopWindow"}])"},
      {"tables/DialogDB.json", R"([
          {"ID": 1, "contents": [{}], "results": "Dialog 1 Finish, Event DeathDialogEnd"},
          {"ID": 2, "contents": [{}], "results": "Dialog 2 Finish, Item 0 5, Event ChoosePath"},
          {"ID": 3, "contents": [{}], "results": "Dialog 3 Finish, Event ChoosePath"}])"},
      {"tables/HelperDB.json", R"([
          "if Event DeathDialogStart == 0: Dialog 1 Start",
          "if Event AppearNewGameReward == 0: Event NewGameReward",
          "if Event NewGameRewardZero == 0 and Event NewGameRewardOne == 0: Event ChoosePath",
          "if Event NewGameRewardThree == 0: Item 0 300, Event ChoosePath",
          "if Event StartWithTenSelect == 0: Event RemoveAndChooseInitialCards 10",
          "if Event StartSpecialReward == 0: Event BossSpecialReward 1",
          "if Event TakeSmallInvest == 0: Item 0 80, Event ChoosePath",
          "if Event Shop == 0: Interact 2 Start"])"},
      {"tables/BackPackDB.json", R"({
          "normalCoinMin": 10, "normalCoinMax": 20, "eliteCoinMin": 30, "eliteCoinMax": 30,
          "bossCoinMin": 50, "bossCoinMax": 50,
          "backPacks": [{"ID": 1, "itemDatas": [{"itemID": 0, "count": 100}, {"itemID": 1}, {"itemID": 1},
                                                {"itemID": 1}, {"itemID": 2}]}]})"},
      {"tables/ShopDB.json", R"({
          "shops": [{}], "normalCostMin": 51, "normalCostMax": 52, "advancedCostMin": 60, "advancedCostMax": 62,
          "rarelyCostMin": 90, "rarelyCostMax": 92, "deathNormalCost": 2, "deathAdvancedCost": 4, "deathRarelyCost": 5})"},
      {"tables/ArchiveDB.json", R"({"unlockUnitIDs": [86]})"},
      {"tables/ScoreDB.json", R"([
          {"ID": 1, "scoreType": "RoomCount", "scorePoint": 1},
          {"ID": 2, "scorePoint": 100, "conditions": [{"achieveType": "BossBattleVictory", "goValue": 1, "clearValueType": "Finish"}]},
          {"ID": 3, "scorePoint": 1000, "conditions": [{"achieveType": "GameVictoty", "goValue": 1}]},
          {"ID": 4, "scorePoint": 5000, "conditions": [{"achieveType": "KillDeath", "goValue": 1, "clearValueType": "Finish"}]}])"},
      {"tables/AchieveDB/rows.json", R"([
          {"ID": 1, "isAchievement": true, "conditions": [{"achieveType": "ChooseRoomCount", "goValue": 2, "clearValueType": "GameOver"}]},
          {"ID": 2, "isAchievement": true, "conditions": [{"achieveType": "UnlockAchieveCount", "goValue": 1}]},
          {"ID": 3, "isAchievement": true, "conditions": [{"achieveType": "ContinuousVictory", "goValue": 9},
                                                          {"achieveType": "GameVictoryTime", "clearValueType": "GameOver"},
                                                          {"achieveType": "KillUnit", "unitID": 2}]},
          {"ID": 4, "result": "UnlockItem 6, UnlockUnit 89",
           "conditions": [{"achieveType": "BattleVictory", "goValue": 2, "clearValueType": "GameOver"}]}])"},
      {"tables/ReportDB.json", R"([{"ID": 1}, {"ID": 2}])"},
      {"tables/TaskDB.json",
       R"([{"ID": 1, "isMainTask": true}, {"ID": 2, "state": "Accepted", "isMainTask": true}])"},
      {"tables/PerkDB.json", R"([{"ID": 1, "maxLevel": 1}, {"ID": 2}])"}};
  // Added after the braces above, because only then does `unlocked` hold the whole pool. Starting
  // cards such as 1 and 2 are not in it.
  files["tables/AchieveDB/cards.json"] =
      fmt::format(R"({{"maxHardLevel": 3, "maxDeathLevel": 3, "version": 1, "unlockItemIDs": [{}]}})",
                  fmt::join(unlocked, ","));
  return files;
}

// The small world with some files added or replaced.
inline Content With(const ContentFiles& changes) {
  ContentFiles files = Files();
  // A path that already exists has its whole text replaced, not merged: a new HelperDB.json drops
  // all helpers above. A new path in a folder such as tables/SceneDB adds to the files there.
  for (const auto& [path, text] : changes) files[path] = text;
  return LoadRunContent(files);
}

inline const Content& Plain() {
  // Loaded once, on first use, and kept until the process ends, so a reference to it stays valid
  // for every test.
  static const Content content = With({});
  return content;
}

// Keeps order and duplicates, so a new deck gives 1, 1, 1, 2.
inline std::vector<int> IDsOf(const ItemList& cards) {
  std::vector<int> IDs;
  for (const ItemPtr& card : cards) IDs.push_back(card->ID);
  return IDs;
}

// A test that starts at the menu of a fresh installation.
class Test : public testing::Test, public RunScenario {
 protected:
  Test() : RunScenario(Plain()) {}

  static std::vector<int> DeckIDs() { return IDsOf(Deck().GetBackpackCards()); }
  static int Coins() { return Deck().GetCoinCount(); }

  // Ends the run and returns to the menu, from where a test can begin the next run.
  void Lose() {
    EventManager::GameOver();
    GoToMenu();
  }
};

}  // namespace tavrin::small_world
