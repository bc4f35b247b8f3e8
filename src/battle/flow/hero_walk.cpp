#include "battle/flow/hero_walk.h"

#include <algorithm>

#include "battle/battle_host.h"
#include "battle/cues.h"
#include "battle/game_manager.h"

namespace tavrin {
namespace {

// World units a second.
constexpr Vec2 kVelocity{9, 0};
// For a player who would rather walk faster. The legs keep up with the road.
constexpr float kSpeedUp = 1.6f;

}  // namespace

void HeroWalk::StartMove(float distance) {
  if (!game_.player) return;
  const float pace = GameManager::Host().GetMoveSpeedUp() ? kSpeedUp : 1;
  velocity_ = kVelocity * pace;
  duration_ = distance / velocity_.Length();
  game_.player->SetUnitState(UnitState::Run);
  game_.player->SetAnimationSpeed(pace);
  PlayFootsteps(true);
}

void HeroWalk::StopMove() {
  duration_ = 0;
  if (game_.player) {
    game_.player->SetUnitState(UnitState::Stand);
    game_.player->SetAnimationSpeed(1);
  }
  PlayFootsteps(false);
}

void HeroWalk::LateUpdate() {
  Unit* hero = game_.player;
  if (!hero || duration_ <= 0) return;
  // The last step is cut short, so that he stops where he was sent.
  const float step = std::min(Time::Delta(), duration_);
  hero->SetPosition(hero->GetPosition() + velocity_ * step);
  duration_ -= step;
  if (duration_ <= 0) StopMove();
}

}  // namespace tavrin
