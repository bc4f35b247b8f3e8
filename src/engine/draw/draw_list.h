#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"

namespace tavrin {

struct SpriteInfo;

enum class BlendMode { Alpha, Add };

// One frame's picture as triangles, back to front, in pixels from the window's bottom left.
// Two lists that compare equal show the same picture.
struct DrawList {
  struct Point {
    Vec2 position;
    // From the texture's top left.
    Vec2 uv;
    std::array<std::uint8_t, 4> rgba{};

    friend bool operator==(const Point&, const Point&) = default;
  };

  // What triangles must have in common to be drawn in one call. Without sprite or page they are plain.
  struct Material {
    const SpriteInfo* sprite = nullptr;
    int glyphPage = -1;
    BlendMode blend = BlendMode::Alpha;
    Rect clip;

    friend bool operator==(const Material&, const Material&) = default;
  };

  struct Batch {
    Material material;
    // The most pixels that a unit of the sprite covers, which says how fine a texture it needs.
    float density = 0;
    // Its triangles end here in `indices`, and begin where the last batch ended.
    int end = 0;
    // It hides all that came before, unless its sprite has clear parts.
    bool fillsWindow = false;

    friend bool operator==(const Batch&, const Batch&) = default;
  };

  // Whole pixels, from the window's bottom left, in each of which a batch paints an opaque colour over
  // whatever was drawn there before it.
  struct Occluder {
    Rect pixels;
    std::size_t batch = 0;

    friend bool operator==(const Occluder&, const Occluder&) = default;
  };

  std::span<const int> IndicesOf(std::size_t batch) const {
    const int begin = batch > 0 ? batches[batch - 1].end : 0;
    return std::span(indices).subspan(begin, batches[batch].end - begin);
  }

  friend bool operator==(const DrawList&, const DrawList&) = default;

  Vec2 size;
  // Changes when the glyph pages are emptied.
  int glyphGeneration = 0;
  std::vector<Batch> batches;
  std::vector<Point> points;
  std::vector<int> indices;
  std::vector<Occluder> occluders;
};

}  // namespace tavrin
