/*
 * Feeds small faulty tables to the content loader and checks that each is reported in words that
 * name the trouble. FaultsOf builds the loader, adds the rows under test to a minimal set of camps
 * and skills, and returns the faults from Check. The table test looks for one phrase in that list,
 * and the last test compares two lists. No battle is played here.
 */
#include "battle/battle_rules.h"

#include <fmt/format.h>

#include "support/arena.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::vector<std::string> FaultsOf(const std::string& table, const std::string& rows) {
  Engine engine;
  const BattleData arena = ArenaData({});
  ContentLoader loader;
  AddCoreContent(loader);
  AddBattleContent(loader);
  // The figure rules need the arena's assets, which is how a missing clip such as "walk" can be
  // found.
  AddFigureRules(loader, *arena.assets);
  ContentFiles files = {
      {"tables/CampDB.json", R"([{"ID": 0, "isPlayerCamp": true}, {"ID": 2, "isAICamp": true}])"},
      {"tables/SkillDB.json", R"([{"ID": 1, "skillSelectType": "Select", "effects": ["Damage 1"]}])"}};
  // The rows go in a second file for the table, beside the base one. The brackets are added here,
  // so a case may hold several objects parted by commas, as the two skills that fire each other
  // do.
  files["tables/" + table + "/more.json"] = "[" + rows + "]";
  return loader.Check(files).faults;
}

TEST(BattleRules, DataThatWouldSpoilABattleIsReported) {
  const struct {
    const char* table;
    std::string rows;
    const char* fault;
  } cases[] = {
      {"CampDB", R"({"ID": 3, "isDeathCamp": true})", "exactly one unit"},
      {"UnitDB", R"({"ID": 1, "basicStatus": "CampID 9"})", "names no side"},
      {"UnitDB", Arena::Foe(1, R"("skillStatus": "random 1 of Skill 1")"), "fewer than it has"},
      {"UnitDB", Arena::Foe(1, R"("skillStatus": "Skill 1 2")"), "needs SkillMultiplyDelay"},
      {"UnitDB", Arena::Foe(1, R"("skillStatus": "Skill 1")"), "no clip \"walk\""},
      {"UnitDB", R"({"ID": 1, "basicStatus": "CampID 0"})", "answers DamageToLibraryCard"},
      {"SkillDB", R"({"ID": 3000})", "IDs run from"},
      {"SkillDB", R"({"ID": 2, "skillType": "PassiveSkill", "effects": ["Energy 1"]})", "at every moment"},
      {"SkillDB", R"({"ID": 2, "buffList": [{"ID": 1, "effects": ["Skill 1"]}]})", "at every moment"},
      {"SkillDB", R"({"ID": 2, "effects": ["Skill 3"]}, {"ID": 3, "effects": ["Skill 2"]})", "for ever"},
      {"SkillDB", R"({"ID": 2, "effects": ["SkillFireAgain"]})", "for ever"},
      {"SkillDB", R"({"ID": 2, "skillTargetType": "Equip", "skillSelectType": "Select"})", "no window"},
      {"SkillDB", R"({"ID": 2, "skillTargetType": "AvailableCards"})", "drains the pool"},
      {"SkillDB", R"({"ID": 2, "effects": ["Unit 9 BeSummoned 1"]})", "no unit 9"},
      {"ItemDB", R"({"ID": 1, "effects": ["CostEnergy 1"]})", "needs a pile"},
      {"ItemDB", R"({"ID": 1, "icon": "a"}, {"ID": 2, "icon": "a"})", "icon of its own"},
      {"ItemDB", R"({"ID": 1, "selectType": "AutoTarget", "effects": ["Skill 1"]})", "to be aimed"},
  };
  // Contains lets a case raise other faults as well; only the expected phrase has to be among
  // them.
  for (const auto& [table, rows, fault] : cases)
    EXPECT_THAT(FaultsOf(table, rows), Contains(HasSubstr(fault))) << rows;
}

TEST(BattleRules, AHeroMayKeepAConsumedCardToFireAsHisSkill) {
  const auto faultsWith = [](const char* effect) {
    return FaultsOf("SkillDB",
                    fmt::format(R"({{"ID": 2, "skillTargetType": "Self", "effects": ["{}"]}})", effect));
  };
  // Measured against an ordinary effect in the same skill, not against an empty list, so any fault
  // the bare skill has anyway cancels out.
  EXPECT_EQ(faultsWith("ChangeCardToHeroSkill"), faultsWith("Defense 1"));
}

}  // namespace
}  // namespace tavrin
