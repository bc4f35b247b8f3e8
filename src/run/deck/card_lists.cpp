// BackPackManager: filtering, sorting and merging lists of cards.

#include "core/lists.h"
#include "core/model/item.h"
#include "run/deck/back_pack_manager.h"
#include "run/deck/card_groups.h"

namespace tavrin {
namespace {

// The two orders below also act as filters: a card whose category or rarity is not listed is left
// out of the sorted result.
constexpr CardAbilityType kCategoryOrder[] = {CardAbilityType::Attack, CardAbilityType::Defense,
                                              CardAbilityType::Skill, CardAbilityType::Equip,
                                              CardAbilityType::Curse};
constexpr CardRareType kRarityOrder[] = {CardRareType::Normal, CardRareType::Advanced, CardRareType::Rarely,
                                         CardRareType::Boss};

// The type is checked first, so the test sees only cards. The result shares its cards with the
// input.
template <class Test>
ItemList CardsWhere(const ItemList& items, Test test) {
  return Filtered(items,
                  [&](const ItemPtr& item) { return item->itemType == ItemType::Card && test(*item); });
}

// The groups of the keys, one after the other.
template <class Key, size_t Count, class GroupOf>
ItemList Concatenate(const Key (&order)[Count], bool forwards, GroupOf groupOf) {
  ItemList all;
  for (size_t i = 0; i < Count; ++i) {
    // Backwards, the index is mirrored: of five keys, the first pass takes number 4 and the last
    // number 0. Only the groups change places; cards within one keep their order.
    std::ranges::copy(groupOf(order[forwards ? i : Count - 1 - i]), std::back_inserter(all));
  }
  return all;
}

std::vector<ItemData> EntriesOf(const std::vector<ItemList>& groups) {
  std::vector<ItemData> entries;
  for (const ItemList& copies : groups) {
    // A group is opened only to take a card, so it has a front.
    ItemData& entry = entries.emplace_back(BackPackManager::CreateNewItemData(copies.front()));
    // Replaces the count of 1 from CreateNewItemData. Three copies of which an event made one
    // inherent give two entries, with counts 2 and 1.
    entry.count = static_cast<int>(copies.size());
    entry.inherent = IsGrantedInherent(*copies.front());
  }
  return entries;
}

}  // namespace

ItemList BackPackManager::GetItemsByAbilityType(const ItemList& items, CardAbilityType type) {
  return CardsWhere(items, [type](const Item& card) { return card.GetCardAbilityType() == type; });
}

ItemList BackPackManager::GetItemsByRareType(const ItemList& items, CardRareType type, bool cannotRandom) {
  return CardsWhere(items, [=](const Item& card) {
    // The flag only narrows the result; when false, cards barred from random draws are kept, as
    // sorting needs.
    return card.GetCardRareType() == type && !(cannotRandom && card.cannotRandom);
  });
}

ItemList BackPackManager::GetItemsByRareAndAbilityType(const ItemList& items, CardRareType cardRareType,
                                                       CardAbilityType cardAbilityType) {
  return CardsWhere(items, [=](const Item& card) {
    return card.GetCardAbilityType() == cardAbilityType && card.cardRareType == cardRareType &&
           !card.cannotRandom;
  });
}

ItemList BackPackManager::GetItemsByFilter(const ItemList& items, std::string_view filter) {
  // Matches any part of the card's filter text, so a short filter also finds longer words that
  // contain it.
  return CardsWhere(items,
                    [filter](const Item& card) { return card.filter.find(filter) != std::string::npos; });
}

ItemList BackPackManager::SortItems(const ItemList& items, bool abilityPositive, bool rarePositive) {
  // The lesser key is sorted first, and the second pass keeps that order within each category. A
  // rare attack, a normal skill and a normal attack become normal attack, rare attack, normal
  // skill. Swapping the calls would make rarity the main key.
  return SortItemsByAbility(SortItemsByRare(items, rarePositive), abilityPositive);
}

ItemList BackPackManager::SortItemsByRare(const ItemList& items, bool positive) {
  return Concatenate(kRarityOrder, positive,
                     [&](CardRareType rarity) { return GetItemsByRareType(items, rarity, false); });
}

ItemList BackPackManager::SortItemsByAbility(const ItemList& items, bool positive) {
  return Concatenate(kCategoryOrder, positive,
                     [&](CardAbilityType category) { return GetItemsByAbilityType(items, category); });
}

// For cards A, A, B, A this gives A with 3 and B with 1, while the neighbour version gives A with
// 2, B with 1 and A with 1.
std::vector<ItemData> BackPackManager::GetMergeAllItemDatas(const ItemList& items) {
  return EntriesOf(GroupAllCopies(items));
}

std::vector<ItemData> BackPackManager::GetMergeNeighborItemDatas(const ItemList& items) {
  return EntriesOf(GroupNeighboringCopies(items));
}

ItemData BackPackManager::CreateNewItemData(const ItemPtr& item) {
  // The entry shares the card with the list it came from.
  return {.itemID = item->GetID(), .item = item, .count = 1};
}

std::vector<ItemData> BackPackManager::GetHistoryItemDatas(const BackPackDB& backpackDB) {
  const BackPack* deck = backpackDB.GetBackPackByID(backpackDB.selectID);
  if (!deck) return {};

  std::vector<ItemData> merged;
  for (const ItemData& entry : deck->itemDatas) {
    // Compares IDs alone, so the deck's cards need not be rebuilt, and inherent copies are not
    // kept apart. Entries 5, 5, 9 become 5 with 2 and 9 with 1.
    const auto like = std::ranges::find(merged, entry.itemID, &ItemData::itemID);
    if (like != merged.end()) {
      ++like->count;
    } else {
      merged.push_back({.itemID = entry.itemID, .count = 1});
    }
  }
  // The new entries hold only IDs, so their cards must be made before the next line reads their
  // types. That line drops the coins.
  RebuildCards(merged);
  std::erase_if(merged, [](const ItemData& entry) { return entry.item->itemType != ItemType::Card; });
  return merged;
}

// Each pointer must be set, as it is followed without a check. Changes to the copies do not reach
// the originals.
ItemList BackPackManager::GetCloneCards(const ItemList& cards) {
  ItemList copies;
  for (const ItemPtr& card : cards) copies.push_back(FreshCopy(*card));
  return copies;
}

}  // namespace tavrin
