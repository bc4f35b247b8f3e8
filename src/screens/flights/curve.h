#pragma once

#include "widgets/motion.h"

namespace tavrin {

// A walk along a curve from waypoint to waypoint, by a bounded stride.
class Curve {
 public:
  Curve(Vec2 start, Vec2 target, Vec2 middle)
      : start_(start), target_(target), middle_(middle), position_(start) {}

  bool HasArrived() const { return reached_ == kWaypoints; }
  // The share of the waypoints that has been passed.
  float Progress() const { return static_cast<float>(reached_) / kWaypoints; }

  // Answers the new position.
  Vec2 Step() {
    const Vec2 waypoint = GetPos(static_cast<float>(reached_ + 1) / kWaypoints, start_, target_, middle_);
    position_ = MoveTowards(position_, waypoint, kStride);
    if (position_ == waypoint) ++reached_;
    return HasArrived() ? target_ : position_;
  }

 private:
  static constexpr int kWaypoints = 20;
  static constexpr float kStride = 120.5f;

  Vec2 start_;
  Vec2 target_;
  Vec2 middle_;
  Vec2 position_;
  int reached_ = 0;
};

}  // namespace tavrin
