/*
 * Finds starting decks and gives loaded entries their live cards again. An entry is restored from
 * its card ID and its inherent flag, with the card itself copied from ItemDB. The deck's own
 * rebuild then leaves a single coin entry and reports whether there was one.
 */
#include "run/deck/back_pack.h"

#include "core/content/content.h"
#include "core/model/item_db.h"
#include "core/model/rows.h"
#include "engine/log.h"

namespace tavrin {

ItemData ItemData::Clone() const {
  ItemData copy = *this;
  // Copying the struct alone would leave both entries pointing at one card.
  if (item) copy.item = item->Clone();
  return copy;
}

const BackPackDB& BackPackDB::LoadDB() { return LoadTable<BackPackDB>(); }

BackPack* BackPackDB::GetBackPackByID(int ID) { return FindRow(backPacks, ID); }
const BackPack* BackPackDB::GetBackPackByID(int ID) const { return FindRow(backPacks, ID); }
int BackPackDB::GetIndexByBackPackID(int ID) const { return IndexOfRow(backPacks, ID); }
const BackPack* BackPackDB::GetBackPackByIndex(int index) const { return RowAt(backPacks, index); }
std::vector<std::string> BackPackDB::GetBackPackNames() const { return NamesOf(backPacks, &BackPack::name); }

bool BackPackDB::RebuildCards() {
  BackPack* deck = GetBackPackByID(selectID);
  if (!deck) return false;
  // This has to run before the coin count below, which reads through each entry's card and relies
  // on none being null.
  tavrin::RebuildCards(deck->itemDatas);
  tavrin::RebuildCards(transferItemDatas);

  // A second coin entry would keep a hero without cards alive.
  int coinEntries = 0;
  std::erase_if(deck->itemDatas, [&](const ItemData& entry) {
    return entry.item->itemType == ItemType::Coin && ++coinEntries > 1;
  });
  return coinEntries > 0;
}

ItemPtr FreshCopy(const Item& card) {
  ItemPtr copy = card.Clone();
  copy->itemState = ItemState::Unlock;
  copy->UpdateBasicStatus();
  return copy;
}

void RebuildCards(std::vector<ItemData>& entries) {
  for (ItemData& entry : entries) {
    const Item* row = ItemDB::LoadDB().GetItemByID(entry.itemID);
    entry.item = row ? FreshCopy(*row) : nullptr;
    if (!row) {
      LogWarning("Dropped the unknown card {} from a saved list", entry.itemID);
    } else if (entry.inherent) {
      // The flag is only ever raised here, so a card that is inherent by its own row stays so.
      entry.item->inherent = true;
    }
  }
  std::erase_if(entries, [](const ItemData& entry) { return !entry.item; });
}

}  // namespace tavrin
