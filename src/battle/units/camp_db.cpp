/*
 * Loads the table of sides and looks up its rows through the shared row helpers, by ID, by
 * position or by flag.
 */
#include "battle/units/camp_db.h"

#include <algorithm>

#include "core/content/content.h"
#include "core/model/rows.h"

namespace tavrin {

const CampDB& CampDB::LoadDB() { return LoadTable<CampDB>(); }

const CampData* CampDB::GetCampByID(int ID) const { return FindRow(camps, ID); }

// If several rows carry the flag, the first in table order wins.
int CampDB::GetPlayerCampID() const {
  const auto row = std::ranges::find_if(camps, &CampData::isPlayerCamp);
  return row == camps.end() ? 0 : row->ID;
}

const CampData* CampDB::GetCampByIndex(int index) const { return RowAt(camps, index); }

int CampDB::GetIndexByCampID(int ID) const { return IndexOfRow(camps, ID); }

std::vector<std::string> CampDB::GetCampNames() const { return NamesOf(camps, &CampData::campName); }

}  // namespace tavrin
