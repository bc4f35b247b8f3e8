#pragma once

#include "battle/units/unit.h"
#include "core/model/run_types.h"
#include "engine/component.h"

namespace tavrin {

class GameManager;

// The course of a battle: its start, the turns in order of speed, the Death's arrival, and its one
// outcome. Each step waits for the board to settle and then raises the event that begins the next.
//
//   BattleStart, then again and again: TurnStart, the unit acts, TurnPass, TurnEnd.
//   At last one of BattleEnd (won), GameOver (the hero died) and KillDeath.
class TurnFlow : public Component {
 public:
  explicit TurnFlow(GameManager& game) : game_(game) {}

  void TurnPass();
  // Looks, a moment from now, whether that was the last one.
  void OnEnemyLeft();
  // Drops the turn or the ending that is under way.
  void Reset();

  void OnEnable() override;

 private:
  void OnBattleStartEvent(int levelIndex, LevelType levelType, int roomID);
  Routine Delay();
  void NextUnit();

  void OnTurnStartEvent(Unit* unit);
  void StartHeroTurn(Unit& hero);
  void BringDeathNearer(Unit& hero);
  Routine TurnStartFinishDelay(Ref<Unit> unit);
  void OnTurnStartFinish(Unit* unit);
  void SkipTurn(Unit* unit);

  Routine WaitToTurnEnd();
  void EndTurn(Unit* unit);
  void OnTurnEndEvent(Unit* unit);
  Routine TurnEndFinishDelay(Ref<Unit> unit, bool isAutoPlayed);
  void OnTurnEndFinish(Unit* unit);
  // Waits for the board to settle. A hero with DoubleChoice is then asked about his equipment again.
  Routine SettleAndAskAgain(Ref<Unit> unit, TriggerState state);

  void OnUnitDeathEvent(Unit* unit);
  void OnBossDeathDeathEvent();
  Routine CheckBattleEnd();
  bool HasEnemiesLeft() const;
  Routine WaitToBattleEnd();
  Routine BattleEndDelay();
  void OnBattleEndEvent();
  // Ends the fighting. False if it has ended already, in which case that outcome stands.
  bool Decide();
  bool IsOver() const;

  GameManager& game_;
};

}  // namespace tavrin
