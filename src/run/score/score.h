#pragma once

#include <string_view>
#include <vector>

#include "run/score/achieve.h"

namespace tavrin {

// What a row counts. UseCondition counts the times that all of its conditions came true.
TAVRIN_ENUM(ScoreType, UseCondition, RoomCount, RarelyCount, CoinCount, CurseCount, KillMonsterCount,
            LegendaryCount, TalentCount, DeathLevel, DifficultyLevel)

// How the count and `scorePoint` make points.
TAVRIN_ENUM(CalculateType, Once, Multiply, Divide, TotalPercent)

// Rows of one group are shown as one line. CardCount rows stay apart, and show the size of the deck.
TAVRIN_ENUM(ScoreMergeType, None, BossVictory, EliteVictory, CardCount, KillDeath)

// A line of the score.
struct Score : Achieve {
  ScoreType scoreType = ScoreType::UseCondition;
  UpdateValueType updateValueType = UpdateValueType::Accumulate;
  CalculateType calculateType = CalculateType::Multiply;
  ScoreMergeType scoreMergeType = ScoreMergeType::None;
  int value = 0;
  int scorePoint = 0;  // A factor, a divisor or a percentage; in a result, the points earned.

  // What a result shows of the row.
  Score Clone() const;
  void UpdateValue(int amount) { value = UpdatedValue(updateValueType, value, amount); }
};
TAVRIN_DERIVED_RECORD(Score, Achieve, scoreType, updateValueType, calculateType, scoreMergeType, value,
                      scorePoint)

// The lines that earned something, and their sum.
struct ScoreSheet {
  std::vector<Score> scores;
  int totalPoint = 0;
};

// The score table. A run counts in a copy of it, which is saved whole.
struct ScoreDB {
  std::vector<Score> scores;

  static const ScoreDB& LoadDB();
  // The points of the rows as they stand. Percentages come last, and each is of the same total.
  ScoreSheet Total() const;
};
TAVRIN_RECORD(ScoreDB, scores)

}  // namespace tavrin
