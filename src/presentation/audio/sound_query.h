#pragma once

#include "engine/asset_name.h"

namespace tavrin {

// What the sound effects ask of the manager that runs battles. In a scene without one, every effect
// sounds and nobody walks.
class SoundQuery {
 public:
  virtual ~SoundQuery() = default;

  // True while a battle is being set up, when the flurry of passives should not be heard.
  virtual bool IsBattleStarting() const = 0;
  // None while there is no hero.
  virtual Sound GetHeroMoveSound() const = 0;
  virtual bool IsHeroRunning() const = 0;
};

}  // namespace tavrin
