#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace tavrin {

// Looks at the world from its node's position. The world is drawn through the scene's first camera.
class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float orthographicSize = 5.4f;

  // Without the shake.
  Transform WorldToCanvasTransform() const;
  Vec2 WorldToCanvas(Vec2 point) const { return WorldToCanvasTransform()(point); }
  Vec2 CanvasToWorld(Vec2 point) const { return WorldToCanvasTransform().Inverse()(point); }
};

}  // namespace tavrin
