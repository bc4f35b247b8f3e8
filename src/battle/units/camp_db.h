#pragma once

#include <string>
#include <vector>

#include "engine/record.h"

namespace tavrin {

// Units on these sides are onlookers or allies: a battle is won while they still stand.
constexpr bool IsBystanderCamp(int campID) { return campID == 1 || campID == 5; }

// What is authored about a side. A unit belongs to the side whose ID is its CampID attribute.
struct CampData {
  int ID = 0;
  std::string campName = "Camp";
  bool isPlayerCamp = false;
  bool isAICamp = false;  // The enemy AI takes its units' turns.
  bool isDeathCamp = false;
};
TAVRIN_RECORD(CampData, ID, campName, isPlayerCamp, isAICamp, isDeathCamp)

// The table of sides.
struct CampDB {
  std::vector<CampData> camps;

  static const CampDB& LoadDB();

  // Null when there is no such row.
  const CampData* GetCampByID(int ID) const;
  // 0 when no side is the hero's.
  int GetPlayerCampID() const;

  // Lookups for authoring tools. An absent ID has index 0.
  const CampData* GetCampByIndex(int index) const;
  int GetIndexByCampID(int ID) const;
  std::vector<std::string> GetCampNames() const;
};
TAVRIN_RECORD(CampDB, camps)

}  // namespace tavrin
