// The order of turns, moments for many units, and the questions that others ask of the sides.
#include <algorithm>

#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/lists.h"
#include "core/random/list_extension.h"

namespace tavrin {
namespace {

float SpeedOf(const Unit* unit) { return unit->GetAttribute(AttributeType::Speed); }

// Not std::sort: how equal speeds come out must be the same on every platform.
void QuickSort(UnitList& units, int low, int high) {
  // This also ends the sort of an empty list, which arrives with `high` at -1.
  if (low >= high) return;
  // The middle unit sets the pivot. Speeds 5, 5, 9 have pivot 5: the first 5 swaps with the 9, the
  // middle unit swaps with itself, and the result is 9, 5, 5 with the two fives in reverse order.
  const float pivot = SpeedOf(units[low + (high - low) / 2]);
  int i = low;
  int j = high;
  while (true) {
    while (i < high && SpeedOf(units[i]) > pivot) ++i;
    while (j > low && pivot > SpeedOf(units[j])) --j;
    // Strictly greater, so that when both scans stop on one unit it swaps with itself and `i` and
    // `j` still pass each other. The two calls below then get ranges that do not overlap.
    if (i > j) break;
    std::swap(units[i++], units[j--]);
  }
  QuickSort(units, low, j);
  QuickSort(units, i, high);
}

// Gathers the units that pass a test, as Unit* or as Combatant*.
template <class Element = Unit*, class Predicate>
std::vector<Element> Gather(const std::vector<Camp>& camps, Predicate keep) {
  constexpr int kUsualBoard = 8;
  std::vector<Element> units;
  units.reserve(kUsualBoard);
  for (const Camp& camp : camps) {
    // Units come out camp by camp, in the order of each camp's list. SortBySpeed starts from this
    // order, so it also settles how equal speeds come out.
    for (Unit* unit : camp.allUnits) {
      if (unit && keep(*unit)) units.push_back(unit);
    }
  }
  return units;
}

}  // namespace

// The size becomes an int before 1 is taken off, so an empty list gives -1 and not a huge unsigned
// number.
void SortBySpeed(UnitList& units) { QuickSort(units, 0, static_cast<int>(units.size()) - 1); }

UnitList CampManager::GetSpeedSortedUnit() const {
  UnitList units = GetAllUnits();
  SortBySpeed(units);
  return units;
}

// The order is worked out anew at each call, so a change of speed counts at once. With speeds 9, 6
// and 4 and the 9 having acted, the 6 is next; if the 4 has risen to 8 by then, it goes first.
Unit* CampManager::GetNextUnit() const {
  for (Unit* unit : GetSpeedSortedUnit()) {
    if (unit->GetBasicAttribute(AttributeType::Acted) == 0) return unit;
  }
  return nullptr;
}

Unit* CampManager::NewRound() {
  // The flags must be cleared before the search, or the units that acted last round would be
  // passed over.
  ClearActed();
  return GetNextUnit();
}

void CampManager::ClearActed() {
  for (Unit* unit : GetAllAliveUnits()) unit->SetBasicAttribute(AttributeType::Acted, 0);
}

void CampManager::TriggerAllUnit(const Unit* attacker, const Unit* target, TriggerTime moment) {
  // The list is complete before the first trigger. A unit that joins during the triggers is not
  // visited, and one that dies during them still gets its call. The two exclusions compare
  // addresses, so a null attacker or target excludes nobody.
  UnitList units =
      Gather(camps, [&](const Unit& unit) { return &unit != attacker && &unit != target && unit.IsAlive(); });
  SortBySpeed(units);
  for (Unit* unit : units) GameManager::GetInstance()->TriggerUnit(*unit, moment);
}

void CampManager::TriggerTeammate(const Unit& unit, TriggerTime moment) {
  for (Unit* teammate : GetTeammateUnitsExcept(&unit, unit.GetBasicCampID())) {
    GameManager::GetInstance()->TriggerUnit(*teammate, moment);
  }
}

UnitList CampManager::GetAllUnits() const {
  return Gather(camps, [](const Unit&) { return true; });
}

UnitList CampManager::GetAllAliveUnits() const { return Gather(camps, std::mem_fn(&Unit::IsAlive)); }

std::vector<Combatant*> CampManager::GetAliveCombatants() const {
  return Gather<Combatant*>(camps, std::mem_fn(&Unit::IsAlive));
}

UnitList CampManager::GetAllUnitsExcept(const Unit* unit) const {
  return Gather(camps, [&](const Unit& other) { return &other != unit && other.IsAlive(); });
}

UnitList CampManager::GetEnemyUnits(int unitCampID) const {
  // The side is read from the current status, effects included, and not from the camp whose list
  // holds the unit.
  return Gather(camps, [&](const Unit& unit) { return unit.IsAlive() && unit.GetCampID() != unitCampID; });
}

UnitList CampManager::GetTeammateUnits(int unitCampID) const {
  // No unit has a null address, so nobody is left out.
  return GetTeammateUnitsExcept(nullptr, unitCampID);
}

UnitList CampManager::GetTeammateUnitsExcept(const Unit* unit, int unitCampID) const {
  return Gather(camps, [&](const Unit& other) {
    return &other != unit && other.IsAlive() && other.GetCampID() == unitCampID;
  });
}

UnitList CampManager::GetAliveUnitsByID(int unitID) const {
  return Gather(camps, [&](const Unit& unit) { return unit.ID == unitID && unit.IsAlive(); });
}

UnitList CampManager::GetChildenForUnit(const Unit& parent) const {
  // Compares the summoner itself and not its ID, so two summoners made from one template keep
  // their minions apart.
  return Gather(camps, [&](const Unit& unit) { return unit.parent == &parent && unit.IsAlive(); });
}

UnitList CampManager::GetZoneUnits(int zoneID) const {
  UnitList units;
  for (const Camp& camp : camps) Append(units, camp.GetUnitsByZoneID(zoneID));
  return units;
}

UnitList CampManager::GetAliveUnitsByZone(int zoneID) const {
  UnitList units;
  for (const Camp& camp : camps) {
    // The player's camp is left out here, unlike in GetZoneUnits.
    if (!camp.isPlayerCamp) Append(units, camp.GetAliveUnitsByZone(zoneID));
  }
  return units;
}

Camp* CampManager::GetCampByCampID(int ID) {
  const auto camp = std::ranges::find(camps, ID, &Camp::ID);
  // The pointer leads into the `camps` vector, so it must not be kept across a change to that
  // vector.
  return camp == camps.end() ? nullptr : &*camp;
}

int CampManager::GetDeathCampID() const {
  const auto camp = std::ranges::find_if(camps, &Camp::isDeathCamp);
  return camp == camps.end() ? -1 : camp->ID;
}

const UnitTemplate* CampManager::GetPlayerTemplate() {
  // Refreshes the stored `playerCampID` as well, so this lookup changes the manager.
  playerCampID = CampDB::LoadDB().GetPlayerCampID();
  return UnitDB::LoadDB().GetPlayerTemplate(playerCampID);
}

const UnitTemplate* CampManager::GetRandomPlayerTemplate() {
  playerCampID = CampDB::LoadDB().GetPlayerCampID();
  std::vector<const UnitTemplate*> heroes;
  for (const UnitTemplate& unit : UnitDB::LoadDB().units) {
    // The candidates are pointers to rows of the loaded table, not copies.
    if (unit.GetBasicCampID() == playerCampID) heroes.push_back(&unit);
  }
  return ListExtension::GetRandom(heroes, SeedKey::ChallengeMode);
}

std::vector<Color> CampManager::ColorEnum() {
  return {Color::Hex(0xD5D7C3), Color::Hex(0xE57EB8), Color::Hex(0xE5DF7E),
          Color::Hex(0x7EDAE5), Color::Hex(0x88F7B6), Color::Hex(0xAF79FF)};
}

}  // namespace tavrin
