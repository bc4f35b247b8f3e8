/*
 * Turns game events into changes of the deck and shows each gain on the deck screens. A result
 * event passes through the reward, choice and edit handlers in turn until one takes it. Coins and
 * granted cards arrive as quantity changes, including those that SetCoin raises itself. The coin
 * entry doubles as the sign that a deck is loaded, so both kinds of event are dropped without one.
 * Entries must have their cards rebuilt before use, because nearly every query here reads through
 * the card pointer.
 */
#include "run/deck/back_pack_manager.h"

#include "battle/game_manager.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/model/item_db.h"
#include "engine/log.h"
#include "run/hero.h"
#include "run/menu_screens.h"
#include "run/run_screens.h"
#include "run/saturate.h"
#include "run/saves/archive_manager.h"
#include "run/score/achieve_manager.h"
#include "run/score/score_manager.h"

namespace tavrin {
namespace {

// What the modifier StartWithDoom adds to a new deck.
constexpr int kDoomCardID = 212;
constexpr int kDoomCopies = 4;

// Cards that are granted within this time fly in together.
constexpr float kGatherSeconds = 0.1f;

bool IsCoin(const ItemData& entry) { return entry.item->itemType == ItemType::Coin; }

// The pointer is const when the entries are, so the queries and ChangeCoins share this one search.
template <class Entries>
auto* FindCoin(Entries& entries) {
  const auto coin = std::ranges::find_if(entries, IsCoin);
  return coin == entries.end() ? nullptr : &*coin;
}

template <class Test>
ItemList CardsOf(const std::vector<ItemData>& entries, Test test) {
  ItemList cards;
  for (const ItemData& entry : entries) {
    if (test(*entry.item)) cards.push_back(entry.item);
  }
  return cards;
}

}  // namespace

void BackPackManager::OnEnable() {
  Listen(EventManager::OnSelectCardOptionEvent(), &BackPackManager::OnSelectCardOptionEvent);
  Listen(EventManager::OnCardSelectedOptionEvent(), &BackPackManager::OnCardSelectedOptionEvent);
  Listen(EventManager::OnItemQuantityChangeEvent(), &BackPackManager::OnItemQuantityChange);
  Listen(EventManager::OnResultEvent(), &BackPackManager::OnResultEvent);
  Listen(EventManager::OnUnlockCardEvent(), &BackPackManager::OnUnlockCardEvent);
  Listen(EventManager::OnUseItemEvent(),
         [](const ItemData& used) { EventManager::Status(used.item->GetStatus()); });
}

// The deck is loaded before the screens are awake.
void BackPackManager::Start() {
  if (auto* screens = Find<DeckScreens>()) screens->ShowCoin(GetCoinCount(), 0);
}

// ChoosePath marks the end of a step, so the deck is saved then and no handler sees it.
void BackPackManager::OnResultEvent(ResultEvent resultEvent, int value) {
  if (!GetCoin()) return;
  if (resultEvent == ResultEvent::ChoosePath) return SaveBackPack();
  if (!HandleReward(resultEvent, value) && !HandleChoice(resultEvent, value)) HandleEdit(resultEvent, value);
}

const BackPackDB& BackPackManager::CreateNewBackPackDB(const Archive& run, int backPackID,
                                                       std::vector<ItemData> transferItemDatas) {
  *backPackDB_ = BackPackDB::LoadDB();
  backPackDB_->selectID = backPackID;
  // With the other rows gone, the deck is the only one left. If the ID matches no row, Entries()
  // gives a scratch list and the result holds no deck.
  std::erase_if(backPackDB_->backPacks, [backPackID](const BackPack& row) { return row.ID != backPackID; });

  std::vector<ItemData>& deck = Entries();
  if (run.HaveAttributeData(AttributeType::StartWithDoom)) {
    // These are four entries of one copy each, not one entry with a count of 4, since GetItemCount
    // and WillDeath take an entry for a card.
    deck.insert(deck.end(), kDoomCopies,
                {.cardAbilityType = CardAbilityType::Curse, .itemID = kDoomCardID, .count = 1});
  }
  // FindCoin reads each entry's card, so both lists must be rebuilt before the loop below.
  RebuildCards(deck);

  RebuildCards(transferItemDatas);
  for (ItemData& entry : transferItemDatas) {
    if (!IsCoin(entry)) {
      // The coin is looked up anew on each pass because this push may move the entries in memory.
      deck.push_back(std::move(entry));
    } else if (ItemData* coin = FindCoin(deck)) {
      // Coins are added to the deck's own coin entry. A second one would make WillDeath miss a
      // deck without cards.
      coin->count = Saturate(int64_t{coin->count} + entry.count);
    }
  }
  return *backPackDB_;
}

std::shared_ptr<BackPackDB> BackPackManager::LoadBackPack() {
  // If either step fails, the deck is reset, so a half-read one is not played. The object stays
  // the same, so whoever holds the shared pointer sees the change.
  if (!ArchiveManager::GetInstance()->LoadBackPack(*backPackDB_) || !backPackDB_->RebuildCards()) {
    *backPackDB_ = {};
  }
  return backPackDB_;
}

void BackPackManager::SaveBackPack() { ArchiveManager::GetInstance()->SaveBackPack(); }

std::vector<ItemData>& BackPackManager::Entries() {
  BackPack* deck = backPackDB_->GetBackPackByID(backPackDB_->selectID);
  if (deck) return deck->itemDatas;
  // Gives callers a valid list even without a deck. Clearing it drops whatever an earlier caller
  // added.
  noDeck_.clear();
  return noDeck_;
}

const std::vector<ItemData>& BackPackManager::GetItemDatas() const {
  const BackPack* deck = backPackDB_->GetBackPackByID(backPackDB_->selectID);
  return deck ? deck->itemDatas : noDeck_;
}

const ItemData* BackPackManager::GetCoin() const { return FindCoin(GetItemDatas()); }

int BackPackManager::GetCoinCount() const {
  const ItemData* coin = GetCoin();
  return coin ? coin->count : 0;
}

// Not through a Status, whose floats would round a large sum.
void BackPackManager::SetCoin(int coin) {
  // The event comes back to OnItemQuantityChange, which does the adding.
  if (const ItemData* entry = GetCoin()) EventManager::ItemQuantityChange(entry->itemID, coin);
}

void BackPackManager::OnItemQuantityChange(int itemID, int change) {
  const Item* row = ItemDB::LoadDB().GetItemByID(itemID);
  if (!row) return LogWarning("There is no item {}", itemID);
  if (!GetCoin()) return;
  if (row->itemType == ItemType::Coin) return ChangeCoins(change);

  // Must be read before the loop fills the list. Cards still waiting mean that a routine is
  // already running and will show the new ones too: grants of 1 and 2 cards within the time make
  // one show of 3.
  const bool isGathering = !rewardCards_.empty();
  for (int i = 0; i < change; ++i) {
    rewardCards_.push_back(FreshCopy(*row));
    Entries().push_back({.itemID = itemID, .item = rewardCards_.back()});
  }
  if (!isGathering && change > 0) StartRoutine(ShowGrantedCards());
}

void BackPackManager::ChangeCoins(int change) {
  // Needs a coin entry, which OnItemQuantityChange has checked for.
  int& coins = FindCoin(Entries())->count;
  // The sum is made in 64 bits, so a large gain cannot overflow before Saturate fits it into an
  // int.
  const int total = coins = Saturate(int64_t{coins} + change);
  if (auto* screens = Find<DeckScreens>()) screens->ShowCoin(total, change);
  AchieveManager::GetInstance()->SetAchievement(AchieveType::CoinCount, total);
  // Only gains are passed to the score; spending is not.
  if (change > 0) ScoreManager::GetInstance()->SetScoreValue(ScoreType::CoinCount, change);
}

Routine BackPackManager::ShowGrantedCards() {
  const Ref<DeckScreens> screens = Find<DeckScreens>();
  if (screens) screens->ChangeMoveCount(1);
  co_await Seconds(kGatherSeconds);
  // Emptying the list is what lets the next grant start a routine of its own.
  ShowGained(std::exchange(rewardCards_, {}));
  if (screens) screens->ChangeMoveCount(-1);
}

void BackPackManager::ShowGained(const ItemList& cards) {
  auto* screens = Find<DeckScreens>();
  if (screens && !cards.empty()) screens->ShowRewardCards(cards);
}

int BackPackManager::GetItemCount(int itemID) const {
  int count = 0;
  for (const ItemData& entry : GetItemDatas()) {
    // The coin entry keeps its sum in count, while any other entry is one card. Three entries of a
    // card give 3; a coin entry of 40 gives 40.
    if (entry.item->GetID() == itemID) count += IsCoin(entry) ? entry.count : 1;
  }
  return count;
}

bool BackPackManager::CheckDeath() {
  if (!WillDeath() || isDrafting_) return false;
  // Later calls still answer true, but do not start the game-over sequence again.
  if (std::exchange(isDead_, true)) return true;

  if (Unit* hero = GetHero()) hero->SetUnitState(UnitState::Dead);
  SaveBackPack();
  StartRoutine(GameManager::GetInstance()->GameOverDelay());
  return true;
}

ItemList BackPackManager::GetBackpackCards() {
  ItemList cards;
  for (const ItemData& entry : GetItemDatas()) {
    Item& card = *entry.item;
    if (card.itemType != ItemType::Card) continue;
    // Writes the entry's flag onto the deck's own card, which is why this getter is not const. The
    // flag is only ever switched on here.
    card.inherent |= entry.inherent || card.GetBasicStatus().Has(AttributeType::Inherent);
    cards.push_back(entry.item);
  }
  return cards;
}

ItemList BackPackManager::GetCannotRemoveBackpackCards() {
  return Filtered(GetBackpackCards(), [](const ItemPtr& card) {
    return !card->GetBasicStatus().Has(AttributeType::CannotRemove);
  });
}

ItemList BackPackManager::GetBackPackCardsByID(int ID) const {
  return CardsOf(GetItemDatas(), [ID](const Item& card) { return card.ID == ID; });
}

ItemList BackPackManager::GetGroupCardsByType(CardAbilityType cardAbilityType) const {
  // All takes cards alone, but a single category takes whatever is not a coin, even if its type is
  // not Card.
  return CardsOf(GetItemDatas(), [cardAbilityType](const Item& card) {
    return cardAbilityType == CardAbilityType::All
               ? card.itemType == ItemType::Card
               : card.itemType != ItemType::Coin && card.GetCardAbilityType() == cardAbilityType;
  });
}

ItemList BackPackManager::GetItemsByAttributeType(AttributeType type) const {
  return CardsOf(GetItemDatas(), [type](const Item& card) { return card.GetBasicStatus().Has(type); });
}

// Compares pointers, so two copies of one card are told apart. The result holds only until entries
// are added or removed.
ItemData* BackPackManager::GetItemData(const ItemPtr& item) {
  for (ItemData& entry : Entries()) {
    if (entry.item.get() == item.get()) return &entry;
  }
  return nullptr;
}

// Only the compendium wants all of it, so it is made when first asked for.
const ItemList& BackPackManager::GetAllItems() {
  if (allItems_.empty()) {
    for (const Item& row : ItemDB::LoadDB().items) allItems_.push_back(FreshCopy(row));
  }
  return allItems_;
}

ItemPtr BackPackManager::GetItemByID(int ID) {
  const int index = ItemDB::LoadDB().GetIndexByItemID(ID);
  // Relies on GetAllItems keeping one copy per row in table order. The card is shared, so a caller
  // that means to change it needs a copy.
  return index < 0 ? nullptr : GetAllItems()[index];
}

void BackPackManager::OnUnlockCardEvent(int itemID) {
  if (const Item* row = ItemDB::LoadDB().GetItemByID(itemID)) unlockCards_.push_back(FreshCopy(*row));
}

void BackPackManager::ShowUnlockCards() {
  if (auto* screens = Find<EndScreens>(); screens && !unlockCards_.empty()) {
    screens->CreateUnlockPanel(unlockCards_);
  } else if (auto* loader = Find<SceneLoader>()) {
    loader->CreateLoadingPanel(kMainSceneName);
  }
}

}  // namespace tavrin
