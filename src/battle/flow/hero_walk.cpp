#include "battle/flow/hero_walk.h"

#include "battle/cues.h"
#include "battle/game_manager.h"

namespace tavrin {
namespace {

// World units a second.
constexpr Vec2 kVelocity{9, 0};

}  // namespace

void HeroWalk::StartMove(float distance) {
  if (!game_.player) return;
  duration_ = distance / kVelocity.Length();
  game_.player->SetUnitState(UnitState::Run);
  PlayFootsteps(true);
}

void HeroWalk::StopMove() {
  duration_ = 0;
  if (game_.player) game_.player->SetUnitState(UnitState::Stand);
  PlayFootsteps(false);
}

void HeroWalk::LateUpdate() {
  Unit* hero = game_.player;
  if (!hero || duration_ <= 0) return;
  hero->SetPosition(hero->GetPosition() + kVelocity * Time::Delta());
  duration_ -= Time::Delta();
  if (duration_ <= 0) StopMove();
}

}  // namespace tavrin
