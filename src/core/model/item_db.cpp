/*
 * Serves the card table by ID, by position and by ability type. Lookups by ID go through a hash
 * index built in OnRead, so they find nothing before that has run; the ability lookups scan the
 * table on each call.
 */
#include "core/model/item_db.h"

#include "core/content/content.h"
#include "core/model/rows.h"
#include "core/text/lang.h"

namespace tavrin {

const ItemDB& ItemDB::LoadDB() { return LoadTable<ItemDB>(); }

void ItemDB::OnRead() { indexByID_ = IndexByID(items); }

// An unknown ID becomes index -1, which RowAt turns into null.
const Item* ItemDB::GetItemByID(int ID) const { return GetItemByIndex(GetIndexByItemID(ID)); }

const Item* ItemDB::GetItemByIndex(int index) const { return RowAt(items, index); }

int ItemDB::GetIndexByItemID(int ID) const {
  const auto entry = indexByID_.find(ID);
  return entry != indexByID_.end() ? entry->second : -1;
}

int ItemDB::GetMinID() const { return LowestID(items); }

std::vector<std::string> ItemDB::GetItemNames() const { return NamesOf(items, &Item::name); }

std::vector<const Item*> ItemDB::GetCardsByAbilityType(CardAbilityType type) const {
  return SelectRows(items, [=](const Item& item) {
    return item.itemType == ItemType::Card && item.GetCardAbilityType() == type;
  });
}

int ItemDB::GetAbilityItemIndexByID(CardAbilityType type, int ID) const {
  // The index counts only cards of this type: if rows 0 and 2 are the attack cards, row 2 has
  // index 1. GetAbilityItemByIndex takes the same kind of index.
  return IndexOfSelectedRow(GetCardsByAbilityType(type), ID);
}

const Item* ItemDB::GetAbilityItemByIndex(CardAbilityType type, int index) const {
  return SelectedRowAt(GetCardsByAbilityType(type), index);
}

std::vector<std::string> ItemDB::GetAbilityItemNames(CardAbilityType type) const {
  std::vector<std::string> names;
  for (const Item* item : GetCardsByAbilityType(type)) names.push_back(Lang::GetValue(item->GetName()));
  return names;
}

}  // namespace tavrin
