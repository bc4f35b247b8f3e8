#include "core/model/item_db.h"

#include "core/content/content.h"
#include "core/model/rows.h"
#include "core/text/lang.h"

namespace tavrin {

const ItemDB& ItemDB::LoadDB() { return LoadTable<ItemDB>(); }

void ItemDB::OnRead() { indexByID_ = rows::IndexByID(items); }

const Item* ItemDB::GetItemByID(int ID) const { return GetItemByIndex(GetIndexByItemID(ID)); }

const Item* ItemDB::GetItemByIndex(int index) const {
  return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

int ItemDB::GetIndexByItemID(int ID) const {
  const auto entry = indexByID_.find(ID);
  return entry != indexByID_.end() ? entry->second : -1;
}

int ItemDB::GetMinID() const {
  constexpr int kAboveAnyID = 10000;
  int lowest = kAboveAnyID;
  for (const Item& item : items) lowest = std::min(lowest, item.ID);
  return lowest;
}

std::vector<std::string> ItemDB::GetItemNames() const {
  std::vector<std::string> names;
  for (const Item& item : items) names.push_back(Lang::GetValue(item.GetName()));
  return names;
}

std::vector<const Item*> ItemDB::GetCardsByAbilityType(CardAbilityType type) const {
  return rows::Where(items, [=](const Item& item) {
    return item.itemType == ItemType::Card && item.GetCardAbilityType() == type;
  });
}

int ItemDB::GetAbilityItemIndexByID(CardAbilityType type, int ID) const {
  return rows::IndexOrZero(GetCardsByAbilityType(type), ID);
}

const Item* ItemDB::GetAbilityItemByIndex(CardAbilityType type, int index) const {
  return rows::At(GetCardsByAbilityType(type), index);
}

std::vector<std::string> ItemDB::GetAbilityItemNames(CardAbilityType type) const {
  std::vector<std::string> names;
  for (const Item* item : GetCardsByAbilityType(type)) names.push_back(Lang::GetValue(item->GetName()));
  return names;
}

}  // namespace tavrin
