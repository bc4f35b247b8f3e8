#pragma once

#include <vector>

#include "battle/units/camp.h"
#include "battle/units/unit_data.h"
#include "core/model/queries.h"
#include "engine/engine.h"
#include "engine/routine.h"

namespace tavrin {

// Sorts by current Speed, fastest first. Ties fall in a fixed order that rooms are designed around.
void SortBySpeed(UnitList& units);

// Owns the sides and, through them, the units on the board. It spawns and removes units, says whose
// turn is next and carries a moment to many units. Every query answers a new list, sides in table order.
class CampManager : public Manager<CampManager>, public UnitQuery {
 public:
  int playerCampID = 0;
  int deathCampID = 0;
  Ref<Unit> player;
  Ref<Unit> bossDeath;  // Only while the Death is on the board.
  std::vector<Camp> camps;

  // Sets up the sides and spawns the run's hero. Once for each chapter scene.
  void CreatePlayer();
  // Spawns a room's units, `offset` world units further right than their slots say.
  void InitUnits(const std::vector<UnitData>& unitDatas, float offset);
  void CreateDeath();
  // Null when no slot is free. With `inheritPosition` the new unit takes the summoner's own slot.
  Unit* SummonUnit(Unit& summoner, int unitID, bool inheritPosition);
  // Takes a unit off the board, with the minions that depend on it. True if it was the Death.
  bool RemoveUnit(Unit& unit, UnitState unitState);
  void RemoveDeath();

  // The health bars appear a little after the battle is set up.
  void OnBattleStartEnd();
  // Stores the Death's health and clears every side but the hero's.
  void OnBattleEndEvent();
  void HideUIUnit();

  // The fastest unit that has not acted in this round, or null.
  Unit* GetNextUnit() const;
  Unit* NewRound();
  void ClearActed();
  UnitList GetSpeedSortedUnit() const;

  // Runs a moment on the living units, fastest first, but for the two given; either may be null.
  void TriggerAllUnit(const Unit* attacker, const Unit* target, TriggerTime moment);
  // Runs a moment on the other living units of a unit's side.
  void TriggerTeammate(const Unit& unit, TriggerTime moment);

  UnitList GetAllUnits() const;
  UnitList GetAllAliveUnits() const;
  UnitList GetAllUnitsExcept(const Unit* unit) const;
  UnitList GetEnemyUnits(int unitCampID) const;
  UnitList GetTeammateUnits(int unitCampID) const;
  UnitList GetTeammateUnitsExcept(const Unit* unit, int unitCampID) const;
  UnitList GetAliveUnitsByID(int unitID) const;
  UnitList GetChildenForUnit(const Unit& parent) const;
  UnitList GetZoneUnits(int zoneID) const;
  UnitList GetAliveUnitsByZone(int zoneID) const;
  std::vector<Combatant*> GetAliveCombatants() const override;

  // Null when there is no such side.
  Camp* GetCampByCampID(int ID);
  // -1 before the sides are set up.
  int GetDeathCampID() const;
  // A template of the hero's side, or null.
  const UnitTemplate* GetPlayerTemplate();
  const UnitTemplate* GetRandomPlayerTemplate();
  // Colours that tell sides apart.
  static std::vector<Color> ColorEnum();

  void OnEnable() override;

 private:
  struct Slot {
    UnitData data;
    Ref<Unit> curUnit;
  };

  void OnBattleStartEvent(int levelIndex, LevelType levelType, int roomID);
  Routine ShowUIUnit();
  Routine ShowUIBar();

  Unit& Spawn(Camp& camp, const UnitTemplate& authored, Vec2 position, Unit* parent);
  Unit& SpawnInSlot(Camp& camp, const UnitTemplate& authored, Slot& slot, float offset, Unit* parent);
  void BecomeDeath(Unit& unit);
  void SetBossDeath(Unit* unit);
  Slot* FindSummonSlot(const Unit& summoner, bool inheritPosition);

  std::vector<Slot> slots_;  // Those of the room being fought.
};

}  // namespace tavrin
