/*
 * Turns the counts of a score table into points and lines to show. Total prices each row and lets
 * AddLine merge the grouped ones, then adds the percentages. The table itself stays unchanged.
 */
#include "run/score/score.h"

#include <algorithm>

#include "core/content/content.h"
#include "run/saturate.h"

namespace tavrin {
namespace {

int PointsOf(const Score& row) {
  switch (row.calculateType) {
    case CalculateType::Once: return row.scorePoint;
    case CalculateType::Multiply: return Saturate(int64_t{row.value} * row.scorePoint);
    // A count of 250 with a divisor of 100 earns 2; a divisor of 0 earns nothing.
    case CalculateType::Divide: return row.scorePoint == 0 ? 0 : row.value / row.scorePoint;
    default: return 0;
  }
}

int PercentOf(const Score& row, int total) {
  const auto percent = static_cast<float>(Saturate(int64_t{row.value} * row.scorePoint));
  // A value of 2 at 25 percent each, on 500 points, earns 250.
  return Saturate(static_cast<int64_t>(percent / 100 * static_cast<float>(total)));
}

void AddLine(std::vector<Score>& lines, const Score& row, int points) {
  Score line = row.Clone();
  line.scorePoint = points;
  if (row.calculateType == CalculateType::Once) line.value = 1;

  if (row.scoreMergeType == ScoreMergeType::CardCount) {
    // Read from the row, because Clone has zeroed the counters in the line's conditions.
    if (const AchieveCondition* cards = row.GetConditionByType(AchieveType::CardCount)) {
      line.value = cards->value;
    }
  } else if (row.scoreMergeType != ScoreMergeType::None) {
    const auto group = std::ranges::find(lines, row.scoreMergeType, &Score::scoreMergeType);
    if (group != lines.end()) {
      // The group's first row names the line: 1 for 50 points and 2 for 200 become 3 for 250.
      group->scorePoint = Saturate(int64_t{group->scorePoint} + points);
      group->value = Saturate(int64_t{group->value} + line.value);
      return;
    }
  }
  lines.push_back(std::move(line));
}

}  // namespace

Score Score::Clone() const {
  Score copy;
  copy.name = name;
  copy.desc = desc;
  copy.ID = ID;
  for (const AchieveCondition& condition : conditions) copy.conditions.push_back(condition.Clone());
  copy.scoreType = scoreType;
  copy.calculateType = calculateType;
  copy.scoreMergeType = scoreMergeType;
  copy.value = value;
  copy.scorePoint = scorePoint;
  return copy;
}

const ScoreDB& ScoreDB::LoadDB() { return LoadTable<ScoreDB>(); }

ScoreSheet ScoreDB::Total() const {
  ScoreSheet sheet;
  int64_t total = 0;
  for (const Score& row : scores) {
    if (row.value < 1 || row.calculateType == CalculateType::TotalPercent) continue;
    const int points = PointsOf(row);
    AddLine(sheet.scores, row, points);
    total += points;
  }

  // Fixed before percentages are added, so they do not compound: two of 25 percent on 1000 give
  // 1500.
  const int base = Saturate(total);
  for (const Score& row : scores) {
    if (row.value < 1 || row.calculateType != CalculateType::TotalPercent) continue;
    Score& line = sheet.scores.emplace_back(row.Clone());
    line.scorePoint = PercentOf(row, base);
    total += line.scorePoint;
  }
  sheet.totalPoint = Saturate(total);
  return sheet;
}

}  // namespace tavrin
