#pragma once

#include <algorithm>
#include <vector>

#include "core/model/attribute_type.h"
#include "engine/math.h"

namespace tavrin {

// The terms of a run that bear on its battles.
struct RunRules {
  int unitID = 0;  // The hero's template.
  std::vector<AttributeType> modifiers;
  int hardLevel = 0;
  int deathLevel = 0;
  int endlessIndex = 0;
  bool isChallenge = false;

  bool HasModifier(AttributeType modifier) const { return std::ranges::count(modifiers, modifier) > 0; }
};

// One entry of the run deck.
struct DeckEntry {
  int itemID = 0;
  bool inherent = false;
};

// What a battle needs of the run around it. One component of the scene implements this.
class BattleHost {
 public:
  virtual ~BattleHost() = default;

  // Defaults while no run is current.
  virtual RunRules GetRunRules() const = 0;
  // One entry for each copy of a card, and one for the coins.
  virtual std::vector<DeckEntry> GetDeck() const = 0;
  virtual bool IsCardUnlocked(int itemID) const = 0;
  // Whether the draw pile is shuffled when a battle starts.
  virtual bool IsShuffle() const = 0;
  // Whether the draw pile is shown sorted, which hides its order.
  virtual bool IsLibraryReorder() const = 0;
  // The player's preferences.
  virtual bool GetCameraShake() const = 0;
  virtual bool GetMoveSpeedUp() const = 0;

  // Where the hero starts the chapter, and the Death's offset from him, in world units.
  virtual Vec2 GetPlayerPos() const = 0;
  virtual Vec2 GetDeathPos() const = 0;
  // The Death's health, which is carried from battle to battle.
  virtual float GetDeathHealthPoint() const = 0;
  virtual void SetDeathHealthPoint(float health) = 0;

  virtual void OnHeroCreated(int unitID) = 0;
  // A battle was won; its units, piles and numbers still stand.
  virtual void OnBattleEnding() = 0;
  // The board is cleared and the Death's health is stored: the run goes on.
  virtual void OnBattleEnded() = 0;
  virtual void StartSpecialBattle(int roomID) = 0;
};

}  // namespace tavrin
