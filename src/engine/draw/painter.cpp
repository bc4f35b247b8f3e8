#include "engine/draw/painter.h"

#include "engine/assets.h"
#include "engine/engine.h"

namespace tavrin {
namespace {

constexpr float kFaintest = 1.f / 255;

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

std::array<std::uint8_t, 4> Pack(Color color, float fade) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * fade)};
}

Vec2 FromTop(Vec2 uv) { return {uv.x, 1 - uv.y}; }

// Pixels to a unit of the sprite, along the axis that is stretched most.
float Density(const SpriteInfo* sprite, Vec2 part, Vec2 drawn, const Transform& toPixels) {
  if (!sprite) return 0;
  const auto along = [](Vec2 axis, float length, float units) {
    return units == 0 ? 0 : axis.Length() * std::abs(length / units);
  };
  return std::max(along(toPixels.xAxis, drawn.x, part.x * sprite->size.x),
                  along(toPixels.yAxis, drawn.y, part.y * sprite->size.y));
}

// Whether the rectangle takes in the centre of every pixel.
bool Fills(const Rect& rect, Vec2 window) {
  constexpr Vec2 kHalfPixel{0.5f, 0.5f};
  return rect.Contains(kHalfPixel) && rect.Contains(window - kHalfPixel);
}

// Nothing for a rectangle that is empty or turned inside out.
float Area(const Rect& rect) { return std::max(0.f, rect.Size().x) * std::max(0.f, rect.Size().y); }

Rect BoundsOf(const Mesh& mesh, Vec2 Vertex::* field) {
  Rect bounds{mesh.vertices.front().*field, mesh.vertices.front().*field};
  for (const Vertex& vertex : mesh.vertices) bounds = bounds.Including(vertex.*field);
  return bounds;
}

}  // namespace

Painter::Painter(DrawList& list) : list_(list), assets_(Service<Assets>()) {}

const SpriteInfo* Painter::Lookup(const Sprite& sprite) const {
  return sprite ? &assets_.Get(sprite) : nullptr;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, BlendMode blend,
                         const Transform& placement) {
  DrawCovered(Lookup(sprite), rect, tint, blend, placement);
}

// The level of detail is the one that the sprite would be shown at alone. Drawn with others, it may be shown
// finer, of which the cover holds too. A hole is left out as a ring of four pieces, each of which reaches
// from corner to corner of the box and of the hole: so the box's edges are drawn along the same lines as the
// whole sprite's would be where they are its edges, and the pieces meet without a seam.
void Painter::DrawCovered(const SpriteInfo* sprite, const Rect& rect, Color tint, BlendMode blend,
                          const Transform& placement, const Rect& hidden) {
  const SpriteCover* cover = sprite ? sprite->cover.get() : nullptr;
  if (!cover || cover->levels.empty()) return DrawPart(sprite, kWhole, rect, tint, blend, placement);
  const Transform toPixels = place.toPixels * placement;
  const std::size_t pointsBefore = list_.points.size();
  DrawShape(sprite, *cover, rect, tint, blend, placement, hidden);
  // Where something drawn later hides a part of it, that part is not drawn, and may hold the solid part.
  if (list_.points.size() == pointsBefore || blend != BlendMode::Alpha || tint.a * place.alpha < 1 ||
      toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0 || Area(hidden) > 0) {
    return;
  }
  // The coarsest level's solid part is solid at every level, whichever the batch is drawn at.
  const Rect& solid = cover->levels.back().solid;
  if (solid.Size().x <= 0 || solid.Size().y <= 0) return;
  const Rect onScreen = toPixels(Rect{rect.At(solid.min), rect.At(solid.max)}).Intersection(place.clip);
  const Rect pixels{{std::ceil(onScreen.min.x), std::ceil(onScreen.min.y)},
                    {std::floor(onScreen.max.x), std::floor(onScreen.max.y)}};
  if (pixels.max.x > pixels.min.x && pixels.max.y > pixels.min.y) {
    list_.occluders.push_back({pixels, list_.batches.size() - 1});
  }
}

