#pragma once

#include "engine/asset_name.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/mesh.h"
#include "engine/math.h"

namespace tavrin {

class Assets;
class Stage;
struct SpriteCover;

// What a graphic draws with, in its node's own units. It knows the node's place, fade and clip, leaves
// out what cannot be seen, and joins what can be drawn together. An empty sprite paints plain colour.
class Painter {
 public:
  // Where a node stands in the picture.
  struct Place {
    Transform toPixels;
    float alpha = 1;
    Rect clip;
  };

  explicit Painter(DrawList& list);

  Place place;

  // Stretches the sprite over `rect`, which `placement` then maps into the node's own units.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint = {}, BlendMode blend = BlendMode::Alpha,
                  const Transform& placement = {});
  // Likewise, leaving out what of the sprite is known to be clear, and `hidden`, in fractions of the sprite
  // from its bottom left, which something drawn later is to hide. Null paints plain colour.
  void DrawCovered(const SpriteInfo* sprite, const Rect& rect, Color tint = {},
                   BlendMode blend = BlendMode::Alpha, const Transform& placement = {},
                   const Rect& hidden = {});
  // Likewise for a part of the sprite, given as fractions of it from its bottom left.
  void DrawPart(const SpriteInfo* sprite, const Rect& part, const Rect& rect, Color tint, BlendMode blend,
                const Transform& placement = {});
  void FillRect(const Rect& rect, Color color) { DrawPart(nullptr, kWhole, rect, color, BlendMode::Alpha); }
  void DrawMesh(const Mesh& mesh, const Sprite& sprite = {}, Color tint = {},
                BlendMode blend = BlendMode::Alpha);
  // Draws a part of a page of the glyph atlas. `toPixels` stands in for the node's place.
  void DrawGlyph(int page, const Rect& part, const Rect& rect, const Transform& toPixels, Color color);

  // Null for an empty sprite.
  const SpriteInfo* Lookup(const Sprite& sprite) const;
  bool CanSee(const Rect& rect) const { return place.toPixels(rect).Overlaps(place.clip); }

  static constexpr Rect kWhole{{0, 0}, {1, 1}};

 private:
  // The part of DrawCovered that adds the triangles.
  void DrawShape(const SpriteInfo* sprite, const SpriteCover& cover, const Rect& rect, Color tint,
                 BlendMode blend, const Transform& placement, const Rect& hidden);
  void AddQuad(const Rect& part, const Rect& rect, const Transform& toPixels, Color color);
  // Gives the triangles added since the last call their material.
  void Commit(const DrawList::Material& material, float density = 0);

  DrawList& list_;
  const Assets& assets_;
};

// Replaces the list with the picture of the stage in a window of that many pixels: the world through its
// camera, by sorting order, and then the canvas.
void PaintStage(const Stage& stage, Vec2 pixels, DrawList& list);

}  // namespace tavrin
