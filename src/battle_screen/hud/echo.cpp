/*
 * Flash stores a sprite and a time span, and Draw works out the ghosts from the clock alone; Throb
 * scales a node by a routine instead.
 */
#include "battle_screen/hud/echo.h"

#include "engine/clock.h"
#include "engine/draw/painter.h"
#include "engine/node.h"
#include "widgets/motion.h"

namespace tavrin {
namespace {

constexpr int kGhosts = 3;
constexpr float kThrobScale = 4;

}  // namespace

void Echo::Flash(const Sprite& sprite) {
  if (!IsActiveAndEnabled()) return;
  sprite_ = sprite;
  start_ = Time::Now();
  // The last ghost starts two staggers late and shrinks from scale 4 to 1: by default 0.2 + 3 / 5
  // = 0.8 seconds.
  end_ = start_ + (kGhosts - 1) * stagger_ + kGhosts / shrinkSpeed_;
}

bool Echo::IsFlashing() const { return Time::Now() < end_; }

void Echo::Draw(Painter& painter) {
  if (!IsFlashing()) return;
  const Rect rect = GetNode().LocalRect();
  for (int ghost = 0; ghost < kGhosts; ++ghost) {
    const float age = static_cast<float>(Time::Now() - start_) - ghost * stagger_;
    const float scale = ghost + 2 - age * shrinkSpeed_;
    // A negative age means the ghost has yet to start; at scale 1 it has landed.
    if (age < 0 || scale <= 1) continue;
    painter.DrawSprite(sprite_, {rect.min * scale, rect.max * scale},
                       color.WithAlpha(0.7f / (scale * scale)));
  }
}

void Throb(Component& owner, Node& number, float shrinkSpeed) {
  if (!owner.IsActiveAndEnabled()) return;
  number.scale = {kThrobScale, kThrobScale};
  owner.RestartRoutine("Throb", ScaleTowards(&number, 1, shrinkSpeed));
}

}  // namespace tavrin
