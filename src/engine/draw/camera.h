#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace tavrin {

// A jolt of the view: so many swings out and back, each weaker than the last.
struct CameraShake {
  int shakes = 2;
  // A swing reaches `amount` times `distance` world units, and rolls the view by `rotation` degrees.
  Vec2 amount{1, 1};
  float rotation = 0;
  float distance = 0.1f;
  // Radians a second; a swing is half a turn.
  float speed = 50;
  // The share of its strength that each swing loses.
  float decay = 0.2f;
  // The share of the movement that the canvas takes.
  float uiModifier = 0;
  // When false the shake goes on while game time stands.
  bool scaledByTime = true;
};

// Looks at the world from its node's position. The world is drawn through the scene's first camera.
class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float orthographicSize = 5.4f;

  // Without the shake.
  Transform WorldToCanvasTransform() const;
  Vec2 WorldToCanvas(Vec2 point) const { return WorldToCanvasTransform()(point); }
  Vec2 CanvasToWorld(Vec2 point) const { return WorldToCanvasTransform().Inverse()(point); }

  // Replaces the shake in progress. A shake moves the picture alone: no position changes.
  void Shake(const CameraShake& shake);
  bool IsShaking() const;
  // What the shake does to the picture of the world, and to that of the canvas, in canvas units.
  Transform WorldJolt() const { return Jolt(1); }
  Transform CanvasJolt() const { return Jolt(shake_.uiModifier); }

 private:
  // How many swings have passed, the one under way as a fraction.
  float Swings() const;
  Transform Jolt(float share) const;

  CameraShake shake_{.shakes = 0};
  double shakeStart_ = 0;
  float shakeHeading_ = 0;
};

}  // namespace tavrin
