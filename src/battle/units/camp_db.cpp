#include "battle/units/camp_db.h"

#include <algorithm>

#include "core/content/content.h"

namespace tavrin {

const CampDB& CampDB::LoadDB() { return LoadTable<CampDB>(); }

const CampData* CampDB::GetCampByID(int ID) const {
  const auto row = std::ranges::find(camps, ID, &CampData::ID);
  return row == camps.end() ? nullptr : &*row;
}

int CampDB::GetPlayerCampID() const {
  const auto row = std::ranges::find_if(camps, &CampData::isPlayerCamp);
  return row == camps.end() ? 0 : row->ID;
}

const CampData* CampDB::GetCampByIndex(int index) const {
  return index >= 0 && index < std::ssize(camps) ? &camps[index] : nullptr;
}

int CampDB::GetIndexByCampID(int ID) const {
  const CampData* row = GetCampByID(ID);
  return row ? static_cast<int>(row - camps.data()) : 0;
}

std::vector<std::string> CampDB::GetCampNames() const {
  std::vector<std::string> names;
  for (const CampData& camp : camps) names.push_back(camp.campName);
  return names;
}

}  // namespace tavrin
