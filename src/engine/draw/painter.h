#pragma once

#include "engine/asset_name.h"
#include "engine/math.h"

namespace tavrin {

enum class BlendMode { Alpha, Add };

// What a graphic draws with. It knows the node's place, fade and clip.
class Painter {
 public:
  virtual ~Painter() = default;

  // Stretches the sprite over `rect`, which `placement` then maps into the node's own units.
  virtual void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint = {},
                          BlendMode blend = BlendMode::Alpha, const Transform& placement = {}) = 0;
};

}  // namespace tavrin
