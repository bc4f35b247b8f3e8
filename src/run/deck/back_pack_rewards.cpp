// BackPackManager: coins and packs of cards after a battle, and cards that events hand out.

#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "core/random/list_extension.h"
#include "run/deck/back_pack_manager.h"
#include "run/deck/card_draws.h"
#include "run/hero.h"
#include "run/map/scene_manager.h"
#include "run/saturate.h"
#include "run/saves/archive_manager.h"

namespace tavrin {
namespace {

constexpr int kSpecialPackSize = 6;
constexpr int kBossPackSize = 3;

// Both ends are possible. A range of one value costs no draw.
int64_t DrawCoins(int min, int max) {
  if (max <= min) return min;
  // For 10 to 15 the range is 6, and a draw of 0 to 5 gives 10 to 15. Working in 64 bits keeps the
  // difference from overflowing.
  const int range = Saturate(int64_t{max} - min + 1);
  return int64_t{min} + RandomManager::GetInstance()->RandomRange0(range, SeedKey::RewardGold);
}

int64_t DrawCoins(const BackPackDB& table, LevelType levelType) {
  switch (levelType) {
    case LevelType::NormalMonster: return DrawCoins(table.normalCoinMin, table.normalCoinMax);
    case LevelType::EliteMonster: return DrawCoins(table.eliteCoinMin, table.eliteCoinMax);
    case LevelType::Boss: return DrawCoins(table.bossCoinMin, table.bossCoinMax);
    default: return 0;
  }
}

// Harder rooms give a pack more, and every endless loop takes one away.
int CountPacks(LevelType levelType, int rewardTimes) {
  // Comes before the bonus, so a hero without reward times gets no pack from an elite or boss
  // either.
  if (rewardTimes < 1) return 0;
  const int loops = ArchiveManager::GetInstance()->GetCurrentArchive()->endlessIndex;
  switch (levelType) {
    case LevelType::Unknow:
    case LevelType::EliteMonster:
    // With one reward time on loop 1, an elite gives 1 + 1 - 1 = 1 pack and a normal room 1 - 1 =
    // 0. Later loops can go below zero, so callers test for less than 1.
    case LevelType::Boss: return rewardTimes + 1 - loops;
    case LevelType::NormalMonster: return rewardTimes - loops;
    // Other rooms are not reduced by loops.
    default: return rewardTimes;
  }
}

ItemList DrawNormalPack() {
  const bool hasNormalCards = HeroBasicAttribute(AttributeType::NoNormalCards) <= 0;
  // Both packs have six slots; without normal cards, the three slots go to two advanced and one
  // rare.
  return hasNormalCards ? GetRewardCards(3, 2, 1) : GetRewardCards(0, 4, 2);
}

}  // namespace

bool BackPackManager::HandleReward(ResultEvent resultEvent, int value) {
  const auto ofRarity = [](CardRareType rarity) { return GetItemsByRareType(GetCardPool(), rarity, true); };
  switch (resultEvent) {
    case ResultEvent::Reward:
      OfferRoomReward(LevelType{value}, HeroAttribute(AttributeType::CardRewardTimes));
      break;
    case ResultEvent::RewardCard:
      CreateRewardCards(value, 0, 0);
      StartRewardCards();
      break;
    case ResultEvent::BossSpecialReward:
      CreateRewardCards(0, 0, value);
      StartRewardCards();
      break;
    case ResultEvent::RemoveAndChooseInitialCards: StartDraft(value); break;
    case ResultEvent::RewardCurseCard:
      Grant(GetItemsByAbilityType(GetCardPool(), CardAbilityType::Curse), value);
      break;
    case ResultEvent::RewardNormalCard: Grant(ofRarity(CardRareType::Normal), value); break;
    case ResultEvent::RewardAdvancedCard: Grant(ofRarity(CardRareType::Advanced), value); break;
    case ResultEvent::RewardRarelyCard: Grant(ofRarity(CardRareType::Rarely), value); break;
    case ResultEvent::RewardRandomCard: Grant(GetRandomCards(), value); break;
    case ResultEvent::RewardRandomShopCard: Grant(GetRandomShopCards(), value); break;
    // Lets OnResultEvent try the next handler.
    default: return false;
  }
  return true;
}

void BackPackManager::RewardCoin(LevelType levelType) {
  const int64_t amount = DrawCoins(*backPackDB_, levelType);
  // Half as much again, rounded down: 25 becomes 37. The product is still 64-bit when Saturate
  // gets it.
  SetCoin(Saturate(HeroBasicAttribute(AttributeType::MoreGoldAndShop) > 0 ? amount * 3 / 2 : amount));
}

void BackPackManager::ContinueReward(LevelType levelType, int rewardTimes) {
  RewardCoin(levelType);
  OfferRoomReward(levelType, rewardTimes);
}

void BackPackManager::OfferRoomReward(LevelType levelType, int rewardTimes) {
  const int packs = CountPacks(levelType, rewardTimes);
  // Raising ChoosePath comes back to OnResultEvent, which saves the deck.
  if (packs < 1) return EventManager::ResultEvent(ResultEvent::ChoosePath, 0);

  // Set before the offer, because StartRewardCards reaches RewardSelectFinish at once if all packs
  // are empty.
  if (levelType == LevelType::Boss) SceneManager::GetInstance()->selectState = SelectState::BossSpecial;
  CreateRewardCards(packs, 0, 0);
  StartRewardCards();
}

void BackPackManager::StartDraft(int packCount) {
  // Must come before the removal, which can leave nothing but coins and would otherwise count as
  // death. The RewardCard event then leads back to HandleReward, which creates and offers the
  // packs.
  isDrafting_ = true;
  RemoveEntries(GetCannotRemoveBackpackCards());
  EventManager::ResultEvent(ResultEvent::RewardCard, packCount);
}

// Replaces any offer still open. All packs are drawn now, not when they are shown, so what the
// player picks from one does not alter the next.
void BackPackManager::CreateRewardCards(int normalCount, int specialCount, int bossSpecialCount) {
  rewards_.clear();
  rewardIndex_ = 0;
  for (int i = 0; i < normalCount; ++i) rewards_.push_back(DrawNormalPack());
  for (int i = 0; i < specialCount; ++i) rewards_.push_back(GetSpecialRewardCards(kSpecialPackSize));
  for (int i = 0; i < bossSpecialCount; ++i) rewards_.push_back(GetSpecialRewardCards(kBossPackSize));
}

void BackPackManager::StartRewardCards() {
  while (rewardIndex_ < rewards_.size() && rewards_[rewardIndex_].empty()) ++rewardIndex_;
  if (rewardIndex_ < rewards_.size()) {
    // The event gets its own copy, so its list survives if rewards_ is replaced while it is
    // handled.
    return EventManager::SelectCardOption(ItemList(rewards_[rewardIndex_]), 1, CardUIOption::Reward);
  }
  // Cleared before CheckDeath, which spares a hero who is drafting. One who gave up his deck and
  // skipped each pack dies here, and the run does not move on.
  isDrafting_ = false;
  if (!CheckDeath()) SceneManager::GetInstance()->RewardSelectFinish();
}

void BackPackManager::RewardSelected() {
  // An answer that comes after the last pack is ignored; otherwise the reward would finish twice.
  if (rewardIndex_ >= rewards_.size()) return;
  ++rewardIndex_;
  StartRewardCards();
}

void BackPackManager::RewardCards(const ItemList& cards) {
  for (const ItemPtr& card : cards) {
    // A wish hands back copies of the deck's own cards, but not what an event made of them.
    const ItemPtr copy = FreshCopy(*card);
    copy->inherent = false;
    Entries().push_back({.cardAbilityType = card->cardAbilityType, .itemID = card->ID, .item = copy});
  }
}

// Adds entries directly, not through OnItemQuantityChange, so it has to show the cards itself and
// they do not wait for the gathering time.
void BackPackManager::Grant(const ItemList& candidates, int count) {
  const ItemList cards = GetCloneCards(ListExtension::GetRandom(candidates, count, SeedKey::None));
  RewardCards(cards);
  ShowGained(cards);
}

}  // namespace tavrin
