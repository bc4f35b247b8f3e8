#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"
#include "presentation/effects/animation_controller.h"

namespace tavrin {

// Shows visual effects in the world, and keeps the finished ones to show again.
//
// Where a unit is given by its `feet`, that is the unit's x and the y of its left foot, in world units.
// An empty or unknown name shows nothing.
class EffectManager : public Manager<EffectManager> {
 public:
  // Effects are drawn in front of the figures.
  static constexpr int kSortingOrder = 500;

  // Plays an effect at a point, reusing an idle copy if there is one.
  Node* GetEffect(const EffectName& effect, Vec2 itemPos);
  // Destroys the idle effects. Those still playing join their pools when they finish.
  void ClearAllEffect();

  // Plays an effect on the attacker, facing right.
  void ShowAttackerEffectObject(const EffectName& effect, Vec2 attackerFeet);
  // Plays an effect on the target, mirrored unless the blow comes from its left.
  void ShowTargetEffectObject(const EffectName& effect, float attackerX, Vec2 targetFeet);

  // Shows an effect that follows `owner` and stays until its node is destroyed.
  static Node* AttachEffect(const EffectName& effect, Node& owner, Vec2 position);

 private:
  Node& CreateEffect(const EffectTemplate& effect);
  void ShowAtFeet(const EffectName& effect, Vec2 feet, float facing);

  std::array<std::vector<Ref<AnimationController>>, kEffectPoolCount> effectPool_;
};

}  // namespace tavrin
