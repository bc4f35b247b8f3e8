/*
 * Declares the component through which the battle reads and informs the run. It has no fields, so
 * its answers have to be looked up anew on each call.
 */
#pragma once

#include "battle/battle_host.h"
#include "engine/component.h"

namespace tavrin {

// Answers the battle's questions about the run from the managers that know.
class RunBattleHost : public Component, public BattleHost {
 public:
  RunRules GetRunRules() const override;
  std::vector<DeckEntry> GetDeck() const override;
  bool IsCardUnlocked(int itemID) const override;
  bool IsShuffle() const override;
  bool IsLibraryReorder() const override;
  bool GetCameraShake() const override;
  bool GetMoveSpeedUp() const override;

  Vec2 GetPlayerPos() const override;
  Vec2 GetDeathPos() const override;
  float GetDeathHealthPoint() const override;
  void SetDeathHealthPoint(float health) override;

  void OnHeroCreated(int unitID) override;
  // Comes before OnBattleEnded: this one counts the battle for score and achievements, the other
  // lets the scene manager act on its end.
  void OnBattleEnding() override;
  void OnBattleEnded() override;
  void StartSpecialBattle(int roomID) override;
};

}  // namespace tavrin
