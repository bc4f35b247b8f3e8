/*
 * Keeps counters against targets and tells when a row of them is complete. An amount goes to every
 * condition of its type, passes through UpdatedValue, and is later compared with the target by
 * Holds; a row is finished when all its conditions hold at the same time. Nothing here marks a row
 * as unlocked, so the caller sets unLock and decides when to clear the counters. AchieveDBData::Of
 * reduces a table to the progress worth saving.
 */
#include "run/score/achieve.h"

#include "core/content/content.h"
#include "core/lists.h"
#include "core/model/rows.h"
#include "run/saturate.h"

namespace tavrin {

int UpdatedValue(UpdateValueType updateValueType, int counter, int amount) {
  switch (updateValueType) {
    // The sum is made in 64 bits so that it cannot overflow before Saturate narrows it to an int.
    // Amounts may be negative: a counter of 5 fed -2 becomes 3.
    case UpdateValueType::Accumulate: return Saturate(int64_t{counter} + amount);
    case UpdateValueType::GreaterCover: return std::max(counter, amount);
    case UpdateValueType::Overlay: return amount;
  }
  return counter;
}

AchieveCondition AchieveCondition::Clone() const {
  AchieveCondition copy = *this;
  copy.unitID = 0;
  copy.value = 0;
  return copy;
}

// An untouched counter can already pass: at value 0 a LessThan test against 5 holds from the
// start, so it is the row's other conditions that hold it back.
bool AchieveCondition::Holds() const {
  switch (valueOperation) {
    case ValueOperation::LessThan: return value < goValue;
    case ValueOperation::LessThanOrEqualTo: return value <= goValue;
    case ValueOperation::GreaterThan: return value > goValue;
    case ValueOperation::GreaterThanOrEqualTo: return value >= goValue;
    case ValueOperation::EqualTo: return value == goValue;
  }
  return false;
}

bool AchieveCondition::HasDrawnTarget() const {
  return achieveType == AchieveType::ChooseUnknowCount || achieveType == AchieveType::ChooseEliteCount;
}

Achieve Achieve::Clone() const {
  Achieve copy = *this;
  for (AchieveCondition& condition : copy.conditions) condition = condition.Clone();
  copy.lockIcon = {};
  copy.unLock = false;
  return copy;
}

void Achieve::SetAchievement(AchieveType achieveType, int value, int ID) {
  for (AchieveCondition& condition : conditions) {
    if (condition.achieveType != achieveType) continue;
    if (achieveType != AchieveType::KillUnit || condition.unitID == ID) condition.UpdateValue(value);
  }
}

void Achieve::SetTargetValue(AchieveType achieveType, int value) {
  for (AchieveCondition& condition : conditions) {
    if (condition.achieveType == achieveType) condition.goValue = value;
  }
}

// A row with no conditions counts as finished, because all_of is true for an empty list.
bool Achieve::AchievementFinish() const { return std::ranges::all_of(conditions, &AchieveCondition::Holds); }

const AchieveCondition* Achieve::GetConditionByType(AchieveType achieveType) const {
  const auto condition = std::ranges::find(conditions, achieveType, &AchieveCondition::achieveType);
  return condition == conditions.end() ? nullptr : &*condition;
}

void Achieve::ClearAchievement(ClearValueType clearValueType) {
  for (AchieveCondition& condition : conditions) {
    // Only the exact kind is cleared. BattleEnd leaves the TurnEnd counters alone, so a caller
    // that ends a battle clears both.
    if (condition.clearValueType == clearValueType) condition.value = 0;
  }
}

void Achieve::ClearAchievement(AchieveType achieveType) {
  for (AchieveCondition& condition : conditions) {
    if (condition.achieveType == achieveType) condition.value = 0;
  }
}

void Achieve::NewGameClear() {
  for (AchieveCondition& condition : conditions) {
    if (condition.clearValueType != ClearValueType::None) condition.value = 0;
  }
}

std::vector<int> Achieve::GetLockItemIDs() const {
  std::vector<int> itemIDs;
  for (const Data& entry : result.GetDataByType(DataType::UnlockItem)) itemIDs.push_back(entry.ID);
  return itemIDs;
}

const AchieveDB& AchieveDB::LoadDB() { return LoadTable<AchieveDB>(); }

std::vector<Achieve> AchieveDB::GetAchieves(bool isAchievement) const {
  return Filtered(achieves, [&](const Achieve& row) { return row.isAchievement == isAchievement; });
}

AchieveDBData AchieveDBData::Of(const AchieveDB& table) {
  AchieveDBData record{.unlockItemIDs = table.unlockItemIDs};
  for (const Achieve& row : table.achieves) {
    AchieveData& data = record.achieveDatas.emplace_back(AchieveData{.ID = row.ID, .unLock = row.unLock});
    for (const AchieveCondition& condition : row.conditions) {
      // Fixed targets are saved as 0 and come from the table on loading, so a changed table takes
      // effect. Drawn targets belong to the run and must be saved with it.
      data.conditionDatas.push_back({condition.achieveType, condition.unitID, condition.value,
                                     condition.HasDrawnTarget() ? condition.goValue : 0});
    }
  }
  return record;
}

const AchieveData* AchieveDBData::GetAchieveDataByID(int ID) const { return FindRow(achieveDatas, ID); }

}  // namespace tavrin
