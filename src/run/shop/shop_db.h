#pragma once

#include <string>
#include <vector>

#include "run/deck/back_pack.h"

namespace tavrin {

// The shop takes coins, takes cards, waits for the cards of one payment, or is closed.
TAVRIN_ENUM(ShopState, Normal, Death, DeathChoosing, None)

// The stock. Sold offers stay in their lists, and their replacements are appended.
struct Shop {
  std::string shopName;
  int ID = 0;
  ShopState shopState = ShopState::None;
  std::vector<ItemData> itemDatas;   // Drawn from the pool.
  std::vector<ItemData> legendarys;  // Sold nowhere else.
};
TAVRIN_RECORD(Shop, shopName, ID, shopState, itemDatas, legendarys)

// The shop table. A run's shop is a copy of it, and uses only the first row.
struct ShopDB {
  std::vector<Shop> shops;
  // Prices in coins, from the minimum to just below the maximum.
  int normalCostMin = 0;
  int normalCostMax = 0;
  int advancedCostMin = 0;
  int advancedCostMax = 0;
  int rarelyCostMin = 0;
  int rarelyCostMax = 0;
  // Prices in cards.
  int deathNormalCost = 0;
  int deathAdvancedCost = 0;
  int deathRarelyCost = 0;
  // Not read: there is one shop-only offer of each rarity.
  int onlyShopNormalCount = 0;
  int onlyShopAdvancedCount = 0;
  int onlyShopRarelyCount = 0;

  static const ShopDB& LoadDB();
  const Shop* GetShopByID(int ID) const;
};
TAVRIN_RECORD(ShopDB, shops, normalCostMin, normalCostMax, advancedCostMin, advancedCostMax, rarelyCostMin,
              rarelyCostMax, deathNormalCost, deathAdvancedCost, deathRarelyCost, onlyShopNormalCount,
              onlyShopAdvancedCount, onlyShopRarelyCount)

}  // namespace tavrin
