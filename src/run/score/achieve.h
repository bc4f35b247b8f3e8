#pragma once

#include <string>
#include <vector>

#include "core/model/conditions.h"
#include "core/text/text_key.h"
#include "engine/asset_name.h"

namespace tavrin {

// clang-format off
// The quantities that achievements, unlock goals and score rows count.
TAVRIN_ENUM(AchieveType,
    BattleVictory = 0, EliteBattleVictory, BossBattleVictory, GameVictoty, GameFinish, KillDeath, KillUnit,
    ChooseRoomCount, GameVictoryTime, ContinuousVictory,
    UnlockCardCount = 10, UnlockAchieveCount, GetAvailableCard, LibraryCurseCard, DestroyCard,
    HandCardInTurnEnd, LeaveDiscard, GetDefense, KillTurn, EliteKillTurn,
    BossKillTurn = 20, EquipCount, ChooseUnknowCount, ChooseEliteCount, DiscardCountInBattleVictory,
    OneAttackKill, CoinCount, KillByDeath, UseCardCount, TurnEnd,
    BattleEnd = 30, EliteBattleEnd, BossBattleEnd, KillDeathLevel, Player, DeathLevel, HardLevel, CardCount,
    DamagePoint, SceneID)
// clang-format on

// Whether an amount is added to a counter, replaces a smaller one, or replaces any.
TAVRIN_ENUM(UpdateValueType, Accumulate, GreaterCover, Overlay)

// When a counter goes back to 0.
TAVRIN_ENUM(ClearValueType, None, TurnEnd, BattleEnd, GameOver, Finish)

// The counter after it was fed the amount.
int UpdatedValue(UpdateValueType updateValueType, int counter, int amount);

// A counter and the target that it is compared with.
struct AchieveCondition {
  AchieveType achieveType = AchieveType::BattleVictory;
  ValueOperation valueOperation = ValueOperation::GreaterThanOrEqualTo;
  int unitID = 0;  // Whose deaths KillUnit counts.
  int value = 0;
  int goValue = 0;
  UpdateValueType updateValueType = UpdateValueType::Accumulate;
  ClearValueType clearValueType = ClearValueType::None;

  // The same test, with no progress and no unit.
  AchieveCondition Clone() const;
  void UpdateValue(int amount) { value = UpdatedValue(updateValueType, value, amount); }
  bool Holds() const;
  // Whether the target is set by each run's map, and so is saved with the counter.
  bool HasDrawnTarget() const;
};
TAVRIN_RECORD(AchieveCondition, achieveType, valueOperation, unitID, value, goValue, updateValueType,
              clearValueType)

// An achievement, or a goal that unlocks cards and heroes. Also the base of the score rows.
struct Achieve {
  TextKey name;
  int ID = -1;
  Sprite icon;
  Sprite lockIcon;
  TextKey desc;
  std::string steamID;
  std::vector<AchieveCondition> conditions;
  Status result;  // Raised when a goal is reached.
  bool isAchievement = false;
  bool unLock = false;

  // A locked copy with no progress and no lock icon.
  Achieve Clone() const;

  // Feeds the conditions of this type. `ID` is the unit that died, for KillUnit.
  void SetAchievement(AchieveType achieveType, int value, int ID);
  void SetTargetValue(AchieveType achieveType, int value);
  // Whether every condition holds.
  bool AchievementFinish() const;
  bool HaveCondition(AchieveType achieveType) const { return GetConditionByType(achieveType); }
  const AchieveCondition* GetConditionByType(AchieveType achieveType) const;

  void ClearAchievement(ClearValueType clearValueType);
  void ClearAchievement(AchieveType achieveType);
  // Clears every counter that is ever cleared.
  void NewGameClear();

  // The cards that this row unlocks.
  std::vector<int> GetLockItemIDs() const;
  bool HaveLockItemID(int itemID) const { return result.ContainsData(DataType::UnlockItem, itemID); }
};
TAVRIN_RECORD(Achieve, name, ID, icon, lockIcon, desc, steamID, conditions, result, isAchievement, unLock)

// The table of achievements and goals. The manager's copy of it carries the player's progress.
struct AchieveDB {
  std::vector<Achieve> achieves;
  std::vector<int> unlockItemIDs;  // The cards that rewards and shops may offer.
  int maxDeathLevel = 1;
  int maxHardLevel = 1;
  float version = 0;

  static const AchieveDB& LoadDB();
  // The achievements, or else the goals.
  std::vector<Achieve> GetAchieves(bool isAchievement) const;
};
TAVRIN_RECORD(AchieveDB, achieves, unlockItemIDs, maxDeathLevel, maxHardLevel, version)

// The progress as it is saved.
struct ConditionData {
  AchieveType achieveType = AchieveType::BattleVictory;
  int unitID = 0;
  int value = 0;
  int goValue = 0;
};
TAVRIN_RECORD(ConditionData, achieveType, unitID, value, goValue)

struct AchieveData {
  int ID = 0;
  bool unLock = false;
  std::vector<ConditionData> conditionDatas;
};
TAVRIN_RECORD(AchieveData, ID, unLock, conditionDatas)

struct AchieveDBData {
  std::vector<AchieveData> achieveDatas;
  std::vector<int> unlockItemIDs;

  static AchieveDBData Of(const AchieveDB& table);
  const AchieveData* GetAchieveDataByID(int ID) const;
};
TAVRIN_RECORD(AchieveDBData, achieveDatas, unlockItemIDs)

struct AchieveObject {
  AchieveDBData achieveDBData;
};
TAVRIN_RECORD(AchieveObject, achieveDBData)

}  // namespace tavrin