void Painter::DrawShape(const SpriteInfo* sprite, const SpriteCover& cover, const Rect& rect, Color tint,
                        BlendMode blend, const Transform& placement, const Rect& hidden) {
  const Transform toPixels = place.toPixels * placement;
  const float density = Density(sprite, kWhole.Size(), rect.Size(), toPixels);
  const SpriteCover::Shape& shape =
      cover.levels[DetailLevel(cover.texelsPerUnit, density, cover.levels.size())];
  Rect hole = shape.hole;
  if (const Rect hiddenPart = hidden.Intersection(shape.outer); Area(hiddenPart) > Area(hole))
    hole = hiddenPart;
  if (shape.IsWhole() && hole == Rect{}) return DrawPart(sprite, kWhole, rect, tint, blend, placement);
  // The sprite's own edges stay where they were.
  const auto at = [&rect](Vec2 fraction) {
    const auto along = [](float fraction, float from, float to) {
      return fraction <= 0 ? from : fraction >= 1 ? to : from + (to - from) * fraction;
    };
    return Vec2{along(fraction.x, rect.min.x, rect.max.x), along(fraction.y, rect.min.y, rect.max.y)};
  };
  const Rect outer{at(shape.outer.min), at(shape.outer.max)};
  if (hole == Rect{}) return DrawPart(sprite, shape.outer, outer, tint, blend, placement);
  if (tint.a * place.alpha < kFaintest || !toPixels(outer).Overlaps(place.clip)) return;

  const int first = static_cast<int>(list_.points.size());
  const auto rgba = Pack(tint, place.alpha);
  const auto corners = [&](const Rect& part) {
    for (const Vec2 corner :
         {part.min, Vec2{part.max.x, part.min.y}, part.max, Vec2{part.min.x, part.max.y}}) {
      list_.points.push_back({toPixels(at(corner)), FromTop(corner), rgba});
    }
  };
  corners(shape.outer);
  corners(hole);
  // Counterclockwise from the bottom: each side's two outer corners and the hole's two beside them.
  for (int side = 0; side < 4; ++side) {
    const int next = (side + 1) % 4;
    list_.indices.insert(list_.indices.end(), {first + side, first + next, first + 4 + next, first + side,
                                               first + 4 + next, first + 4 + side});
  }
  Commit({.sprite = sprite, .blend = blend, .clip = place.clip}, density);
}

void Painter::DrawPart(const SpriteInfo* sprite, const Rect& part, const Rect& rect, Color tint,
                       BlendMode blend, const Transform& placement) {
  const Transform toPixels = place.toPixels * placement;
  if (tint.a * place.alpha < kFaintest || !toPixels(rect).Overlaps(place.clip)) return;
  AddQuad(part, rect, toPixels, tint);
  Commit({.sprite = sprite, .blend = blend, .clip = place.clip},
         Density(sprite, part.Size(), rect.Size(), toPixels));

  const bool solid = blend == BlendMode::Alpha && tint.a * place.alpha >= 1;
  const bool upright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
  if (solid && upright && Fills(toPixels(rect).Intersection(place.clip), list_.size)) {
    list_.batches.back().fillsWindow = true;
  }
}

void Painter::DrawGlyph(int page, const Rect& part, const Rect& rect, const Transform& toPixels,
                        Color color) {
  if (color.a * place.alpha < kFaintest) return;
  AddQuad(part, rect, toPixels, color);
  Commit({.glyphPage = page, .clip = place.clip});
}

void Painter::DrawMesh(const Mesh& mesh, const Sprite& sprite, Color tint, BlendMode blend) {
  if (mesh.indices.empty() || tint.a * place.alpha < kFaintest) return;
  const Rect bounds = BoundsOf(mesh, &Vertex::position);
  if (!CanSee(bounds)) return;

  const int first = static_cast<int>(list_.points.size());
  for (const Vertex& vertex : mesh.vertices) {
    list_.points.push_back(
        {place.toPixels(vertex.position), FromTop(vertex.uv), Pack(vertex.color * tint, place.alpha)});
  }
  for (const int index : mesh.indices) list_.indices.push_back(first + index);
  const SpriteInfo* info = Lookup(sprite);
  Commit({.sprite = info, .blend = blend, .clip = place.clip},
         Density(info, BoundsOf(mesh, &Vertex::uv).Size(), bounds.Size(), place.toPixels));
}

void Painter::AddQuad(const Rect& part, const Rect& rect, const Transform& toPixels, Color color) {
  const int first = static_cast<int>(list_.points.size());
  const auto rgba = Pack(color, place.alpha);
  const auto corner = [&](Vec2 Rect::* x, Vec2 Rect::* y) {
    list_.points.push_back(
        {toPixels(Vec2{(rect.*x).x, (rect.*y).y}), FromTop({(part.*x).x, (part.*y).y}), rgba});
  };
  corner(&Rect::min, &Rect::min);
  corner(&Rect::max, &Rect::min);
  corner(&Rect::max, &Rect::max);
  corner(&Rect::min, &Rect::max);
  list_.indices.insert(list_.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::Commit(const DrawList::Material& material, float density) {
  if (list_.batches.empty() || list_.batches.back().material != material) list_.batches.push_back({material});
  DrawList::Batch& batch = list_.batches.back();
  batch.density = std::max(batch.density, density);
  batch.end = static_cast<int>(list_.indices.size());
}

}  // namespace tavrin
