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

template <class Vertex>
struct Piece {
  Polygon<Vertex> corners;
  int count = 0;
};

template <class Vertex, class Distance>
Piece<Vertex> Cut(const Piece<Vertex>& piece, Distance distance) {
  Piece<Vertex> kept;
  kept.count = CutAlong(piece.corners, piece.count, kept.corners, distance);
  return kept;
}

// Adds to `out` the parts of the piece that lie outside the box: those beside it, and above and below it
// between them.
template <class Vertex>
void CutAway(const Piece<Vertex>& piece, const PixelBox& box, std::vector<Piece<Vertex>>& out) {
  const auto left = static_cast<float>(box.x);
  const auto top = static_cast<float>(box.y);
  const auto right = static_cast<float>(box.x + box.w);
  const auto bottom = static_cast<float>(box.y + box.h);
  float lowX = INFINITY, highX = -INFINITY, lowY = INFINITY, highY = -INFINITY;
  for (int i = 0; i < piece.count; ++i) {
    lowX = std::min(lowX, piece.corners[i].position.x);
    highX = std::max(highX, piece.corners[i].position.x);
    lowY = std::min(lowY, piece.corners[i].position.y);
    highY = std::max(highY, piece.corners[i].position.y);
  }
  if (highX <= left || lowX >= right || highY <= top || lowY >= bottom) {
    out.push_back(piece);
    return;
  }
  const auto keep = [&out](const Piece<Vertex>& part) {
    if (part.count >= 3) out.push_back(part);
  };
  if (lowX < left) keep(Cut(piece, [left](const Vertex& v) { return left - v.position.x; }));
  if (highX > right) keep(Cut(piece, [right](const Vertex& v) { return v.position.x - right; }));
  Piece<Vertex> middle = piece;
  if (lowX < left) middle = Cut(middle, [left](const Vertex& v) { return v.position.x - left; });
  if (highX > right) middle = Cut(middle, [right](const Vertex& v) { return right - v.position.x; });
  if (middle.count < 3) return;
  if (lowY < top) keep(Cut(middle, [top](const Vertex& v) { return top - v.position.y; }));
  if (highY > bottom) keep(Cut(middle, [bottom](const Vertex& v) { return v.position.y - bottom; }));
}

}  // namespace clipping

// Appends the part of the triangle that lies within the box and outside every one of `hidden`, as fans of
// triangles whose new corners take their colour and texture position from where they cut the triangle's
// edges. A triangle that lies within and clear of them is appended as it is, one that lies outside not at
// all. A vertex has a `position`, a `color` of four bytes and a `tex_coord`.
template <class Vertex>
void ClipTriangle(std::span<const Vertex, 3> triangle, const PixelBox& within, ClipEdges cut,
                  std::span<const PixelBox> hidden, std::vector<Vertex>& vertices,
                  std::vector<int>& indices) {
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

  // Each box can cut a piece in four; past a few pieces the rest is drawn, hidden or not.
  constexpr std::size_t kMostPieces = 16;
  std::vector<clipping::Piece<Vertex>> pieces{{polygon, count}};
  std::vector<clipping::Piece<Vertex>> outside;
  for (const PixelBox& box : hidden) {
    if (pieces.empty() || pieces.size() > kMostPieces) break;
    outside.clear();
    for (const auto& piece : pieces) clipping::CutAway(piece, box, outside);
    std::swap(pieces, outside);
  }
  for (const auto& piece : pieces) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), piece.corners.begin(), piece.corners.begin() + piece.count);
    for (int corner = 1; corner + 1 < piece.count; ++corner) {
      indices.insert(indices.end(), {first, first + corner, first + corner + 1});
    }
  }
}

template <class Vertex>
void ClipTriangle(std::span<const Vertex, 3> triangle, const PixelBox& within, ClipEdges cut,
                  std::vector<Vertex>& vertices, std::vector<int>& indices) {
  ClipTriangle(triangle, within, cut, std::span<const PixelBox>{}, vertices, indices);
}

}  // namespace tavrin
