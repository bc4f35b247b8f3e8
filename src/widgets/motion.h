#pragma once

#include "engine/node.h"

// Small movements that many widgets share. They run in real time, so they work while game time stands.
namespace tavrin {

// Changes the node's scale at `speed` a second until it is `scale`.
Routine ScaleTowards(Ref<Node> node, float scale, float speed);

// Fades a node in each time it is switched on.
class FadeIn : public Component {
 public:
  explicit FadeIn(float seconds = 0.15f) : seconds_(seconds) {}

 protected:
  void OnEnable() override;

 private:
  Routine Fade();

  float seconds_;
};

// The point at `t` of the curve from `start` to `target` that bends toward `middle`.
constexpr Vec2 GetPos(float t, Vec2 start, Vec2 target, Vec2 middle) {
  return start + 2 * t * (middle - start) + t * t * (start - 2 * middle + target);
}

}  // namespace tavrin
