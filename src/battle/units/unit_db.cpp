/*
 * Answers lookups on the loaded table of unit templates, by ID, by side or by place, where LoadDB
 * hands out the table as constant and the pointers returned lead to its own rows and not to
 * copies.
 */
#include "battle/units/unit_db.h"

#include <algorithm>

#include "core/content/content.h"
#include "core/model/rows.h"

namespace tavrin {

const UnitDB& UnitDB::LoadDB() { return LoadTable<UnitDB>(); }

const UnitTemplate* UnitDB::GetUnitByID(int ID) const { return FindRow(units, ID); }

const UnitTemplate* UnitDB::GetPlayerTemplate(int campID) const {
  const auto row = std::ranges::find(units, campID, &UnitTemplate::GetBasicCampID);
  return row == units.end() ? nullptr : &*row;
}

const UnitTemplate* UnitDB::GetUnitByIndex(int index) const { return RowAt(units, index); }

int UnitDB::GetIndexByUnitID(int ID) const { return IndexOfRow(units, ID); }

int UnitDB::GetMinID() const { return LowestID(units); }

std::vector<std::string> UnitDB::GetUnitNames() const { return NamesOf(units, &UnitTemplate::unitName); }

}  // namespace tavrin
