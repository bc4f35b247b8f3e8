#pragma once

#include <vector>

#include "battle/units/camp_db.h"
#include "battle/units/unit.h"

namespace tavrin {

// A side of the battle, with its units in the order they were spawned.
class Camp : public CampData {
 public:
  explicit Camp(const CampData& authored) : CampData(authored) {}

  std::vector<Ref<Unit>> allUnits;

  UnitList GetAllUnits() const;
  UnitList GetAliveUnits() const;
  UnitList GetUnitsByZoneID(int zoneID) const;
  UnitList GetAliveUnitsByZone(int zoneID) const;

  void Remove(const Unit& unit);
  // These destroy the units that they remove.
  void ClearUnitsByZone(int zoneID);
  void ClearAllUnits();

  void ShowUIUnits();
  void HideUIUnits();
  // Shows or hides the health bars. The hero's side is left alone.
  void ShowUIBar(bool isShow);
};

}  // namespace tavrin
