#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace tavrin {

class Painter;

// A component that is seen. It is drawn before its node's children.
class Graphic : public Component {
 public:
  Color color;
  // Whether the node's rectangle stops the pointer.
  bool raycastTarget = false;

  // Paints in the node's own units.
  virtual void Draw(Painter& painter) = 0;

  Graphic* AsGraphic() final { return this; }
};

// A rectangle that takes the pointer and shows nothing, on the canvas or in the world.
class HitArea : public Graphic {
 public:
  HitArea() { raycastTarget = true; }
  void Draw(Painter&) override {}
};

}  // namespace tavrin
