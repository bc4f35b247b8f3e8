#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/item.h"

namespace tavrin {

// The card table. Rows are never written: play with their clones.
class ItemDB {
 public:
  std::vector<Item> items;
  bool isEnergyRestriction = true;  // Without it every card is affordable.

  static const ItemDB& LoadDB();

  // Null when there is no such row.
  const Item* GetItemByID(int ID) const;
  const Item* GetItemByIndex(int index) const;
  // -1 when there is no such row.
  int GetIndexByItemID(int ID) const;

  // Lookups for authoring tools. Names are localised; an absent ID has index 0.
  int GetMinID() const;
  std::vector<std::string> GetItemNames() const;
  std::vector<const Item*> GetCardsByAbilityType(CardAbilityType type) const;
  int GetAbilityItemIndexByID(CardAbilityType type, int ID) const;
  const Item* GetAbilityItemByIndex(CardAbilityType type, int index) const;
  std::vector<std::string> GetAbilityItemNames(CardAbilityType type) const;

  // Indexes the rows by ID.
  void OnRead();

 private:
  std::unordered_map<int, int> indexByID_;
};
TAVRIN_RECORD(ItemDB, items, isEnergyRestriction)

}  // namespace tavrin
