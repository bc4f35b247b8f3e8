#include "engine/draw/camera.h"

#include "engine/engine.h"

namespace tavrin {

Transform Camera::WorldToCanvasTransform() const {
  const Vec2 canvas = CurrentStage().Canvas().Size();
  const float zoom = canvas.y / (2 * orthographicSize);
  return Transform::From(canvas / 2 - GetNode().GlobalPosition() * zoom, 0, {zoom, zoom});
}

}  // namespace tavrin
