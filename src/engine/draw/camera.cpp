/*
 * Maps world units to canvas units and builds the transform that shakes the picture. Shake stores
 * only a start time and a random heading; Swings turns the time since then into a count. IsShaking
 * and Jolt work from that count on demand, so nothing is updated from frame to frame.
 */
#include "engine/draw/camera.h"

#include "engine/engine.h"
#include "engine/system.h"

namespace tavrin {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
// Each swing goes roughly back the way the last one came, but never along the same line.
constexpr float kTurnBetweenSwings = 0.76f * kHalfTurn;

}  // namespace

Transform Camera::WorldToCanvasTransform() const {
  // With the default size of 5.4, a canvas 1080 units high gives a zoom of 100.
  const Vec2 canvas = CurrentStage().Canvas().Size();
  const float zoom = canvas.y / (2 * orthographicSize);
  return Transform::From(canvas / 2 - GetNode().GlobalPosition() * zoom, 0, {zoom, zoom});
}

void Camera::Shake(const CameraShake& shake) {
  shake_ = shake;
  shakeStart_ = shake.scaledByTime ? Time::Now() : Time::RealNow();
  shakeHeading_ = Service<Dice>().Range(0.f, 2 * kHalfTurn);
}

float Camera::Swings() const {
  const double now = shake_.scaledByTime ? Time::Now() : Time::RealNow();
  return static_cast<float>(now - shakeStart_) * shake_.speed / kHalfTurn;
}

bool Camera::IsShaking() const { return shake_.speed > 0 && Swings() < shake_.shakes; }

Transform Camera::Jolt(float share) const {
  if (!IsShaking() || share == 0) return {};
  const float swing = std::floor(Swings());
  const float strength = share * std::pow(1 - shake_.decay, swing) * std::sin(Swings() * kHalfTurn);
  // The sine changes sign with each swing, which already turns the movement by half a turn, so
  // that half is taken off here.
  const float heading = shakeHeading_ + swing * (kTurnBetweenSwings - kHalfTurn);
  const Vec2 shift = Vec2{std::cos(heading), std::sin(heading)} * shake_.amount *
                     (shake_.distance * strength * WorldToCanvasTransform().xAxis.x);
  const float roll = shake_.rotation * strength;

  // The picture swells just enough to keep its edges out of the window.
  const Vec2 middle = CurrentStage().Canvas().Size() / 2;
  const float swell = 1 + (shift.Length() + std::abs(roll) * kRadiansPerDegree * middle.Length()) /
                              std::min(middle.x, middle.y);
  // Read from the right: the canvas's middle goes to the origin first, so that roll and swell act
  // about it.
  return Transform::From(middle + shift, roll, {swell, swell}) * Transform{.origin = -middle};
}

}  // namespace tavrin
