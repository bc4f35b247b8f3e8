#pragma once

#include <vector>

#include "core/model/item.h"
#include "core/model/queries.h"
#include "engine/engine.h"

namespace tavrin {

enum class CardInsertOption { ToTheTop, Random, ToTheBottom };

// The insertion that a bag's ToTheBottom or ToTheTop entry asks for.
CardInsertOption InsertOptionOf(const Status& status);

// A playable copy of a row of the card table; null when there is no such row.
ItemPtr NewCard(int itemID, Combatant* owner = nullptr);

// Owns the hero's cards during a battle, and so his life: he lives while hand and draw pile hold a card.
// Piles are named by a UnitType as sources and by an AttributeType as destinations. The piles change at
// once; the screen catches up with each announced move and reports when the cards have arrived.
class CardManager : public Manager<CardManager>, public PileQuery {
 public:
  ItemList allCards;           // A copy of every row of the card table.
  ItemList allAvailableCards;  // What new and random cards are drawn from.

  ItemList libraryCards;  // The draw pile, top card first.
  ItemList handCards;
  ItemList discardCards;
  ItemList equippedCards;
  ItemList sacrificeCards;
  ItemList playerDuplication1Cards;
  ItemList playerDuplication2Cards;

  // Fills the two pools, once for each scene.
  void InitAllAvailableCards();
  // Builds the draw pile from the run deck.
  void BattleStart();
  void BattleEnd();

  // The hero's health: the cards in hand and draw pile.
  int GetLifeCount() const { return static_cast<int>(handCards.size() + libraryCards.size()); }

  static void InsertCardInto(ItemList& cards, const ItemList& newCards, CardInsertOption option);
  // Puts cards into a pile. They are new, or the caller has taken them out of their source.
  void MoveCard(const ItemList& cards, UnitType cardFrom, AttributeType destination, CardInsertOption option,
                bool sendEvent = true);
  // Replaces all that a pile holds, without announcement.
  void ChangeCard(const ItemList& cards, AttributeType destination);
  void RemoveCardFrom(UnitType cardFrom, const ItemList& cards);
  // Takes a card that is being played out of the hand, or else out of the draw pile.
  void PlayCard(const ItemPtr& card);

  // Gives the hero the card's passive skills, until it leaves the equipped pile.
  void GrantPassiveSkills(const ItemPtr& card);
  // Empties the equipped pile and takes back every granted skill.
  void ClearEquipment();

  // Empty for a code that names no pile.
  const ItemList& GetPile(UnitType pile) const override;
  // The pile that holds the card; PlayedCard if none does.
  UnitType GetTargetCardType(const ItemPtr& card) const;
  // The cards that a skill takes from its pile. The pile stays as it is.
  ItemList GetCards(const Skill& skill, int count, CardDrawOption option) const;
  // The same from a given list, which is filtered in place and, with `remove`, loses the taken cards.
  static ItemList GetCardsFrom(ItemList& cards, const Skill& skill, int count, CardDrawOption option,
                               bool remove = false);
  ItemList GetCardsByCategory(UnitType cardFrom, CardAbilityType cardType) const;
  ItemList GetCardsByID(UnitType cardFrom, int cardID) const;
  static int GetCardsTypeCount(const ItemList& cards, CardAbilityType cardType);

  // Step the buffs on cards. "All" leaves out the sacrificed ones, "hand" the equipment.
  void TriggerAllCards(TriggerTime moment);
  void TriggerEquippedCards(TriggerTime moment);
  void TriggerHandCards(TriggerTime moment);

  // The cards of the draw pile that play themselves as the battle starts.
  ItemList GetBattleStartPlays() const;
  ItemList GetLibraryCardsForUI() const;
  // By category, then rarity, then ID, highest first.
  static ItemList SortCardsForUI(ItemList cards);

  void Start() override;

 private:
  struct Grant {
    ItemPtr card;
    SkillPtr skill;
  };

  void BuildLibrary();
  void DealReversed();
  void RevokePassiveSkills(const ItemPtr& card);

  std::vector<Grant> grants_;
};

}  // namespace tavrin
