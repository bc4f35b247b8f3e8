/*
 * Keeps a battle's card piles and the pool from which new cards are drawn. The table kPiles ties a
 * pile to the code that names it as a source, the code that names it as a destination and a
 * counter on the hero, and the lookups, moves and removals go through that table. BattleStart
 * empties the piles and builds the draw pile; after that MoveCard inserts, RemoveCardFrom and
 * PlayCard take out, and ChangeCard swaps a whole pile. MoveCard does not touch the source pile,
 * so taking a card out is a separate step. grants_ records which skill object each equipped card
 * gave the hero, so that exactly that object can be taken back.
 */
#include "battle/cards/card_manager.h"

#include <algorithm>

#include "battle/battle_host.h"
#include "battle/battle_screen.h"
#include "battle/game_manager.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/model/item_db.h"
#include "core/model/skill_db.h"
#include "core/random/list_extension.h"

namespace tavrin {
namespace {

// A pile, the codes that name it, and the hero's count of cards still flying to it.
struct Pile {
  // A pointer to member, so that one constant table serves whichever manager it is applied to with
  // this->*.
  ItemList CardManager::* cards;
  UnitType source;
  // Without a value no move can reach the pile, and BattleEnd leaves it filled.
  std::optional<AttributeType> destination;
  // Piles without a counter of their own share NoneMovingCard.
  AttributeType counter = AttributeType::NoneMovingCard;
};

// In the order in which a card is looked for.
constexpr Pile kPiles[] = {
    {&CardManager::handCards, UnitType::HandCard, AttributeType::ToHand, AttributeType::HandingCard},
    {&CardManager::libraryCards, UnitType::LibraryCard, AttributeType::ToLibrary,
     AttributeType::LibraryingCard},
    {&CardManager::discardCards, UnitType::DiscardCard, AttributeType::ToDiscard,
     AttributeType::DiscardingCard},
    {&CardManager::equippedCards, UnitType::Equip, AttributeType::ToEquip, AttributeType::EquipingCard},
    {&CardManager::allAvailableCards, UnitType::AvailableCards, std::nullopt},
    {&CardManager::playerDuplication1Cards, UnitType::PlayerDuplication1Card,
     AttributeType::ToPlayerDuplication1},
    {&CardManager::playerDuplication2Cards, UnitType::PlayerDuplication2Card,
     AttributeType::ToPlayerDuplication2},
    {&CardManager::sacrificeCards, UnitType::SacrificeCard, AttributeType::ToSacrifice},
};

// Null for a code without a row, such as PlayedCard, so callers have to test the result.
const Pile* PileOf(UnitType source) {
  const auto* pile = std::ranges::find(kPiles, source, &Pile::source);
  return pile == std::end(kPiles) ? nullptr : pile;
}

// The argument is wrapped in an optional, so a row without a destination never matches. ToDestroy
// has no row and gives null.
const Pile* PileOf(AttributeType destination) {
  const auto* pile = std::ranges::find(kPiles, std::optional(destination), &Pile::destination);
  return pile == std::end(kPiles) ? nullptr : pile;
}

Unit* Hero() { return GameManager::GetInstance()->player; }

// A nonzero CannotDestory cancels ToDestroy. Without a hero nothing is destroyed.
bool DestroysDiscards(const Unit* hero) {
  return hero && hero->GetStatus().Has(AttributeType::ToDestroy) &&
         hero->GetStatus().GetInt(AttributeType::CannotDestory) == 0;
}

// The status is worked out for BattleStartFinish, read, and then worked out again without that
// moment. If the second update were left out, the card would go on carrying the status of a moment
// that may not have come.
bool PlaysAtBattleStart(const ItemPtr& card) {
  card->UpdateStatus(OnSelf(TriggerState::BattleStartFinish));
  const bool plays = card->GetStatus().Has(AttributeType::AutoPlayCardWhenBattleStart);
  card->UpdateStatus();
  return plays;
}

// Stepping a buff may raise commands, so the pile is not walked itself.
void TriggerBuffs(const ItemList& cards, TriggerTime moment) {
  ItemList buffed;
  std::ranges::copy_if(cards, std::back_inserter(buffed),
                       [](const ItemPtr& card) { return !card->buffs.empty(); });
  // The list is settled before the first trigger: a card that an earlier buff moves away still has
  // its turn, and one that enters the pile meanwhile is not stepped in this call.
  for (const ItemPtr& card : buffed) card->TriggerBuff(moment);
}

ItemPtr UnlockedCopy(const Item& row) {
  ItemPtr card = row.Clone();
  card->itemState = ItemState::Unlock;
  card->UpdateBasicStatus();
  return card;
}

// A card counts as in the hand until its play starts, so an effect can take it away before then.
void DropWaitingPlay(const ItemPtr& card) {
  // Plays are matched by the card object, not by its ID, so a waiting play of another copy stays.
  std::erase_if(GameManager::GetInstance()->playingCards,
                [&](const PlayingCard& play) { return play.card == card; });
}

}  // namespace

// The bottom wins when both entries are present; with neither, the place is random.
CardInsertOption InsertOptionOf(const Status& status) {
  if (status.Has(AttributeType::ToTheBottom)) return CardInsertOption::ToTheBottom;
  return status.Has(AttributeType::ToTheTop) ? CardInsertOption::ToTheTop : CardInsertOption::Random;
}

ItemPtr NewCard(int itemID, Combatant* owner) {
  const Item* row = ItemDB::LoadDB().GetItemByID(itemID);
  if (!row) return nullptr;
  ItemPtr card = row->Clone();
  card->UpdateBasicStatus(owner);
  return card;
}

void CardManager::Start() { InitAllAvailableCards(); }

void CardManager::InitAllAvailableCards() {
  const BattleHost* host = Find<BattleHost>();
  // A filled pool is kept. Without a host nothing is filled, and a later call can still do it.
  if (!allAvailableCards.empty() || !host) return;
  const RunRules rules = host->GetRunRules();
  const bool isEndless = rules.HasModifier(AttributeType::EndlessMode);
  allCards.clear();
  for (const Item& row : ItemDB::LoadDB().items) {
    // This list takes rows of every item type, locked or not. The pool below gets copies of its
    // own, so a change to a card in one list does not show in the other.
    allCards.push_back(UnlockedCopy(row));
    if (row.itemType != ItemType::Card || (isEndless && row.cannotEndless)) continue;
    // A challenge run ignores what the player has unlocked, but the endless filter above still
    // applies to it.
    if (rules.isChallenge || host->IsCardUnlocked(row.ID)) allAvailableCards.push_back(UnlockedCopy(row));
  }
}

// The piles must be empty first, because BuildLibrary adds to what is there. DealReversed comes
// last, since it splits the finished draw pile.
void CardManager::BattleStart() {
  BattleEnd();
  BuildLibrary();
  if (Hero() && Hero()->GetStatus().Has(AttributeType::ReverseMode)) DealReversed();
}

void CardManager::BuildLibrary() {
  const BattleHost& host = GameManager::Host();
  ItemList inherent, normal, sinking;
  for (const DeckEntry& entry : host.GetDeck()) {
    const ItemPtr card = NewCard(entry.itemID);
    // Deck entries with an unknown ID or for something other than a card are passed over.
    if (!card || card->itemType != ItemType::Card) continue;
    // A deck entry can make a card inherent, but cannot take that away from a card that is so by
    // its table row.
    card->inherent |= entry.inherent;
    // Sinking is tested before inherent, so a card that is both goes to the bottom.
    const bool sinks = card->GetStatus().Has(AttributeType::SinkToTheBottom);
    (sinks ? sinking : card->inherent ? inherent : normal).push_back(card);
  }
  // The order of the three inserts matters. Normal cards go in first; if they were shuffled in
  // later, they could land above the inherent cards or below the sinking ones. Without shuffling
  // they keep the order of the deck.
  InsertCardInto(libraryCards, normal,
                 host.IsShuffle() ? CardInsertOption::Random : CardInsertOption::ToTheBottom);
  InsertCardInto(libraryCards, inherent, CardInsertOption::ToTheTop);
  InsertCardInto(libraryCards, sinking, CardInsertOption::ToTheBottom);
}

// The greater half of the deck and an opening hand's worth start in the discard pile.
void CardManager::DealReversed() {
  constexpr size_t kExtraCards = 3;
  const ItemList selfPlaying = GetBattleStartPlays();
  // The self-playing cards were filtered from the draw pile, so the difference cannot fall below
  // zero.
  const size_t count = libraryCards.size() - selfPlaying.size();
  // With 20 cards of which 2 play themselves, count is 18 and limit is 19 / 2 + 3 = 12. Twelve
  // cards go to the discard pile and eight stay, the two self-playing ones among them.
  const size_t limit = (count + 1) / 2 + kExtraCards;
  // BattleStart has emptied the discard pile, so its size is the number of cards dealt so far.
  for (size_t i = 0; i < count && discardCards.size() < limit; ++i) {
    if (!Contains(selfPlaying, libraryCards[i])) discardCards.push_back(libraryCards[i]);
  }
  // Erased only after the loop, which walks the draw pile by index.
  std::erase_if(libraryCards, [this](const ItemPtr& card) { return Contains(discardCards, card); });
}

void CardManager::BattleEnd() {
  // This must come before the loop, which would empty the equipped pile without taking the granted
  // skills back from the hero.
  ClearEquipment();
  for (const Pile& pile : kPiles) {
    // Spares allAvailableCards, which has no destination and is not rebuilt by BattleStart.
    if (pile.destination) (this->*pile.cards).clear();
  }
}

void CardManager::InsertCardInto(ItemList& cards, const ItemList& newCards, CardInsertOption option) {
  if (option != CardInsertOption::Random) {
    // The new cards keep their order, so at the top the first of them becomes the top card.
    cards.insert(option == CardInsertOption::ToTheTop ? cards.begin() : cards.end(), newCards.begin(),
                 newCards.end());
    return;
  }
  for (const ItemPtr& card : newCards) {
    // Read anew for each card, so a later card can also land between those just inserted.
    const int size = static_cast<int>(cards.size());
    // Among 3 cards there are 4 places, 0 to 3, the last being behind them all. An empty pile has
    // one place and needs no roll.
    const int place = size == 0 ? 0 : RandomManager::GetInstance()->RandomRange0(size + 1, SeedKey::MoveCard);
    cards.insert(cards.begin() + place, card);
  }
}

void CardManager::MoveCard(const ItemList& cards, UnitType cardFrom, AttributeType destination,
                           CardInsertOption option, bool sendEvent) {
  if (cards.empty()) return;
  // These buffs step before the cards enter their new pile. PlayedCard counts as well, because a
  // card being played has already been taken out of its pile.
  if (cardFrom == UnitType::PlayedCard || cardFrom == UnitType::HandCard) {
    TriggerBuffs(cards, OnSelf(TriggerState::LeaveHand));
  }

  // Doomed discards enter no pile, but still fly to this one and are destroyed on arrival.
  Unit* hero = Hero();
  const bool isDoomed = destination == AttributeType::ToDiscard && DestroysDiscards(hero);
  // Null also for a destination without a pile. Then nothing is inserted, but the move is still
  // counted under NoneMovingCard and announced with its destination unchanged.
  const Pile* pile = isDoomed ? nullptr : PileOf(destination);
  if (pile) InsertCardInto(this->*pile->cards, cards, option);
  // Skills are granted at once, even for a silent move, and do not wait for the card to arrive on
  // screen.
  if (destination == AttributeType::ToEquip) {
    for (const ItemPtr& card : cards) GrantPassiveSkills(card);
  }

  // A silent move has no flight, so it must not raise the counter either.
  if (!sendEvent) return;
  if (hero) {
    const AttributeType counter = pile ? pile->counter : AttributeType::NoneMovingCard;
    // Raised before the event goes out, so whoever handles the move finds these cards counted. Two
    // cards sent to the hand while one is still flying there bring HandingCard from 1 to 3.
    hero->SetBasicAttribute(counter, hero->GetBasicAttribute(counter) + static_cast<float>(cards.size()));
  }
  EventManager::MoveCard(cards, cardFrom, destination);
}

void CardManager::ChangeCard(const ItemList& cards, AttributeType destination) {
  const Pile* pile = PileOf(destination);
  if (!pile) return;
  const ItemList former = std::exchange(this->*pile->cards, cards);
  if (destination == AttributeType::ToHand) {
    for (const ItemPtr& card : former) {
      // A card that is also in the new hand keeps its waiting play.
      if (std::ranges::count(handCards, card) == 0) DropWaitingPlay(card);
    }
  }
  if (destination != AttributeType::ToEquip) return;
  // All old cards are revoked before any new one is granted. The other way round, a card in both
  // lists would be skipped as already granted and then lose its skills.
  for (const ItemPtr& card : former) RevokePassiveSkills(card);
  for (const ItemPtr& card : equippedCards) GrantPassiveSkills(card);
}

void CardManager::RemoveCardFrom(UnitType cardFrom, const ItemList& cards) {
  if (const Pile* pile = PileOf(cardFrom)) {
    // Walks a copy, since the caller may pass the very pile that is being erased from.
    for (const ItemPtr& card : ItemList(cards)) {
      // Skills and waiting plays are dropped only for cards that really were in the named pile.
      const bool wasThere = std::erase(this->*pile->cards, card) > 0;
      if (wasThere && cardFrom == UnitType::Equip) RevokePassiveSkills(card);
      if (wasThere && cardFrom == UnitType::HandCard) DropWaitingPlay(card);
    }
  }
  GameManager::Screen().UpdateCardsInfo();
}

void CardManager::PlayCard(const ItemPtr& card) {
  const ItemPtr played = card;  // The argument may be an element of the pile.
  // Unlike RemoveCardFrom, this leaves playingCards alone, as the card is leaving the hand in
  // order to be played.
  if (std::erase(handCards, played) == 0) std::erase(libraryCards, played);
}

void CardManager::GrantPassiveSkills(const ItemPtr& card) {
  // Makes a second call for the same card harmless, so its skills are not doubled.
  if (!Hero() || std::ranges::count(grants_, card, &Grant::card) > 0) return;
  for (const Data& entry : card->GetStatus().GetDataByType(DataType::Skill)) {
    const Skill* row = SkillDB::LoadDB().GetSkillByID(entry.ID);
    if (!row || row->skillType != SkillType::PassiveSkill) continue;
    // Each card gets its own clone. Two equipped copies of one card therefore give two skills, and
    // removing one copy leaves the skill of the other.
    const SkillPtr skill = row->Clone();
    skill->setOwnerItem(card);
    grants_.push_back({card, skill});
    Hero()->AddSkill(skill);
  }
}

void CardManager::RevokePassiveSkills(const ItemPtr& card) {
  for (const Grant& grant : grants_) {
    // Without a hero there is nobody to take the skill from, but the entry is still erased below.
    if (grant.card == card && Hero()) Hero()->RemoveSkill(grant.skill);
  }
  // Erasing shifts the elements of grants_, so the argument must not refer into it; ClearEquipment
  // passes a copy for this reason.
  std::erase_if(grants_, [&](const Grant& grant) { return grant.card == card; });
}

// A card whose flight to the pile was cut short has granted its skills all the same.
void CardManager::ClearEquipment() {
  while (!grants_.empty()) RevokePassiveSkills(ItemPtr(grants_.back().card));
  equippedCards.clear();
}

const ItemList& CardManager::GetPile(UnitType pile) const {
  // Static, so that the returned reference stays valid when no pile is found.
  static const ItemList kNoPile;
  const Pile* found = PileOf(pile);
  return found ? this->*found->cards : kNoPile;
}

UnitType CardManager::GetTargetCardType(const ItemPtr& card) const {
  for (const Pile& pile : kPiles) {
    if (Contains(this->*pile.cards, card)) return pile.source;
  }
  return UnitType::PlayedCard;
}

ItemList CardManager::GetCards(const Skill& skill, int count, CardDrawOption option) const {
  // A copy, because GetCardsFrom filters its list in place.
  ItemList cards = GetPile(skill.skillTargetType);
  return GetCardsFrom(cards, skill, count, option);
}

ItemList CardManager::GetCardsFrom(ItemList& cards, const Skill& skill, int count, CardDrawOption option,
                                   bool remove) {
  std::erase_if(cards, [&](const ItemPtr& card) {
    if (option == CardDrawOption::ExceptCannotRandomCard && card->cannotRandom) return true;
    if (skill.targetCardAbilityType == CardAbilityType::All) return false;
    // True drops the card. Normally those of another category go; with cardAbilityTypeNon set,
    // those of the named category go instead.
    return (card->GetCardAbilityType() == skill.targetCardAbilityType) == skill.cardAbilityTypeNon;
  });
  // A skill that names one card gets every copy left after the filter, whatever the count.
  if (skill.isTargetSpecificCard) {
    return Filtered(cards, [&](const ItemPtr& card) { return card->GetID() == skill.targetSpecificCardID; });
  }

  const int size = static_cast<int>(cards.size());
  // The clamp keeps the iterators below in range: 7 asked of 5 cards gives 5, and a negative count
  // gives none.
  count = option == CardDrawOption::All ? size : std::clamp(count, 0, size);
  // In order means from the front of the list, which is the top of the draw pile. The remaining
  // options pick at random, seeded by the skill's ID.
  const bool inOrder = option == CardDrawOption::Order || option == CardDrawOption::All;
  ItemList taken = inOrder ? ItemList(cards.begin(), cards.begin() + count)
                           : ListExtension::GetRandom(cards, count, SkillSeedKey(skill.ID));
  if (remove) std::erase_if(cards, [&](const ItemPtr& card) { return Contains(taken, card); });
  return taken;
}

ItemList CardManager::GetCardsByCategory(UnitType cardFrom, CardAbilityType cardType) const {
  return Filtered(GetPile(cardFrom),
                  [&](const ItemPtr& card) { return card->GetCardAbilityType() == cardType; });
}

ItemList CardManager::GetCardsByID(UnitType cardFrom, int cardID) const {
  return Filtered(GetPile(cardFrom), [&](const ItemPtr& card) { return card->GetID() == cardID; });
}

int CardManager::GetCardsTypeCount(const ItemList& cards, CardAbilityType cardType) {
  return static_cast<int>(std::ranges::count(cards, cardType, &Item::GetCardAbilityType));
}

void CardManager::TriggerAllCards(TriggerTime moment) {
  for (const ItemList* pile : {&libraryCards, &handCards, &discardCards, &equippedCards,
                               &playerDuplication1Cards, &playerDuplication2Cards}) {
    TriggerBuffs(*pile, moment);
  }
}

void CardManager::TriggerEquippedCards(TriggerTime moment) { TriggerBuffs(equippedCards, moment); }

void CardManager::TriggerHandCards(TriggerTime moment) {
  const auto isNotEquipment = [](const ItemPtr& card) {
    return card->cardAbilityType != CardAbilityType::Equip;
  };
  TriggerBuffs(Filtered(handCards, isNotEquipment), moment);
}

// Const covers the pile, not its cards: the test refreshes the status of each card it looks at.
ItemList CardManager::GetBattleStartPlays() const { return Filtered(libraryCards, PlaysAtBattleStart); }

ItemList CardManager::GetLibraryCardsForUI() const {
  return GameManager::Host().IsLibraryReorder() ? SortCardsForUI(libraryCards) : libraryCards;
}

ItemList CardManager::SortCardsForUI(ItemList cards) {
  // Comparing with greater puts the highest tuple first. The sort is stable, so cards equal in all
  // three parts keep their order.
  std::ranges::stable_sort(cards, std::greater(), [](const ItemPtr& card) {
    return std::tuple(card->GetCardAbilityType(), card->GetCardRareType(), card->ID);
  });
  return cards;
}

}  // namespace tavrin
