#pragma once

#include <string>
#include <vector>

#include "battle/battle_host.h"
#include "battle/units/unit_data.h"
#include "engine/engine.h"

namespace tavrin {

struct SkirmishSetup {
  int heroID = 0;
  // Card IDs, top card first. The draw pile is not shuffled.
  std::vector<int> deck;
  // Unit IDs, left to right.
  std::vector<int> foes;
  std::string landscape;
  // The house rules of the run that it stands for.
  std::vector<AttributeType> modifiers;
};

// One battle with no run around it, on the real battle screen: for looking at, testing and timing that
// screen.
class Skirmish : public Manager<Skirmish>, public BattleHost {
 public:
  // Replaces the scene with the hero standing ready. Not from inside a frame.
  static Skirmish& Open(Engine& engine, SkirmishSetup setup);
  explicit Skirmish(SkirmishSetup setup) : setup_(std::move(setup)) {}

  // Places the foes and starts the battle, anew each time.
  void Fight();
  // The same with the foes of a room, each in its own place.
  void Fight(const std::vector<UnitData>& slots);
  int BattlesEnded() const { return battlesEnded_; }

  RunRules GetRunRules() const override { return {.unitID = setup_.heroID, .modifiers = setup_.modifiers}; }
  std::vector<DeckEntry> GetDeck() const override;
  bool IsCardUnlocked(int) const override { return true; }
  bool IsShuffle() const override { return false; }
  bool IsLibraryReorder() const override { return true; }
  bool GetCameraShake() const override { return false; }
  bool GetMoveSpeedUp() const override { return false; }
  Vec2 GetPlayerPos() const override { return {}; }
  Vec2 GetDeathPos() const override { return {4.4f, 0.4f}; }
  float GetDeathHealthPoint() const override { return deathHealth_; }
  void SetDeathHealthPoint(float health) override { deathHealth_ = health; }
  void OnHeroCreated(int) override {}
  void OnBattleEnding() override {}
  void OnBattleEnded() override { ++battlesEnded_; }
  void StartSpecialBattle(int) override {}

 private:
  SkirmishSetup setup_;
  float deathHealth_ = 444;
  int battlesEnded_ = 0;
};

}  // namespace tavrin
