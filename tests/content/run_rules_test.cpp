/*
 * Puts faulty tables over the shipped content and compares what the content check reports with
 * what is expected. The first test looks for fragments of messages and tolerates others beside
 * them; the second demands the exact set of verdicts on a handful of events. Nothing is played:
 * both work on file texts held in memory.
 */
#include <gmock/gmock.h>

#include "app/game_data.h"
#include "engine/assets.h"

namespace tavrin {
namespace {

TEST(RunRules, FindContentThatWouldHangOrCheatARun) {
  struct Case {
    // The path below tables/. A path that is already shipped has its text replaced, any other is
    // added beside the shipped files.
    const char* file;
    const char* rows;
    // Fragments, each of which must occur in at least one fault; a single fault may satisfy
    // several.
    std::vector<const char*> faults;
  };
  const Case cases[] = {
      {"DialogDB/zz.json",
       R"([{"ID": 9000, "results": "Room 99, Interact 9000 Start, Event RewardCard 0", "contents": [
             {"isRandomCount": true, "randomCount": 1, "choices": [{"conditions": "Item 0 > 5"}, {}]}]}])",
       {"stays open", "no special room 99", "no prop 9000", "needs a pack", "could be disabled"}},
      {"HelperDB.json", R"(["50% if Event Shop == 0: Interact 3 Start"])", {"always answers Shop"}},
      {"SceneDB/zz.json",
       R"({"useTest": true, "eventDatas": [{"ID": 5}, {"ID": 5}],
           "scenes": [{"ID": 9, "levels": [{"rooms": [{"groupIndex": 1}]}, {}]}]})",
       {"test event", "5 is used twice", "two groups", "boss rooms", "nobody to fight", "elite rooms",
        "more events", "no landscape", "bossMusics"}},
      {"SceneDB/zz.json",
       R"({"specialRooms": [{"ID": 90, "unitDatas": [{"unitID": 12}]}]})",
       {"no slot to summon"}},
      {"RosterDB.json", R"([{"gameDatas": [{"unitID": 1}]}])", {"open with 4 cards"}},
      {"BackPackDB/zz.json", R"([{"ID": 9000, "itemDatas": [{"itemID": 1}]}])", {"exactly one coin entry"}},
      {"RosterDB.json",
       R"([{"gameDatas": [{"unitID": 87, "maxHandCard": "HeroEnergy2", "drawcardCount": "HeroHand10",
                           "energy": "HeroHand9"}]}])",
       {"HeroEnergy2\" in en must say", "HeroHand10\" in zh-CN must say", "HeroHand9\" in en must say"}},
      {"ShopDB.json", R"({"shops": [{"shopState": "Normal"}]})", {"starts closed", "maximum price"}},
      {"AchieveDB/zz.json",
       R"({"unlockItemIDs": [62], "achieves": [{"ID": 9000, "isAchievement": true, "result": "Report 1"}]})",
       {"62 is unlocked twice", "only a goal", "unlock at once", "3 or more Normal Attack", "shop-only"}}};

  // Read once and copied for each case, so that the damage of one case does not carry over into
  // the next.
  const ContentFiles shipped = ReadContentFiles(Assets::DefaultFolder());
  for (const Case& test : cases) {
    ContentFiles files = shipped;
    files[std::string("tables/") + test.file] = test.rows;
    const std::vector<std::string> faults = MakeContentLoader().Check(files).faults;
    for (const char* fault : test.faults) EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(fault)));
  }
}

TEST(RunRules, FindEventsThatMoveTheRunOnTooLittleOrTooMuch) {
  ContentFiles files = ReadContentFiles(Assets::DefaultFolder());
  // Events 9004 and 9005 are the sound ones: they are absent from the expected list below, and the
  // exact match fails if either is reported.
  files["tables/SceneDB/zz.json"] = R"({"eventDatas": [
      {"ID": 9001, "status": "Event RemoveRandomCard 1"},
      {"ID": 9002, "status": "Item 0 5, Event ChoosePath, Event MoveToChoosePath"},
      {"ID": 9003, "status": "Dialog 142 Start, Event ChoosePath"},
      {"ID": 9004, "status": "Event SwordInStone 1"},
      {"ID": 9005, "status": "Room 1, Event BattleStart"},
      {"ID": 9006, "status": "Event BattleStart, Event DeathShop"}]})";
  std::vector<std::string> found;
  for (const std::string& fault : MakeContentLoader().Check(files).faults) {
    // Keeps just the verdicts on the events added here and cuts off what precedes them, so "...
    // through event 9001 never moves on" is stored as "event 9001 never moves on".
    if (fault.find("through event 9") != std::string::npos)
      found.push_back(fault.substr(fault.find("event 9")));
  }
  EXPECT_THAT(found, testing::UnorderedElementsAre("event 9001 never moves on", "event 9002 skips a step",
                                                   "event 9003 skips a step", "event 9006 skips a step"));
}

}  // namespace
}  // namespace tavrin
