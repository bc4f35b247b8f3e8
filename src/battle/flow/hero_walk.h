#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace tavrin {

class GameManager;

// Carries the hero along the road between rooms, which runs to the right.
class HeroWalk : public Component {
 public:
  explicit HeroWalk(GameManager& game) : game_(game) {}

  void StartMove(float distance);
  void StopMove();

  void LateUpdate() override;

 private:
  GameManager& game_;
  Vec2 velocity_;
  float duration_ = 0;  // Seconds of walking left.
};

}  // namespace tavrin
