#include "battle/units/unit_db.h"

#include <algorithm>

#include "core/content/content.h"
#include "core/text/lang.h"

namespace tavrin {

const UnitDB& UnitDB::LoadDB() { return LoadTable<UnitDB>(); }

const UnitTemplate* UnitDB::GetUnitByID(int ID) const {
  const auto row = std::ranges::find(units, ID, &UnitTemplate::ID);
  return row == units.end() ? nullptr : &*row;
}

const UnitTemplate* UnitDB::GetPlayerTemplate(int campID) const {
  const auto row = std::ranges::find(units, campID, &UnitTemplate::GetBasicCampID);
  return row == units.end() ? nullptr : &*row;
}

const UnitTemplate* UnitDB::GetUnitByIndex(int index) const {
  return index >= 0 && index < std::ssize(units) ? &units[index] : nullptr;
}

int UnitDB::GetIndexByUnitID(int ID) const {
  const UnitTemplate* row = GetUnitByID(ID);
  return row ? static_cast<int>(row - units.data()) : 0;
}

int UnitDB::GetMinID() const {
  constexpr int kCeiling = 10000;
  int least = kCeiling;
  for (const UnitTemplate& unit : units) least = std::min(least, unit.ID);
  return least;
}

std::vector<std::string> UnitDB::GetUnitNames() const {
  std::vector<std::string> names;
  for (const UnitTemplate& unit : units) names.push_back(Lang::GetValue(unit.unitName));
  return names;
}

}  // namespace tavrin
