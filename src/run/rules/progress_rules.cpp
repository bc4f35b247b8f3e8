/*
 * Checks loaded rows and tables against one another and reports what does not fit through
 * Inspection::Fault. AddProgressRules binds each check to the row or table type that it takes. The
 * checks share no state, so none relies on another having run, and they look up other tables
 * through check.Get. They are written to go on after a fault, so one pass can report several.
 */
#include <set>

#include "battle/units/camp_db.h"
#include "battle/units/unit_db.h"
#include "core/content/content_loader.h"
#include "core/model/item_db.h"
#include "run/rules/rules.h"
#include "run/saves/archive.h"
#include "run/score/score.h"
#include "run/shop/shop_db.h"

namespace tavrin {
namespace {

// Units of other camps need no deck or first chapter, so they are passed over. CreateNewArchive
// looks up the same two attributes before it starts a run.
void CheckHero(const UnitTemplate& unit, Inspection& check) {
  if (unit.GetBasicCampID() != check.Get<CampDB>().GetPlayerCampID()) return;
  const int deckID = unit.basicStatus.GetInt(AttributeType::BackPack);
  const int sceneID = unit.basicStatus.GetInt(AttributeType::StartScene);
  if (!check.Get<BackPackDB>().GetBackPackByID(deckID))
    check.Fault("basicStatus", "there is no deck {}", deckID);
  if (!check.Get<SceneDB>().GetSceneByID(sceneID))
    check.Fault("basicStatus", "there is no chapter {}", sceneID);
}

void CheckDeck(const BackPack& deck, Inspection& check) {
  int coinEntries = 0;
  for (const ItemData& entry : deck.itemDatas) {
    const Item* item = check.Get<ItemDB>().GetItemByID(entry.itemID);
    if (!item) check.Fault("itemDatas", "there is no card {}", entry.itemID);
    // The null test comes first because an unknown card is reported above but still reaches this
    // line. It then counts as an entry that is no coin.
    coinEntries += item && item->itemType == ItemType::Coin;
  }
  if (coinEntries != 1) check.Fault("itemDatas", "a deck holds exactly one coin entry");
  // The sizes match when nothing but coins is left: one coin entry alone gives 1 == 1. An empty
  // deck gives 0 == 0 and gets both faults.
  if (std::ssize(deck.itemDatas) == coinEntries) check.Fault("itemDatas", "a hero without cards is dead");
}

void CheckCoinRanges(const BackPackDB& table, Inspection& check) {
  // Equal ends pass, so 5 to 5 is a fixed amount, while 5 to 4 is a fault. CheckShop is stricter
  // and refuses equal prices.
  if (table.normalCoinMax < table.normalCoinMin || table.eliteCoinMax < table.eliteCoinMin ||
      table.bossCoinMax < table.bossCoinMin) {
    check.Fault("", "a range of coins ends below its start");
  }
}

void CheckShop(const ShopDB& table, Inspection& check) {
  // The size is tested first, so front() is not reached when the list is empty.
  if (table.shops.size() != 1 || table.shops.front().shopState != ShopState::None) {
    check.Fault("shops", "there must be one shop, and it starts closed");
  }
  if (table.normalCostMax <= table.normalCostMin || table.advancedCostMax <= table.advancedCostMin ||
      table.rarelyCostMax <= table.rarelyCostMin) {
    check.Fault("", "each maximum price must be above its minimum");
  }
}

void CheckFirstHeroes(const ArchiveDB& table, Inspection& check) {
  if (table.unlockUnitIDs.empty()) check.Fault("unlockUnitIDs", "no hero is open at the start");
  for (const int unitID : table.unlockUnitIDs) {
    if (!check.Get<UnitDB>().GetUnitByID(unitID)) check.Fault("unlockUnitIDs", "there is no unit {}", unitID);
  }
}

void CheckAchieve(const Achieve& row, Inspection& check) {
  if (row.conditions.empty()) check.Fault("conditions", "the row would unlock at once");
  if (row.isAchievement && !row.result.list.empty()) check.Fault("result", "only a goal's result is raised");
  for (const AchieveCondition& condition : row.conditions) {
    // The unit is looked up for KillUnit conditions only; in a condition of another type the
    // unitID is not examined.
    if (condition.achieveType == AchieveType::KillUnit &&
        !check.Get<UnitDB>().GetUnitByID(condition.unitID)) {
      check.Fault("conditions", "there is no unit {}", condition.unitID);
    }
  }
}

// The score reads the length of a run from the first achievement that counts time.
void CheckClock(const AchieveDB& table, Inspection& check) {
  for (const Achieve& row : table.achieves) {
    const AchieveCondition* clock = row.GetConditionByType(AchieveType::GameVictoryTime);
    if (!row.isAchievement || !clock) continue;
    if (clock->updateValueType == UpdateValueType::Accumulate &&
        clock->clearValueType == ClearValueType::GameOver) {
      return;
    }
    // Only the first achievement with the condition decides. If it adds up or clears in another
    // way, the search stops here and ends in the fault, even if a later row would fit. Finding no
    // such row ends there too.
    break;
  }
  check.Fault("achieves", "the first achievement with GameVictoryTime must add it up until GameOver");
}

void CheckUnlocks(const AchieveDB& table, Inspection& check) {
  std::set<int> cards;
  // Both sources share one set, so a card is reported whether it is repeated within unlockItemIDs,
  // within the achievements, or between the two.
  const auto add = [&](int itemID, std::string_view field) {
    if (!cards.insert(itemID).second) check.Fault(field, "card {} is unlocked twice", itemID);
  };
  for (const int itemID : table.unlockItemIDs) {
    if (!check.Get<ItemDB>().GetItemByID(itemID)) check.Fault("unlockItemIDs", "there is no card {}", itemID);
    add(itemID, "unlockItemIDs");
  }
  for (const Achieve& row : table.achieves) {
    for (const int itemID : row.GetLockItemIDs()) add(itemID, fmt::format("achieves[ID {}].result", row.ID));
  }
  // Levels start at 1, and the unlocking in ArchiveManager stops at these maxima, so a maximum of
  // 0 would lie below the first level.
  if (table.maxHardLevel < 1 || table.maxDeathLevel < 1) check.Fault("", "the highest levels are 1 or more");
}

void CheckScore(const Score& row, Inspection& check) {
  if (row.isAchievement) check.Fault("isAchievement", "a score row is no achievement");
  // Rows of other score types may have no conditions.
  if (row.scoreType == ScoreType::UseCondition && row.conditions.empty()) {
    check.Fault("conditions", "nothing would feed the row");
  }
}

}  // namespace

void AddProgressRules(ContentLoader& loader) {
  loader.AddRule<UnitTemplate>(CheckHero);
  loader.AddRule<BackPack>(CheckDeck);
  loader.AddRule<BackPackDB>(CheckCoinRanges);
  loader.AddRule<ShopDB>(CheckShop);
  loader.AddRule<ArchiveDB>(CheckFirstHeroes);
  loader.AddRule<Achieve>(CheckAchieve);
  loader.AddRule<AchieveDB>(CheckClock);
  loader.AddRule<AchieveDB>(CheckUnlocks);
  loader.AddRule<Score>(CheckScore);
}

}  // namespace tavrin
