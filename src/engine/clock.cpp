/*
 * Advances real and game time once a frame and doles out the game time in fixed steps, through the
 * one Time service that the static getters read.
 */
#include "engine/clock.h"

#include <algorithm>

#include "engine/engine.h"

namespace tavrin {
namespace {

// After a hitch the game carries on from where it was instead of racing to catch up.
constexpr float kLongestGameFrame = 0.25f;

}  // namespace

double Time::Now() { return Service<Time>().now_; }
double Time::RealNow() { return Service<Time>().realNow_; }
float Time::RealDelta() { return Service<Time>().realDelta_; }
long Time::Frame() { return Service<Time>().frame_; }
float Time::Scale() { return Service<Time>().scale_; }
void Time::SetScale(float scale) { Service<Time>().scale_ = std::max(scale, 0.f); }

float Time::Delta() {
  const Time& time = Service<Time>();
  return time.inFixedStep_ ? kFixedStep : time.frameDelta_;
}

void Time::BeginFrame(float realSeconds) {
  ++frame_;
  realDelta_ = realSeconds;
  realNow_ += realSeconds;
  // A hitch of 1 s at scale 2 adds 0.5 s of game time but the whole second of real time.
  frameDelta_ = std::min(realSeconds, kLongestGameFrame) * scale_;
  now_ += frameDelta_;
  owedToFixedSteps_ += frameDelta_;
}

bool Time::NextFixedStep() {
  // An owed 0.05 s gives two steps and carries 0.01 s over to later frames.
  inFixedStep_ = scale_ > 0 && owedToFixedSteps_ >= kFixedStep;
  if (inFixedStep_) owedToFixedSteps_ -= kFixedStep;
  return inFixedStep_;
}

}  // namespace tavrin
