#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrin {

// Which edges of a rectangle a triangle is cut along. An edge that lies on the window's own is left to the
// window, which clips there anyway.
struct ClipEdges {
  bool left = true;
  bool top = true;
  bool right = true;
  bool bottom = true;
};

// A rectangle of whole pixels, y downwards.
struct PixelBox {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

namespace clipping {

template <class Vertex>
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const auto along = [t](float from, float to) { return from + (to - from) * t; };
  const auto channel = [t](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t));
  };
  Vertex between = a;
  between.position = {along(a.position.x, b.position.x), along(a.position.y, b.position.y)};
  between.color = {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g),
                   channel(a.color.b, b.color.b), channel(a.color.a, b.color.a)};
  between.tex_coord = {along(a.tex_coord.x, b.tex_coord.x), along(a.tex_coord.y, b.tex_coord.y)};
  return between;
}

// A triangle cut by four lines has at most seven corners.
template <class Vertex>
using Polygon = std::array<Vertex, 8>;

// Keeps what lies on the side of the line where `distance` is not negative.
template <class Vertex, class Distance>
int CutAlong(const Polygon<Vertex>& from, int count, Polygon<Vertex>& to, Distance distance) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const Vertex& a = from[i];
    const Vertex& b = from[(i + 1) % count];
    const float da = distance(a);
    const float db = distance(b);
    if (da >= 0) to[kept++] = a;
    if ((da >= 0) != (db >= 0)) to[kept++] = Between(a, b, da / (da - db));
  }
  return kept;
}

}  // namespace clipping

// Appends the part of the triangle that lies within the box, as a fan of triangles whose new corners take
// their colour and texture position from where they cut the triangle's edges. A triangle that lies within
// is appended as it is, one that lies outside not at all. A vertex has a `position`, a `color` of four bytes
// and a `tex_coord`.
template <class Vertex>
void ClipTriangle(std::span<const Vertex, 3> triangle, const PixelBox& within, ClipEdges cut,
                  std::vector<Vertex>& vertices, std::vector<int>& indices) {
  const auto left = static_cast<float>(within.x);
  const auto top = static_cast<float>(within.y);
  const auto right = static_cast<float>(within.x + within.w);
  const auto bottom = static_cast<float>(within.y + within.h);
  const auto [lowX, highX] =
      std::minmax({triangle[0].position.x, triangle[1].position.x, triangle[2].position.x});
  const auto [lowY, highY] =
      std::minmax({triangle[0].position.y, triangle[1].position.y, triangle[2].position.y});
  if ((cut.left && highX <= left) || (cut.right && lowX >= right) || (cut.top && highY <= top) ||
      (cut.bottom && lowY >= bottom)) {
    return;
  }

  clipping::Polygon<Vertex> polygon{triangle[0], triangle[1], triangle[2]};
  clipping::Polygon<Vertex> scratch{};
  int count = 3;
  const auto along = [&](bool wanted, auto distance) {
    if (!wanted || count < 3) return;
    count = clipping::CutAlong(polygon, count, scratch, distance);
    polygon = scratch;
  };
  along(cut.left && lowX < left, [left](const Vertex& v) { return v.position.x - left; });
  along(cut.right && highX > right, [right](const Vertex& v) { return right - v.position.x; });
  along(cut.top && lowY < top, [top](const Vertex& v) { return v.position.y - top; });
  along(cut.bottom && highY > bottom, [bottom](const Vertex& v) { return bottom - v.position.y; });
  if (count < 3) return;

  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.begin() + count);
  for (int corner = 1; corner + 1 < count; ++corner) {
    indices.insert(indices.end(), {first, first + corner, first + corner + 1});
  }
}

}  // namespace tavrin
