#pragma once

// A battle made to be busy, for the benchmarks that time the battle screen.

#include <algorithm>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "battle/units/unit_db.h"
#include "core/model/item_db.h"
#include "dev/battle_hands.h"
#include "dev/sandbox.h"
#include "dev/skirmish.h"

namespace tavrin {

inline constexpr std::size_t kDeckSize = 55;
inline constexpr std::size_t kHandSize = 10;
inline constexpr std::size_t kFoes = 5;
inline constexpr std::size_t kCardsInFlight = 20;

inline void Move(const ItemList& cards, UnitType from, AttributeType to) {
  CardManager::GetInstance()->RemoveCardFrom(from, cards);
  CardManager::GetInstance()->MoveCard(cards, from, to, CardInsertOption::ToTheBottom);
}

// The game's own cards, enemies and landscape, with a full hand.
inline void OpenCrowdedBattle(Sandbox& game) {
  SkirmishSetup setup{.heroID = UnitDB::LoadDB().GetPlayerTemplate(0)->ID, .landscape = "gleanings"};
  for (const Item& card : ItemDB::LoadDB().items) {
    const bool isAttack = card.itemType == ItemType::Card && card.cardAbilityType == CardAbilityType::Attack;
    if (isAttack && setup.deck.size() < kDeckSize) setup.deck.push_back(card.ID);
  }
  for (const UnitTemplate& unit : UnitDB::LoadDB().units) {
    if (unit.figure.name.starts_with("enemy/") && setup.foes.size() < kFoes) setup.foes.push_back(unit.ID);
  }
  Skirmish& skirmish = Skirmish::Open(game.GetEngine(), setup);
  game.Step();
  skirmish.Fight();
  game.Await("the first turn", BattleHands::IsPlayersMove);

  const CardManager& piles = *CardManager::GetInstance();
  const auto top = piles.libraryCards.begin();
  Move({top, top + (kHandSize - piles.handCards.size())}, UnitType::LibraryCard, AttributeType::ToHand);
  game.Await("the full hand", BattleHands::IsPlayersMove);
}

// Sends the draw pile to the discard pile, or back.
inline void SendAcross() {
  const CardManager& piles = *CardManager::GetInstance();
  if (piles.discardCards.empty()) {
    Move(ItemList(piles.libraryCards), UnitType::LibraryCard, AttributeType::ToDiscard);
  } else {
    Move(ItemList(piles.discardCards), UnitType::DiscardCard, AttributeType::ToLibrary);
  }
}

// Null if none can be aimed at.
inline const Unit* ReachableFoe(const BattleHands& hands) {
  const Unit& hero = *GameManager::GetInstance()->player;
  for (const Unit* foe : CampManager::GetInstance()->GetEnemyUnits(hero.GetCampID())) {
    if (foe->IsAlive() && hands.CanAimAt(*foe)) return foe;
  }
  return nullptr;
}

// One step of a player who plays the first card that can be played, and ends the turn when none can.
inline void PlayOn(Sandbox& game, BattleHands& hands) {
  const ItemList hand = CardManager::GetInstance()->handCards;
  const auto playable = std::ranges::find_if(hand, BattleHands::CanPlay);
  if (playable != hand.end() && BattleHands::IsPlayersMove()) {
    hands.Play(*playable, ReachableFoe(hands));
  } else if (BattleHands::IsPlayersMove()) {
    hands.EndTurn();
  } else {
    game.Step();
  }
}

}  // namespace tavrin
