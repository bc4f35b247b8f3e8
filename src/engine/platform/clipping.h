#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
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

// The least x and y of the corners' positions, then the greatest.
template <class Vertex>
std::array<float, 4> BoundsOf(std::span<const Vertex> corners) {
  std::array<float, 4> reach{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const Vertex& corner : corners) {
    reach[0] = std::min(reach[0], corner.position.x);
    reach[1] = std::min(reach[1], corner.position.y);
    reach[2] = std::max(reach[2], corner.position.x);
    reach[3] = std::max(reach[3], corner.position.y);
  }
  return reach;
}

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

template <class Vertex>
bool Before(const Vertex& a, const Vertex& b) {
  if (a.position.x != b.position.x) return a.position.x < b.position.x;
  if (a.position.y != b.position.y) return a.position.y < b.position.y;
  if (a.tex_coord.x != b.tex_coord.x) return a.tex_coord.x < b.tex_coord.x;
  return a.tex_coord.y < b.tex_coord.y;
}

// Each line that cuts a convex piece adds at most a corner: a quad cut to a box has at most eight, and each
// hidden box cuts it four times more.
inline constexpr int kMostHidden = 4;
template <class Vertex>
using Polygon = std::array<Vertex, 4 + 4 + 4 * kMostHidden>;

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
    // Worked out from the same end whichever way round the edge is walked, so that two triangles that share
    // the edge get the same corner on it and meet without a crack.
    if ((da >= 0) != (db >= 0)) {
      to[kept++] = Before(a, b) ? Between(a, b, da / (da - db)) : Between(b, a, db / (db - da));
    }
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

// Adds to `out` the parts of the piece that lie outside the box. A line of the box cuts the piece wherever it
// crosses it, whether or not that part of the piece reaches the box: a triangle beside this one that shares
// an edge with it is cut along the same lines, and gets the same corners on the edge.
template <class Vertex>
void CutAway(const Piece<Vertex>& piece, const PixelBox& box, std::vector<Piece<Vertex>>& out) {
  const auto left = static_cast<float>(box.x);
  const auto top = static_cast<float>(box.y);
  const auto right = static_cast<float>(box.x + box.w);
  const auto bottom = static_cast<float>(box.y + box.h);
  const auto bounds = [](const Piece<Vertex>& part) {
    return BoundsOf(std::span<const Vertex>(part.corners.data(), static_cast<std::size_t>(part.count)));
  };
  const auto keep = [&out](const Piece<Vertex>& part) {
    if (part.count >= 3) out.push_back(part);
  };
  const auto [lowX, lowY, highX, highY] = bounds(piece);
  if (highX <= left || lowX >= right) return keep(piece);
  if (lowX < left) keep(Cut(piece, [left](const Vertex& v) { return left - v.position.x; }));
  if (highX > right) keep(Cut(piece, [right](const Vertex& v) { return v.position.x - right; }));
  Piece<Vertex> middle = piece;
  if (lowX < left) middle = Cut(middle, [left](const Vertex& v) { return v.position.x - left; });
  if (highX > right) middle = Cut(middle, [right](const Vertex& v) { return right - v.position.x; });
  if (middle.count < 3) return;
  const auto [middleLowX, middleLowY, middleHighX, middleHighY] = bounds(middle);
  if (middleHighY <= top || middleLowY >= bottom) return keep(middle);
  if (middleLowY < top) keep(Cut(middle, [top](const Vertex& v) { return top - v.position.y; }));
  if (middleHighY > bottom) keep(Cut(middle, [bottom](const Vertex& v) { return v.position.y - bottom; }));
}

}  // namespace clipping

