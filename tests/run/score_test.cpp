/*
 * Checks the arithmetic of the score sheet and the counts that feed it. The first test totals
 * hand-written rows without a game, and the second plays two elite fights on a score table of its
 * own and reads the sheet shown at the end.
 */
#include "run/score/score_manager.h"
#include "small_world.h"

namespace tavrin::small_world {
namespace {

using testing::ElementsAre;

std::vector<std::string> Lines(const std::vector<Score>& scores) {
  std::vector<std::string> lines;
  for (const Score& line : scores)
    lines.push_back(fmt::format("{}: {} for {}", line.ID, line.scorePoint, line.value));
  return lines;
}

// Rows 3 and 5 merge into 1 * 300 + 2 * 100 = 500, while the CardCount rows stay apart. Divide
// gives 7 / 2 = 3, and 0 where no divisor is set; row 7 has no value and is left out. The plain
// rows sum to 1234. Both percentages, 10% and 2 * 5%, come last and are taken from that sum, 123
// each.
TEST(ScoreSheet, ComputesMergesAndAddsPercentagesOfOneTotal) {
  const ScoreSheet sheet = Authored<ScoreDB>(R"({"scores": [
      {"ID": 1, "calculateType": "TotalPercent", "value": 1, "scorePoint": 10},
      {"ID": 2, "calculateType": "Once", "value": 5, "scorePoint": 700},
      {"ID": 3, "scoreMergeType": "BossVictory", "value": 1, "scorePoint": 300},
      {"ID": 4, "calculateType": "Divide", "value": 7, "scorePoint": 2},
      {"ID": 5, "scoreMergeType": "BossVictory", "value": 2, "scorePoint": 100},
      {"ID": 6, "calculateType": "Divide", "value": 7},
      {"ID": 7, "value": 0, "scorePoint": 99},
      {"ID": 8, "scoreMergeType": "CardCount", "value": 1, "scorePoint": 30,
       "conditions": [{"achieveType": "CardCount", "value": 44}]},
      {"ID": 9, "scoreMergeType": "CardCount", "value": 1, "scorePoint": 1},
      {"ID": 10, "calculateType": "TotalPercent", "value": 2, "scorePoint": 5}]})")
                               .Total();
  EXPECT_THAT(Lines(sheet.scores),
              ElementsAre("2: 700 for 1", "3: 500 for 3", "4: 3 for 7", "6: 0 for 7", "8: 30 for 44",
                          "9: 1 for 1", "1: 123 for 1", "10: 123 for 2"));
  EXPECT_EQ(sheet.totalPoint, 1234 + 2 * 123);
}

// The coins count what the two fights paid, 30 each, and neither the 100 at the start nor the 50
// taken away. Item 212 is the curse and item 6 the legendary card. Row 5 scores each elite beaten
// in turn 1.
TEST(ScoreFeeds, CountTheDeckCoinsKillsAndQuickVictories) {
  RunScenario game(With({{"tables/ScoreDB.json", R"([
      {"ID": 1, "scoreType": "CoinCount", "scorePoint": 1},
      {"ID": 2, "scoreType": "KillMonsterCount", "scorePoint": 1},
      {"ID": 3, "scoreType": "CurseCount", "scorePoint": 1},
      {"ID": 4, "scoreType": "LegendaryCount", "scorePoint": 1},
      {"ID": 5, "scorePoint": 1, "conditions": [
          {"achieveType": "EliteKillTurn", "valueOperation": "EqualTo", "goValue": 1, "clearValueType": "BattleEnd"},
          {"achieveType": "EliteBattleVictory", "goValue": 1, "clearValueType": "BattleEnd"}]}])"}}));
  game.Begin();
  for (int i = 0; i < 2; ++i) {
    game.Enter(LevelType::EliteMonster);
    game.Wait(2);
    game.FinishStep();
  }
  game.Raise("Item 0 -50, Item 212 3, Item 6 1");
  EventManager::GameOver();
  EXPECT_THAT(Lines(game.Screens().endings.at(0).scores),
              ElementsAre("1: 60 for 60", "2: 2 for 2", "3: 3 for 3", "4: 1 for 1", "5: 2 for 2"));
}

}  // namespace
}  // namespace tavrin::small_world
