/*
 * Moves a scale or an alpha one step per frame until it reaches its end value.
 */
#include "widgets/motion.h"

#include "engine/clock.h"

namespace tavrin {

Routine ScaleTowards(Ref<Node> node, float scale, float speed) {
  // Tested every frame, because the node may be destroyed while the routine waits.
  while (node) {
    const float next = MoveTowards(node->scale.x, scale, speed * Time::RealDelta());
    node->scale = {next, next};
    if (next == scale) break;
    co_await NextFrame();
  }
}

void FadeIn::OnEnable() { StartRoutine(Fade()); }

Routine FadeIn::Fade() {
  for (float elapsed = 0; elapsed < seconds_; elapsed += Time::RealDelta()) {
    GetNode().alpha = EaseOut(elapsed / seconds_);
    co_await NextFrame();
  }
  // The loop ends without drawing the final value, so it is set here.
  GetNode().alpha = 1;
}

}  // namespace tavrin
