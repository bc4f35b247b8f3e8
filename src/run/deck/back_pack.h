#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/card_types.h"
#include "core/model/fwd.h"

namespace tavrin {

// Words in a card's `filter` that the score and the reward packs look for.
inline constexpr std::string_view kLegendaryFilter = "传说";
inline constexpr std::string_view kTalentFilter = "天赋";

// The live card of an entry. It is always rebuilt from the entry's ID, so its saved record is empty.
struct EntryCard : ItemPtr {
  EntryCard() = default;
  EntryCard(ItemPtr card) : ItemPtr(std::move(card)) {}
};
TAVRIN_RECORD(EntryCard)

// One entry of a deck, a shop or a merged list.
struct ItemData {
  CardAbilityType cardAbilityType = CardAbilityType::Curse;
  int itemID = 0;
  EntryCard item;
  int count = 0;          // The coin total, the price of an offer, or the number of merged copies.
  bool inherent = false;  // The card starts every battle on top of the draw pile.

  // With a copy of the card.
  ItemData Clone() const;
};
TAVRIN_RECORD(ItemData, cardAbilityType, itemID, item, count, inherent)

// A deck: an entry for each copy of a card, and exactly one for the coins.
struct BackPack {
  int ID = 0;
  std::string name;
  int startCoin = 0;  // Not read: the coin entry holds the total.
  std::vector<ItemData> itemDatas;
};
TAVRIN_RECORD(BackPack, ID, name, startCoin, itemDatas)

// The table of starting decks. A run's deck is a copy of it that keeps only the hero's row.
struct BackPackDB {
  std::vector<BackPack> backPacks;
  std::vector<ItemData> transferItemDatas;  // Passed on to the next run.
  int selectID = 0;
  bool isShuffle = false;
  bool isLibraryReorder = false;  // The draw pile is shown sorted, not in the order it will be drawn.
  int normalCoinMin = 0;
  int normalCoinMax = 0;
  int eliteCoinMin = 0;
  int eliteCoinMax = 0;
  int bossCoinMin = 0;
  int bossCoinMax = 0;
  int passCoin = 0;  // Paid for skipping a reward pack.

  static const BackPackDB& LoadDB();

  BackPack* GetBackPackByID(int ID);
  const BackPack* GetBackPackByID(int ID) const;
  // Gives each entry of the run's row, and each that is passed on, a fresh card, and drops those that
  // name none. False if the row or its coin entry is missing.
  bool RebuildCards();

  // Lookups for authoring tools.
  int GetIndexByBackPackID(int ID) const;
  const BackPack* GetBackPackByIndex(int index) const;
  std::vector<std::string> GetBackPackNames() const;
};
TAVRIN_RECORD(BackPackDB, backPacks, transferItemDatas, selectID, isShuffle, isLibraryReorder, normalCoinMin,
              normalCoinMax, eliteCoinMin, eliteCoinMax, bossCoinMin, bossCoinMax, passCoin)

// A face-up copy of the card with its standing numbers worked out.
ItemPtr FreshCopy(const Item& card);

// Gives each entry a fresh copy of the card that it names, and drops those that name none.
void RebuildCards(std::vector<ItemData>& entries);

}  // namespace tavrin
