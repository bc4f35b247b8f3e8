#pragma once

#include "engine/asset_name.h"
#include "engine/draw/mesh.h"
#include "engine/math.h"

namespace tavrin {

enum class BlendMode { Alpha, Add };

// What a graphic draws with, in its node's own units. It knows the node's place, fade and clip.
// An empty sprite paints plain colour.
class Painter {
 public:
  virtual ~Painter() = default;

  // Stretches the sprite over `rect`, which `placement` then maps into the node's own units.
  virtual void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint = {},
                          BlendMode blend = BlendMode::Alpha, const Transform& placement = {}) = 0;
  void FillRect(const Rect& rect, Color color) { DrawSprite({}, rect, color); }
  virtual void DrawMesh(const Mesh& mesh, const Sprite& sprite = {}, Color tint = {},
                        BlendMode blend = BlendMode::Alpha) = 0;
};

}  // namespace tavrin
