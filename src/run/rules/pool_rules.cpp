/*
 * Checks that the cards open from the start are enough to fill what a run can offer, and that
 * special cards and rows known by ID are what the code expects. The starting pool is counted by
 * category and rarity, while the other checks look at single cards, skills and the item table.
 * AddPoolRules registers them, and each reports its faults through the Inspection.
 */
#include <algorithm>

#include "core/content/content_loader.h"
#include "core/model/item_db.h"
#include "core/model/skill_db.h"
#include "run/rules/rules.h"
#include "run/score/achieve.h"

namespace tavrin {
namespace {

// What the fullest pack and the widest offer of one category can ask for.
constexpr int kCategoryOffer = 10;
// These counts apply to each category separately, not to the pool as a whole.
constexpr std::pair<CardRareType, int> kPackNeeds[] = {
    {CardRareType::Normal, 3}, {CardRareType::Advanced, 4}, {CardRareType::Rarely, 2}};
constexpr int kBossPack = 3;

// The rows that the battle and the run know by their IDs.
constexpr int kPoisonCardID = 3;
constexpr int kDoomCardID = 212;
constexpr int kSelfAimingCards[] = {22, 24, 37};
constexpr int kAfterCopySkillID = 751;

// The cards that every run may be offered, an endless one included.
std::vector<const Item*> SmallestPool(const AchieveDB& table, const ItemDB& items) {
  std::vector<const Item*> pool;
  for (const int itemID : table.unlockItemIDs) {
    const Item* card = items.GetItemByID(itemID);
    // An ID without a row is skipped, so it adds nothing to the counts below.
    if (card && card->itemType == ItemType::Card && !card->cannotEndless) pool.push_back(card);
  }
  return pool;
}

void CheckStartingPool(const AchieveDB& table, Inspection& check) {
  const std::vector<const Item*> pool = SmallestPool(table, check.Get<ItemDB>());
  // The test is a parameter so that every need is counted over the same pool and reported in the
  // same words.
  const auto require = [&](int count, const std::string& kind, const auto& test) {
    if (std::ranges::count_if(pool, [&](const Item* card) { return test(*card); }) < count) {
      check.Fault("unlockItemIDs", "the starting pool needs {} or more {} cards", count, kind);
    }
  };

  using enum CardAbilityType;
  // The using enum above makes Skill mean the category in the rest of this function, not the
  // record type.
  for (const CardAbilityType category : {Attack, Defense, Skill, Equip}) {
    const auto isDrawn = [category](const Item& card) {
      // Cards marked cannotRandom don't help to fill a category, even when they are in the pool.
      return card.cardAbilityType == category && !card.cannotRandom;
    };
    // This asks for more than the rarities below do together: 3 Normal, 4 Advanced and 2 Rarely
    // cards make 9, one short of the 10 needed.
    require(kCategoryOffer, std::string(EnumName(category)), isDrawn);
    for (const auto& [rarity, count] : kPackNeeds) {
      require(count, fmt::format("{} {}", EnumName(rarity), EnumName(category)),
              [&](const Item& card) { return isDrawn(card) && card.cardRareType == rarity; });
    }
  }
  // Shop-only cards are counted over all categories, and without regard to cannotRandom, which
  // CheckSpecialCard demands of them.
  for (const auto& [rarity, count] : kPackNeeds) {
    require(1, fmt::format("{} shop-only", EnumName(rarity)),
            [&](const Item& card) { return card.onlyShop && card.cardRareType == rarity; });
  }
  require(kBossPack, "Boss", [](const Item& card) { return card.cardRareType == CardRareType::Boss; });
  require(1, "Curse", [](const Item& card) { return card.cardAbilityType == Curse; });
}

void CheckSpecialCard(const Item& card, Inspection& check) {
  // Any one of the three traits makes a card special. Without the cannotRandom flag such a card
  // would also count as drawable in CheckStartingPool.
  const bool isSpecial = card.onlyShop || card.cardRareType == CardRareType::Boss ||
                         card.cardAbilityType == CardAbilityType::Curse;
  if (card.itemType == ItemType::Card && isSpecial && !card.cannotRandom) {
    check.Fault("cannotRandom", "curses, boss cards and shop-only cards must not be drawn at random");
  }
}

// A skill that makes a certain card finds its model among the open ones.
void CheckModelIsOpen(const Skill& skill, Inspection& check) {
  // Skills that don't target one particular card among the available ones have no model to find
  // and pass.
  if (skill.skillTargetType != UnitType::AvailableCards || !skill.isTargetSpecificCard) return;
  if (std::ranges::count(check.Get<AchieveDB>().unlockItemIDs, skill.targetSpecificCardID) == 0) {
    check.Fault("targetSpecificCardID", "card {} must be open from the start", skill.targetSpecificCardID);
  }
}

void CheckNamedRows(const ItemDB& table, Inspection& check) {
  // A missing row is reported in the same way as a row of the wrong kind. Changing the ID of such
  // a card means changing its constant too.
  for (const int itemID : {kPoisonCardID, kDoomCardID}) {
    const Item* card = table.GetItemByID(itemID);
    if (!card || card->cardAbilityType != CardAbilityType::Curse)
      check.Fault("", "card {} must be a curse", itemID);
  }
  for (const int itemID : kSelfAimingCards) {
    const Item* card = table.GetItemByID(itemID);
    if (!card || card->selectType != SelectType::Unit)
      check.Fault("", "card {} must be an aimed card", itemID);
  }
  if (!check.Get<SkillDB>().GetSkillByID(kAfterCopySkillID)) {
    check.Fault("", "a hero who copies his plays needs skill {}", kAfterCopySkillID);
  }
}

}  // namespace

// The pool is checked as part of AchieveDB, which holds the unlocked IDs, so editing a card in
// ItemDB can bring up a fault there.
void AddPoolRules(ContentLoader& loader) {
  loader.AddRule<AchieveDB>(CheckStartingPool);
  loader.AddRule<Item>(CheckSpecialCard);
  loader.AddRule<Skill>(CheckModelIsOpen);
  loader.AddRule<ItemDB>(CheckNamedRows);
}

}  // namespace tavrin
