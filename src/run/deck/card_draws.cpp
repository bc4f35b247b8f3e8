/*
 * Picks the cards that rewards and events offer. GetRewardCards pairs a list of rarities with a
 * shuffled list of categories and fills each slot through RandomRewardItem. The filters hand out
 * the pool's own cards, while the two pack functions return copies that may be changed freely.
 * Pack draws share one seed key, so adding, dropping or moving a Draw call changes the packs that
 * a seed gives.
 */
#include "run/deck/card_draws.h"

#include "battle/cards/card_manager.h"
#include "core/lists.h"
#include "core/random/list_extension.h"
#include "run/deck/back_pack_manager.h"
#include "run/hero.h"
#include "run/saves/archive_manager.h"

namespace tavrin {
namespace {

constexpr int kBagCopies = 3;

// The highest roll of a hundred on which a talent card keeps its slot, and what each difficulty adds.
constexpr int kTalentRoll = 20;
constexpr int kTalentRollPerLevel = 10;

int Draw(size_t range) {
  return RandomManager::GetInstance()->RandomRange0(static_cast<int>(range), SeedKey::RewardCard);
}

std::vector<CardAbilityType> AllowedCategories() {
  // Attack cannot be banned, so neither this list nor the bag in DrawSlots is ever empty.
  std::vector<CardAbilityType> allowed = {CardAbilityType::Attack};
  for (const auto& [category, ban] : {std::pair(CardAbilityType::Defense, AttributeType::UnableGetDefCards),
                                      std::pair(CardAbilityType::Skill, AttributeType::UnableGetSkillCards),
                                      std::pair(CardAbilityType::Equip, AttributeType::UnableGetArmCards)}) {
    if (HeroBasicAttribute(ban) <= 0) allowed.push_back(category);
  }
  return allowed;
}

// Every allowed category once, and then any of them, each at a random place.
std::vector<CardAbilityType> DrawSlots(size_t count) {
  // With four categories and six slots, four are placed first and two more come from a bag of
  // twelve. If the count is below the number of categories, the list is longer than asked and the
  // caller uses its front.
  std::vector<CardAbilityType> slots;
  std::vector<CardAbilityType> bag;
  for (const CardAbilityType category : AllowedCategories()) {
    const int position = Draw(slots.size() + 1);
    slots.insert(slots.begin() + position, category);
    bag.insert(bag.end(), kBagCopies, category);
  }
  while (slots.size() < count) {
    // Drawn in a statement of its own, so the place is settled before the category in every build.
    const int position = Draw(slots.size() + 1);
    slots.insert(slots.begin() + position, bag[Draw(bag.size())]);
  }
  return slots;
}

// Talent cards are thinned out, less so as the difficulty rises.
bool IsThinnedOut(const Item& card) {
  // Other cards return before the roll and so use up no draw.
  if (card.filter.find(kTalentFilter) == std::string::npos) return false;
  const Archive* run = ArchiveManager::GetInstance()->GetCurrentArchive();
  // Rolls run from 0 to 99. At difficulty 0 a talent card is dropped on 21 to 99, at 2 on 41 to
  // 99, and from 8 on not at all.
  return Draw(100) > kTalentRoll + kTalentRollPerLevel * (run ? run->hardLevel : 0);
}

}  // namespace

const ItemList& GetCardPool() {
  CardManager& cards = *CardManager::GetInstance();
  cards.InitAllAvailableCards();
  return cards.allAvailableCards;
}

ItemList GetRandomCards() {
  return Filtered(GetCardPool(), [](const ItemPtr& card) { return !card->cannotRandom; });
}

ItemList GetRandomCardsByType(CardAbilityType cardAbilityType) {
  return Filtered(GetRandomCards(),
                  [=](const ItemPtr& card) { return card->cardAbilityType == cardAbilityType; });
}

ItemList GetRandomShopCards() {
  return Filtered(GetCardPool(), [](const ItemPtr& card) { return card->onlyShop; });
}

ItemList GetRewardCards(int normalCount, int advancedCount, int rarelyCount) {
  std::vector<CardRareType> rarities(normalCount, CardRareType::Normal);
  rarities.insert(rarities.end(), advancedCount, CardRareType::Advanced);
  rarities.insert(rarities.end(), rarelyCount, CardRareType::Rarely);
  const std::vector<CardAbilityType> slots = DrawSlots(rarities.size());

  ItemList pack;
  for (size_t i = 0; i < rarities.size(); ++i) {
    const ItemList candidates =
        BackPackManager::GetItemsByRareAndAbilityType(GetCardPool(), rarities[i], slots[i]);
    const ItemPtr card = RandomRewardItem(pack, candidates);
    // The dropped card is not in the pack yet, so a second draw finds at least one candidate. It
    // may be the same card, and it is not thinned out again.
    if (card) pack.push_back(IsThinnedOut(*card) ? RandomRewardItem(pack, candidates) : card);
  }
  return BackPackManager::GetCloneCards(pack);
}

ItemList GetSpecialRewardCards(int count) {
  const ItemList bossCards =
      Filtered(GetCardPool(), [](const ItemPtr& card) { return card->cardRareType == CardRareType::Boss; });
  return BackPackManager::GetCloneCards(ListExtension::GetRandom(bossCards, count, SeedKey::RewardCard));
}

ItemPtr RandomRewardItem(const ItemList& rewardCards, const ItemList& items) {
  const auto isTaken = [&](const ItemPtr& card) { return Contains(rewardCards, card); };
  // Also true for an empty list. Past this line at least one card is free, so the loop can end.
  if (std::ranges::all_of(items, isTaken)) return nullptr;

  ItemPtr card;
  do {
    card = items[Draw(items.size())];
  } while (isTaken(card));
  return card;
}

}  // namespace tavrin
