#pragma once

#include "core/model/card_types.h"
#include "core/model/fwd.h"

// What rewards, events and shops draw from the pool of available cards.
namespace tavrin {

// The unlocked cards that this run may be offered.
const ItemList& GetCardPool();
// The part of the pool that may be drawn at random.
ItemList GetRandomCards();
ItemList GetRandomCardsByType(CardAbilityType cardAbilityType);
// The part of the pool that only shops sell.
ItemList GetRandomShopCards();

// Copies for one reward pack, spread over the categories that the hero may take. A slot for which no card
// is left stays empty. The order of the draws is what lets a seed repeat its packs.
ItemList GetRewardCards(int normalCount, int advancedCount, int rarelyCount);
// Copies of up to `count` boss cards.
ItemList GetSpecialRewardCards(int count);
// One of `items` that is not yet in the pack; null if there is none.
ItemPtr RandomRewardItem(const ItemList& rewardCards, const ItemList& items);

}  // namespace tavrin
