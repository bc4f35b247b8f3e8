#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/events/result_event.h"
#include "core/model/attribute_type.h"
#include "core/model/queries.h"
#include "engine/engine.h"
#include "run/deck/back_pack.h"

namespace tavrin {

struct Archive;

// Owns the run deck: the hero's cards between battles, and his coins. A deck with nothing but its coin
// entry is death. Changes reach the save when a step ends, so a reload returns to the last one.
//
// A choice of cards takes two events: SelectCardOption asks, a screen answers with CardSelectedOption,
// and the manager then makes the edit and raises whatever lets the run go on.
class BackPackManager : public Manager<BackPackManager>, public DeckQuery {
 public:
  // The deck, coins and death (back_pack_manager.cpp).

  // Builds a run's first deck: the hero's row, his starting curses, and what the last run passed on.
  const BackPackDB& CreateNewBackPackDB(const Archive& run, int backPackID,
                                        std::vector<ItemData> transferItemDatas);
  // Takes up the current run's saved deck.
  std::shared_ptr<BackPackDB> LoadBackPack();
  void SaveBackPack();
  const BackPackDB& GetBackPackDB() const { return *backPackDB_; }
  // Every entry of the deck; none before a deck is loaded.
  const std::vector<ItemData>& GetItemDatas() const;

  // Null before a deck is loaded.
  const ItemData* GetCoin() const;
  int GetCoinCount() const;
  // Changes the total by this much.
  void SetCoin(int coin);
  bool HaveEnoughCoin(int count) const { return GetCoinCount() >= count; }
  // Adds copies of a card, or changes the coins. Cards leave only through the edits below.
  void OnItemQuantityChange(int itemID, int change);
  int GetItemCount(int itemID) const override;

  bool WillDeath() const { return GetItemDatas().size() == 1; }
  // Whether the hero is dead for want of cards. The first time that he is, the game-over sequence starts.
  // He lives while he drafts a deck to replace the one that he gave up.
  bool CheckDeath();

  // The lists below hold the deck's own cards, not copies.
  ItemList GetBackpackCards();
  // The cards that may be removed: those without CannotRemove.
  ItemList GetCannotRemoveBackpackCards();
  ItemList GetBackPackCardsByID(int ID) const;
  ItemList GetGroupCardsByType(CardAbilityType cardAbilityType) const;
  ItemList GetItemsByAttributeType(AttributeType type) const;
  // The entry that holds this very card, or null.
  ItemData* GetItemData(const ItemPtr& item);

  // The catalogue: a face-up copy of every row of the card table.
  const ItemList& GetAllItems();
  ItemPtr GetItemByID(int ID);

  // Shows the cards unlocked in this scene, or goes straight to the menu if there are none.
  void ShowUnlockCards();

  // Filtering, sorting and merging any list of cards (card_lists.cpp).

  static ItemList GetItemsByAbilityType(const ItemList& items, CardAbilityType type);
  // With `cannotRandom`, without the cards that are never drawn at random.
  static ItemList GetItemsByRareType(const ItemList& items, CardRareType type, bool cannotRandom);
  // Only cards that may be drawn at random.
  static ItemList GetItemsByRareAndAbilityType(const ItemList& items, CardRareType cardRareType,
                                               CardAbilityType cardAbilityType);
  static ItemList GetItemsByFilter(const ItemList& items, std::string_view filter);
  // By category, attacks first and curses last, then by rising rarity. A false flag reverses its order.
  static ItemList SortItems(const ItemList& items, bool abilityPositive, bool rarePositive);
  static ItemList SortItemsByRare(const ItemList& items, bool positive);
  static ItemList SortItemsByAbility(const ItemList& items, bool positive);
  // One entry for all copies of a card, or for each run of neighbouring copies. Copies that an event
  // made inherent are kept apart.
  static std::vector<ItemData> GetMergeAllItemDatas(const ItemList& items);
  static std::vector<ItemData> GetMergeNeighborItemDatas(const ItemList& items);
  static ItemData CreateNewItemData(const ItemPtr& item);
  // The cards of a saved deck, each once with its number of copies.
  static std::vector<ItemData> GetHistoryItemDatas(const BackPackDB& backpackDB);
  static ItemList GetCloneCards(const ItemList& cards);

  // Rewards (back_pack_rewards.cpp).

  void RewardCoin(LevelType levelType);
  // Pays and offers a room's reward again after a reload.
  void ContinueReward(LevelType levelType, int rewardTimes);
  void CreateRewardCards(int normalCount, int specialCount, int bossSpecialCount);
  // Offers the current pack, or the next that is not empty.
  void StartRewardCards();
  // The player has taken a card from the pack, or skipped it.
  void RewardSelected();
  // Adds a copy of each card to the deck.
  void RewardCards(const ItemList& cards);

  // Edits (back_pack_edits.cpp). Cards that are not in the deck are passed over.

  void RemoveCards(const ItemList& cards);
  void RemoveCardsByType(const ItemList& cards, CardAbilityType cardAbilityType);
  // Each gives the new cards. By type, a card stays in its category and curses stay as they are.
  ItemList ReplaceCards(const ItemList& cards);
  ItemList ReplaceCardsByType(const ItemList& cards);
  ItemList CopyCards(const ItemList& cards);
  void InherentCard(const ItemList& cards);
  void SetTransferItemDatas(const ItemList& cards);
  // Keeps the coins and these cards, in this order.
  void RetainItemDatas(const ItemList& cards);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  std::vector<ItemData>& Entries();
  void OnResultEvent(ResultEvent resultEvent, int value);
  void OnUnlockCardEvent(int itemID);
  void ChangeCoins(int change);
  Routine ShowGrantedCards();
  void ShowGained(const ItemList& cards);

  // Each is true if the code was its own.
  bool HandleReward(ResultEvent resultEvent, int value);
  bool HandleChoice(ResultEvent resultEvent, int value);
  bool HandleEdit(ResultEvent resultEvent, int value);

  void OfferRoomReward(LevelType levelType, int rewardTimes);
  void Grant(const ItemList& candidates, int count);
  void StartDraft(int packCount);

  void OnSelectCardOptionEvent(const ItemList& cards, int count, CardUIOption cardOption);
  void OnCardSelectedOptionEvent(const ItemList& cards, CardUIOption cardOption);
  void RemoveEntries(const ItemList& cards);
  ItemList ReplaceFrom(const ItemList& cards, const ItemList& candidates);
  void FinishRemoval();
  void WeighOffering(const ItemList& cards);
  void Wish(const ItemList& cards);
  void CopyThrice(const ItemList& cards);
  void TransferCoins();

  std::shared_ptr<BackPackDB> backPackDB_ = std::make_shared<BackPackDB>();
  std::vector<ItemData> noDeck_;
  ItemList allItems_;
  ItemList unlockCards_;
  ItemList rewardCards_;  // Granted, and about to be shown.
  bool isDead_ = false;

  std::vector<ItemList> rewards_;
  size_t rewardIndex_ = 0;
  bool isDrafting_ = false;

  int swordPoint_ = 0;
  int questionEventCoin_ = 0;
};

}  // namespace tavrin