// The items whose boxes reach into `within`, the one with the largest part of it first: the boxes that every
// triangle of a batch is cut around there, so that neighbours are cut alike. Items of the same part keep
// their order.
template <class Item, class BoxOf>
void Reaching(std::span<const Item> items, const PixelBox& within, BoxOf boxOf, std::vector<Item>& reaching) {
  const auto overlap = [&within, &boxOf](const Item& item) {
    const PixelBox& box = boxOf(item);
    const int w = std::min(box.x + box.w, within.x + within.w) - std::max(box.x, within.x);
    const int h = std::min(box.y + box.h, within.y + within.h) - std::max(box.y, within.y);
    return w > 0 && h > 0 ? w * h : 0;
  };
  reaching.clear();
  for (const Item& item : items) {
    if (overlap(item) > 0) reaching.push_back(item);
  }
  std::ranges::stable_sort(reaching, std::greater{}, overlap);
}

inline void BoxesReaching(std::span<const PixelBox> boxes, const PixelBox& within,
                          std::vector<PixelBox>& reaching) {
  Reaching(boxes, within, [](const PixelBox& box) -> const PixelBox& { return box; }, reaching);
}

// Appends the part of the triangle or quad that lies within the box and outside every one of `hidden`, as
// fans of triangles whose new corners take their colour and texture position from where they cut the
// edges. One that lies within and clear of them is appended as it is, one that lies outside not at all. A
// quad must be convex, and its colours and texture positions must change evenly across it, as they do over
// a sprite, so that cutting it whole gives what cutting its two halves would. A vertex has a `position`, a
// `color` of four bytes and a `tex_coord`.
template <class Vertex>
void ClipPolygon(std::span<const Vertex> corners, const PixelBox& within, ClipEdges cut,
                 std::span<const PixelBox> hidden, std::vector<Vertex>& vertices, std::vector<int>& indices) {
  const auto left = static_cast<float>(within.x);
  const auto top = static_cast<float>(within.y);
  const auto right = static_cast<float>(within.x + within.w);
  const auto bottom = static_cast<float>(within.y + within.h);
  const auto [lowX, lowY, highX, highY] = BoundsOf(corners);
  if ((cut.left && highX <= left) || (cut.right && lowX >= right) || (cut.top && highY <= top) ||
      (cut.bottom && lowY >= bottom)) {
    return;
  }

  clipping::Polygon<Vertex> polygon{};
  clipping::Polygon<Vertex> scratch{};
  std::ranges::copy(corners, polygon.begin());
  int count = static_cast<int>(corners.size());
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

  // Only what is upright is cut around what hides it: a triangle that is half of an upright quad, or the quad
  // itself. A corner cut on a sloping outer edge lands a little off it, which would let a pixel whose centre
  // lies on that edge fall to the other side; an upright quad's outer edges run along the cuts, and the
  // sloping edge of its halves is shared by both.
  int level = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vertex& a = corners[i];
    const Vertex& b = corners[(i + 1) % corners.size()];
    level += a.position.x == b.position.x || a.position.y == b.position.y;
  }
  if (level < static_cast<int>(corners.size()) - 1) hidden = {};
  std::vector<clipping::Piece<Vertex>> pieces{{{}, count}};
  std::copy(polygon.begin(), polygon.begin() + count, pieces.front().corners.begin());
  std::vector<clipping::Piece<Vertex>> outside;
  for (const PixelBox& box : hidden.first(std::min<std::size_t>(hidden.size(), clipping::kMostHidden))) {
    outside.clear();
    for (const auto& piece : pieces) clipping::CutAway(piece, box, outside);
    std::swap(pieces, outside);
  }
  // A piece of four corners goes out as two triangles that meet along its diagonal from the first corner,
  // which is how a software rasteriser knows an upright rectangle and fills it without testing its edges.
  for (const auto& piece : pieces) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), piece.corners.begin(), piece.corners.begin() + piece.count);
    for (int corner = 1; corner + 1 < piece.count; ++corner) {
      indices.insert(indices.end(), {first, first + corner, first + corner + 1});
    }
  }
}

template <class Vertex>
void ClipPolygon(std::span<const Vertex> corners, const PixelBox& within, ClipEdges cut,
                 std::vector<Vertex>& vertices, std::vector<int>& indices) {
  ClipPolygon(corners, within, cut, std::span<const PixelBox>{}, vertices, indices);
}

}  // namespace tavrin
