/*
 * Holds the units of one side and answers filtered lists of them. The queries start from
 * GetAllUnits, which skips empty references and builds a new list. Callers can therefore remove or
 * destroy units while walking a result.
 */
#include "battle/units/camp.h"

#include "core/lists.h"
#include "engine/node.h"

namespace tavrin {

UnitList Camp::GetAllUnits() const {
  UnitList units;
  for (Unit* unit : allUnits) {
    if (unit) units.push_back(unit);
  }
  return units;
}

UnitList Camp::GetAliveUnits() const { return Filtered(GetAllUnits(), std::mem_fn(&Unit::IsAlive)); }

UnitList Camp::GetUnitsByZoneID(int zoneID) const {
  return Filtered(GetAllUnits(), [&](const Unit* unit) { return unit->GetCampID() == zoneID; });
}

UnitList Camp::GetAliveUnitsByZone(int zoneID) const {
  return Filtered(GetAllUnits(), [&](const Unit* unit) {
    return !unit->IsDead() && unit->GetStatus().GetInt(AttributeType::ZoneID) == zoneID;
  });
}

// Compares addresses, and a unit that is not a member changes nothing, so a caller may ask each
// side in turn.
void Camp::Remove(const Unit& unit) {
  std::erase_if(allUnits, [&](const Unit* member) { return member == &unit; });
}

// Takes the living units of the zone; dead ones stay in the list. Each leaves the list before its
// node is destroyed.
void Camp::ClearUnitsByZone(int zoneID) {
  for (Unit* unit : GetAliveUnitsByZone(zoneID)) {
    Remove(*unit);
    unit->GetNode().Destroy();
  }
}

void Camp::ClearAllUnits() {
  for (Unit* unit : GetAllUnits()) unit->GetNode().Destroy();
  allUnits.clear();
}

void Camp::ShowUIUnits() {
  for (Unit* unit : GetAllUnits()) {
    if (unit->uiFightUnit) unit->uiFightUnit->SetShown(true);
  }
}

void Camp::HideUIUnits() {
  for (Unit* unit : GetAllUnits()) {
    if (unit->uiFightUnit) unit->uiFightUnit->SetShown(false);
  }
}

void Camp::ShowUIBar(bool isShow) {
  if (isPlayerCamp) return;
  for (Unit* unit : GetAllUnits()) {
    if (unit->uiFightUnit) unit->uiFightUnit->SetBarAlpha(isShow ? 1 : 0);
  }
}

}  // namespace tavrin
