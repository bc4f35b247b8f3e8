// BackPackManager: what events do to the deck, with the player's choice of cards or without it.

#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/model/item.h"
#include "core/random/list_extension.h"
#include "run/deck/back_pack_manager.h"
#include "run/deck/card_draws.h"
#include "run/hero.h"
#include "run/run_screens.h"
#include "run/saturate.h"
#include "run/shop/shop_manager.h"

namespace tavrin {
namespace {

constexpr int kWideOffer = 40;
constexpr int kCategoryOffer = 10;
constexpr int kFailedWishRolls = 50;
constexpr int kLargeCopies = 3;
constexpr int kLargeCopyHeroID = 89;

// What the stone answers, by the points that it has been offered in all.
constexpr ResultEvent kOfferingAnswers[] = {ResultEvent::ChoosePath, ResultEvent::SwordDialogOne,
                                            ResultEvent::SwordDialogTwo, ResultEvent::SwordDialogThree,
                                            ResultEvent::SwordDialogFour};

void Raise(ResultEvent resultEvent) { EventManager::ResultEvent(resultEvent, 0); }

// The cards are given up for nothing that could keep the hero alive.
bool IsSacrifice(CardUIOption option) {
  // RemoveAnyCount is not listed: it never settles itself, so the test for a fatal loss is not
  // reached with it.
  return option == CardUIOption::Remove || option == CardUIOption::BlackHole ||
         option == CardUIOption::SwordInStone;
}

// No screen opens when the count would take every removable card anyway.
bool SettlesItself(CardUIOption option) {
  using enum CardUIOption;
  return IsSacrifice(option) ||
         Contains(std::array{Replace, Copy, Inherent, TransferCard, ChooseAndRestart, LargeCopy}, option);
}

// The player says when he has chosen enough.
bool IsOpenEnded(CardUIOption option) {
  // For these a count of 0 is valid and the screen still opens.
  return option == CardUIOption::RemoveAnyCount || option == CardUIOption::ReplaceAnyCount ||
         option == CardUIOption::WishCard;
}

// The offer is made of clones, so a card that the player takes is not the object in the pool.
ItemList DrawOffer(const ItemList& candidates, int count) {
  return BackPackManager::GetCloneCards(ListExtension::GetRandom(candidates, count, SeedKey::None));
}

ItemList DrawOffer(CardAbilityType category) {
  return DrawOffer(GetRandomCardsByType(category), kCategoryOffer);
}

}  // namespace

// Turns an event into a question for the player, with `value` as the number of cards to choose.
// The deck is not changed here: the answer arrives in OnCardSelectedOptionEvent under the same
// option. False means that the event asks for no choice and nothing was done.
bool BackPackManager::HandleChoice(ResultEvent resultEvent, int value) {
  using enum CardUIOption;
  const auto ask = [value](const ItemList& cards, CardUIOption option) {
    EventManager::SelectCardOption(cards, value, option);
    return true;
  };
  // Options that give up or replace cards ask with this list, which OnSelectCardOptionEvent takes
  // for the removable cards. Copying asks with the whole deck.
  const auto askRemovable = [&](CardUIOption option) { return ask(GetCannotRemoveBackpackCards(), option); };

  switch (resultEvent) {
    case ResultEvent::RemoveCard: return askRemovable(Remove);
    case ResultEvent::RemoveAnyCountCard: return askRemovable(RemoveAnyCount);
    case ResultEvent::ReplaceCard: return askRemovable(Replace);
    case ResultEvent::ReplaceAnyCountCard: return askRemovable(ReplaceAnyCount);
    case ResultEvent::BlackHole: return askRemovable(BlackHole);
    case ResultEvent::SwordInStone: return askRemovable(SwordInStone);
    case ResultEvent::TransferCard: return askRemovable(TransferCard);
    case ResultEvent::WishCard: return askRemovable(WishCard);
    case ResultEvent::ChooseCardAndRestart: return askRemovable(ChooseAndRestart);
    case ResultEvent::CopyCard: return ask(GetBackpackCards(), Copy);
    case ResultEvent::LargeCopy: return ask(GetBackpackCards(), LargeCopy);
    case ResultEvent::Inherent:
      // Cards that are already inherent are left out, as choosing one would waste the pick.
      return ask(Filtered(GetBackpackCards(), [](const ItemPtr& card) { return !card->inherent; }), Inherent);
    case ResultEvent::ChooseInFortyCards: return ask(DrawOffer(GetRandomCards(), kWideOffer), SelectReward);
    case ResultEvent::ChooseInRarelyCards:
      return ask(GetCloneCards(GetItemsByRareType(GetCardPool(), CardRareType::Rarely, true)), SelectReward);
    case ResultEvent::ChooseInTenAttackCards: return ask(DrawOffer(CardAbilityType::Attack), SelectReward);
    case ResultEvent::ChooseInTenDefenseCards: return ask(DrawOffer(CardAbilityType::Defense), SelectReward);
    case ResultEvent::ChooseInTenSkillCards: return ask(DrawOffer(CardAbilityType::Skill), SelectReward);
    case ResultEvent::ChooseInTenEquipCards: return ask(DrawOffer(CardAbilityType::Equip), SelectReward);
    default: return false;
  }
}

// Handles the events that need no choice. What `value` means depends on the event: a number of
// cards for RemoveRandomCard, a card ID for DeleteSelectCard, a sum of coins for
// QuestionEventCoin. False means that the event is not one of these.
bool BackPackManager::HandleEdit(ResultEvent resultEvent, int value) {
  const auto removeAll = [this](CardAbilityType category) {
    RemoveCardsByType(GetCannotRemoveBackpackCards(), category);
  };
  switch (resultEvent) {
    // The deck is drawn anew at random: the player sees what it now holds, as with any card gained.
    case ResultEvent::ReplaceAllCard: ShowGained(ReplaceCards(GetCannotRemoveBackpackCards())); break;
    case ResultEvent::ReplaceAllCardByType:
      ShowGained(ReplaceCardsByType(GetCannotRemoveBackpackCards()));
      break;
    case ResultEvent::CopyAllCard: CopyCards(GetBackpackCards()); break;
    case ResultEvent::RemoveRandomCard:
      RemoveCards(ListExtension::GetRandom(GetCannotRemoveBackpackCards(), value, SeedKey::None));
      break;
    case ResultEvent::DeleteSelectCard:
      RemoveCards(Filtered(GetBackpackCards(), [value](const ItemPtr& card) { return card->ID == value; }));
      break;
    case ResultEvent::RemoveAllAttackCards: removeAll(CardAbilityType::Attack); break;
    case ResultEvent::RemoveAllDefenseCards: removeAll(CardAbilityType::Defense); break;
    case ResultEvent::RemoveAllSkillCards: removeAll(CardAbilityType::Skill); break;
    case ResultEvent::RemoveAllEquipCards: removeAll(CardAbilityType::Equip); break;
    case ResultEvent::CoinDouble:
      // SetCoin takes a change, not a new total: with 30 coins this adds 30 and makes 60.
      SetCoin(GetCoinCount());
      Raise(ResultEvent::ChoosePath);
      break;
    // The division rounds down, so a hero with 7 coins loses 3 and keeps 4.
    case ResultEvent::RemoveHalfCoin: SetCoin(-(GetCoinCount() / 2)); break;
    case ResultEvent::TransferCoin: TransferCoins(); break;
    // The sum is only noted here. EventCoinDouble pays twice as much if it comes later.
    case ResultEvent::QuestionEventCoin: questionEventCoin_ = value; break;
    case ResultEvent::EventCoinDouble:
      // The exchange sets the noted sum back to 0, so a repeated event pays nothing more. The
      // product is worked out in 64 bits, because doubling 1,500,000,000 would overflow an int.
      SetCoin(Saturate(int64_t{2} * std::exchange(questionEventCoin_, 0)));
      break;
    default: return false;
  }
  return true;
}

// Decides whether the player has to be asked at all. An option may settle itself with every
// removable card, or end at once with none; otherwise the deck screens show the cards and the
// answer comes back later.
void BackPackManager::OnSelectCardOptionEvent(const ItemList& cards, int count, CardUIOption cardOption) {
  const ItemList removable = GetCannotRemoveBackpackCards();
  if (SettlesItself(cardOption) && count >= std::ssize(removable)) {
    // The one extra entry is the coins: 5 removable cards in a deck of 6 entries mean that no card
    // would be left. RemoveCards then runs alone, without the event that would send the run
    // onward.
    const bool isFatal = IsSacrifice(cardOption) && removable.size() + 1 == Entries().size();
    return isFatal ? RemoveCards(removable) : OnCardSelectedOptionEvent(removable, cardOption);
  }

  // A screen that could never be satisfied would hold the run for ever.
  count = std::min(count, static_cast<int>(cards.size()));
  // Answering with no cards still runs the option's own ending, so the run can go on.
  if (cards.empty() || (count < 1 && !IsOpenEnded(cardOption))) {
    return OnCardSelectedOptionEvent({}, cardOption);
  }
  if (auto* screens = Find<DeckScreens>()) screens->OnSelectCardOptionEvent(cards, count, cardOption);
}

// Carries out an answered choice, whether it came from a screen or was settled without one.
// Options that return here decide their own next step; those that break share the ChoosePath at
// the end.
void BackPackManager::OnCardSelectedOptionEvent(const ItemList& cards, CardUIOption cardOption) {
  using enum CardUIOption;
  switch (cardOption) {
    case Reward: return RewardCards(cards);
    case Remove:
    case RemoveAnyCount: RemoveCards(cards); return FinishRemoval();
    case BlackHole: RemoveCards(cards); return Raise(ResultEvent::CaveEnd);
    case SwordInStone: return WeighOffering(cards);
    case ChooseAndRestart:
      // The deck is cut down before it is saved, so that the save already holds only the chosen
      // cards when the restart is raised.
      RetainItemDatas(cards);
      SaveBackPack();
      return Raise(ResultEvent::Restart);

    case Replace:
    case ReplaceAnyCount: ShowGained(ReplaceCards(cards)); break;
    case Copy: ShowGained(CopyCards(cards)); break;
    case LargeCopy: CopyThrice(cards); break;
    case Inherent: InherentCard(cards); break;
    case SelectReward: RewardCards(cards); break;
    case WishCard: Wish(cards); break;
    case TransferCard:
      // The entries are cloned for the next run while they are still in the deck; after the
      // removal the lookup would not find them.
      SetTransferItemDatas(cards);
      RemoveCards(cards);
      break;

    case None:
    case Battle:
    case BattleCopy:
    case Shop: return;
  }
  Raise(ResultEvent::ChoosePath);
}

// In a shop the visit goes on; anywhere else the step is over.
void BackPackManager::FinishRemoval() {
  ShopManager& shop = *ShopManager::GetInstance();
  // While DeathChoosing, the shop closes the step itself in place of ChoosePath. In the remaining
  // shop states nothing is raised.
  if (shop.GetShopState() == ShopState::DeathChoosing) return shop.DeathShopBuyEnd();
  if (shop.GetShopState() == ShopState::None) Raise(ResultEvent::ChoosePath);
}

void BackPackManager::WeighOffering(const ItemList& cards) {
  // The points add up over all offerings, not only this one. The 1 added lets a card whose rarity
  // has the value 0 still count.
  for (const ItemPtr& card : cards) swordPoint_ += static_cast<int>(card->GetCardRareType()) + 1;
  RemoveCards(cards);
  // A total of 2 picks SwordDialogTwo, and 9 is held to the last index, 4, for SwordDialogFour.
  // With no points at all the answer is ChoosePath.
  Raise(kOfferingAnswers[std::min<size_t>(swordPoint_, std::size(kOfferingAnswers) - 1)]);
}

// Each card is lost, and half of the time two come back.
void BackPackManager::Wish(const ItemList& cards) {
  ItemList granted;
  for (const ItemPtr& card : cards) {
    // Each card gets its own roll, so one wish can succeed for some cards and fail for others.
    if (RandomManager::GetInstance()->RandomRange0(100, SeedKey::None) >= kFailedWishRolls) {
      granted.insert(granted.end(), 2, card);
    }
  }
  // The rewards are given before the cards are taken, because RemoveCards can go straight on to
  // CheckDeath.
  RewardCards(granted);
  ShowGained(granted);
  RemoveCards(cards);
}

void BackPackManager::CopyThrice(const ItemList& cards) {
  ItemList originals;
  // Two chosen cards a and b become a, a, a, b, b, b, and CopyCards then makes a separate clone
  // for each place in the list.
  for (const ItemPtr& card : cards) originals.insert(originals.end(), kLargeCopies, card);
  ShowGained(CopyCards(originals));
  RaiseCommand(DataType::UnlockUnit, kLargeCopyHeroID);
}

void BackPackManager::TransferCoins() {
  // The coin entry is cloned before the total is cleared, or the next run would be passed an entry
  // of 0 coins.
  backPackDB_->transferItemDatas.push_back(GetCoin()->Clone());
  // The negation is done in 64 bits because the lowest int has no positive counterpart.
  SetCoin(Saturate(-int64_t{GetCoinCount()}));
}

// Matches entries by their card pointer and not by ID, so that one of several equal cards can go
// alone. The coin entry stays even if it is listed, because a deck must keep it.
void BackPackManager::RemoveEntries(const ItemList& cards) {
  std::erase_if(Entries(), [&](const ItemData& entry) {
    return entry.item->itemType != ItemType::Coin && Contains(cards, ItemPtr(entry.item));
  });
}

void BackPackManager::RemoveCards(const ItemList& cards) {
  RemoveEntries(cards);
  // When there are cards to show, the screen receives them and CheckDeath is not called here.
  // Without a screen, or with an empty list, the check follows at once.
  if (auto* screens = Find<DeckScreens>(); screens && !cards.empty()) {
    screens->ShowRemoveCards(cards);
  } else {
    CheckDeath();
  }
}

void BackPackManager::RemoveCardsByType(const ItemList& cards, CardAbilityType cardAbilityType) {
  RemoveEntries(GetItemsByAbilityType(cards, cardAbilityType));
}

ItemList BackPackManager::ReplaceCards(const ItemList& cards) { return ReplaceFrom(cards, GetRandomCards()); }

// Works through the categories one at a time, so that an attack card is replaced by an attack card
// and so on. Cards outside these four categories are left as they are.
ItemList BackPackManager::ReplaceCardsByType(const ItemList& cards) {
  ItemList replacements;
  for (const CardAbilityType category :
       {CardAbilityType::Attack, CardAbilityType::Defense, CardAbilityType::Skill, CardAbilityType::Equip}) {
    std::ranges::copy(ReplaceFrom(GetItemsByAbilityType(cards, category), GetRandomCardsByType(category)),
                      std::back_inserter(replacements));
  }
  return replacements;
}

// With nothing to replace them by, the cards stay.
ItemList BackPackManager::ReplaceFrom(const ItemList& cards, const ItemList& candidates) {
  ItemList replacements;
  for (const ItemPtr& card : cards) {
    const ItemData* old = GetItemData(card);
    if (!old || candidates.empty()) continue;

    // `old` points into the deck, so the entry is copied before RemoveEntries erases it and the
    // pointer goes stale.
    ItemData entry = *old;
    // Each draw is made from the full list of candidates, so two cards may be replaced by the same
    // one.
    entry.item = FreshCopy(*ListExtension::GetRandom(candidates, SeedKey::None));
    entry.itemID = entry.item->ID;
    // The card is noted for the result before the entry is moved into the deck, which would leave
    // `entry.item` emptied.
    replacements.push_back(entry.item);
    RemoveEntries({card});
    Entries().push_back(std::move(entry));
  }
  return replacements;
}

ItemList BackPackManager::CopyCards(const ItemList& cards) {
  const ItemList copies = GetCloneCards(cards);
  for (const ItemPtr& copy : copies) {
    // The flag is repeated on the entry because a reload rebuilds the card from its ID and knows
    // of a gained flag only from there.
    Entries().push_back({.itemID = copy->ID, .item = copy, .inherent = copy->inherent});
  }
  return copies;
}

void BackPackManager::InherentCard(const ItemList& cards) {
  for (const ItemPtr& card : cards) {
    // The card's flag counts for the live copy, and the entry's flag lets RebuildCards set it
    // again after loading.
    if (ItemData* entry = GetItemData(card)) entry->inherent = card->inherent = true;
  }
}

void BackPackManager::SetTransferItemDatas(const ItemList& cards) {
  for (const ItemPtr& card : cards) {
    // The clone has a card of its own, so later changes to the deck's card do not reach the entry
    // that is passed on.
    if (const ItemData* entry = GetItemData(card)) backPackDB_->transferItemDatas.push_back(entry->Clone());
  }
}

// Reduces the deck to the given cards and the coins. The coin entry is taken along separately,
// because BackPackDB::RebuildCards returns false for a deck without one.
void BackPackManager::RetainItemDatas(const ItemList& cards) {
  std::vector<ItemData> kept;
  if (const ItemData* coin = GetCoin()) kept.push_back(*coin);
  for (const ItemPtr& card : cards) {
    if (const ItemData* entry = GetItemData(card)) kept.push_back(*entry);
  }
  // The deck is replaced only at the end, since the lookups above still point into the old
  // entries.
  Entries() = std::move(kept);
}

}  // namespace tavrin
