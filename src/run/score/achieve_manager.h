#pragma once

#include <string>
#include <vector>

#include "core/model/attribute_type.h"
#include "core/model/fwd.h"
#include "core/model/run_types.h"
#include "core/model/trigger_time.h"
#include "engine/engine.h"
#include "run/score/achieve.h"

namespace tavrin {

class Unit;

// New cards, with the row that unlocked them.
struct UnlockInfo {
  ItemList cards;
  Achieve achieve;
};

// Feeds the counters of achievements and unlock goals from the battle and the run. An achievement
// unlocks the moment its conditions hold; a goal is tested when a run ends, and its counters add up over
// all runs. A run with modifiers feeds nothing but its play time, and unlocks nothing.
class AchieveManager : public Manager<AchieveManager> {
 public:
  // The table with the player's progress in it.
  const AchieveDB& GetAchieveDB() const { return achieveDB_; }
  bool IsCardUnlocked(int itemID) const;

  // Feeds an amount to every row. `ID` is the unit that died, for KillUnit.
  void SetAchievement(AchieveType achieveType, int value, int ID = 0);
  void SetTargetValue(AchieveType achieveType, int value);
  // Clearing spares the goals.
  void ClearAchievement(ClearValueType clearValueType);
  void ClearAchievement(AchieveType achieveType);
  void NewGameClear();

  // Rebuilds the table and merges the saved progress into it.
  void LoadAchieve(const AchieveDBData& achieveDBData);
  void SaveAchieve();
  // Feeds the play time since the last call, and saves.
  void SaveTime();

  // Called by the battle before it clears its piles.
  void OnBattleEndEvent();
  // The three ends of a run.
  void OnGameFinishEvent();
  void OnKillDeathEvent();
  void OnGameOverEvent();
  // Raises the results of the goals that have been reached.
  void UnlockCards();

  // The first such counter among the achievements; 0 if there is none.
  int GetValueByAchieveType(AchieveType achieveType) const;
  static AchieveCondition* GetConditionByType(std::vector<AchieveCondition>& achieveConditions,
                                              AchieveType achieveType, int unitID);
  // What must be done to unlock the card, in the current language; empty if no row unlocks it.
  std::string GetUnlockCondition(int itemID) const;
  // The row that unlocks the card, or null.
  const Achieve* GetAchieveByItemID(int itemID) const;
  // The cards grouped by the row that unlocks them. Those that no row unlocks are left out.
  std::vector<UnlockInfo> GetUnlockInfos(const ItemList& cards) const;
  void AddUnlockInfo(std::vector<UnlockInfo>& unlockInfos, const ItemPtr& card) const;
  // The cards of every row that is still locked.
  std::vector<int> GetLockItemIDs() const;
  void ShowAchieves() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnTurnStartEvent(Unit* unit);
  void OnTurnEndEvent(Unit* unit);
  void OnUnlockCardEvent(int itemID);
  void OnUnitDeathEvent(Unit* unit);
  void OnMoveCardEvent(const ItemList& cards, UnitType cardFrom, AttributeType destination);
  void OnPathChooseEvent(LevelType levelType, int roomID);
  void OnPlayCardEvent(const ItemPtr& card, Unit* unit, bool consumeCardsToGainEnergy, bool isHeroSkill);
  void OnPlayTempCardEvent(const ItemPtr& item);

  void FeedBlock();
  void FeedCursesInLibrary();
  void FeedUnlockedCards();
  void FeedVictory(AchieveType winType);
  void MergeProgress(const AchieveDBData& achieveDBData);
  void MergeStartCards();

  AchieveDB achieveDB_;
  double saveTime_ = 0;
};

}  // namespace tavrin
