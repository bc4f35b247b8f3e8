/*
 * Finds which parts of the window must be drawn again by comparing a hash per tile with the one
 * kept from the last list. Next has Hash fill the tiles and the batch bounds, lets Join turn the
 * changed tiles into rectangles, then swaps the two sets of hashes, so each call is measured
 * against the one before it. Join calls Absorb after each merge, which keeps the rectangles from
 * overlapping.
 */
#include "engine/draw/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace tavrin {
namespace {

// The result depends on the order of the calls, so the same triangles drawn in another order give
// another hash.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  hash *= 0xbf58476d1ce4e5b9;
  return hash ^ (hash >> 31);
}

// Reads the value eight bytes at a time and fills the last word up with zeros. Padding inside T
// would be hashed as well, so T should have none.
template <class T>
std::uint64_t MixBytes(std::uint64_t hash, const T& value) {
  std::uint64_t word = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t done = 0; done < sizeof value; done += sizeof word) {
    word = 0;
    std::memcpy(&word, bytes + done, std::min(sizeof word, sizeof value - done));
    hash = Mix(hash, word);
  }
  return hash;
}

// `end` is left out because it shifts whenever an earlier batch gains triangles, though this batch
// looks the same. Density counts, since it decides how fine a texture is used.
std::uint64_t HashOf(const DrawList::Batch& batch) {
  const DrawList::Material& material = batch.material;
  std::uint64_t hash = Mix(0, reinterpret_cast<std::uintptr_t>(material.sprite));
  hash = Mix(hash, static_cast<std::uint64_t>(material.glyphPage));
  hash = Mix(hash, static_cast<std::uint64_t>(material.blend));
  hash = MixBytes(hash, material.clip);
  return MixBytes(hash, batch.density);
}

std::uint64_t HashOf(std::uint64_t hash, const DrawList::Point& point) {
  hash = MixBytes(hash, point.position);
  hash = MixBytes(hash, point.uv);
  return Mix(hash, std::bit_cast<std::uint32_t>(point.rgba));
}

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

Rect Joined(const Rect& a, const Rect& b) { return a.Including(b.min).Including(b.max); }

}  // namespace

bool ShareAnyPixel(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

const std::vector<Rect>& Damage::Next(const DrawList& list, std::size_t first) {
  if (list.size != size_) {
    size_ = list.size;
    columns_ = static_cast<int>(std::ceil(size_.x / kTile));
    rows_ = static_cast<int>(std::ceil(size_.y / kTile));
    // Comparing tile counts would not catch every new size: 160 by 80 and 80 by 160 pixels both
    // make 200 tiles.
    last_.clear();
  }
  Hash(list, first);
  rects_.clear();
  if (last_.size() != tiles_.size()) {
    rects_.push_back({{}, size_});
  } else {
    Join();
  }
  std::swap(last_, tiles_);
  return rects_;
}

// Each tile's hash takes in every triangle whose bounds reach it, in the order they are drawn.
void Damage::Hash(const DrawList& list, std::size_t first) {
  // Starting from the glyph generation makes every tile differ once the glyph pages are emptied,
  // when the same uv may show another glyph.
  tiles_.assign(static_cast<std::size_t>(columns_) * rows_, static_cast<std::uint64_t>(list.glyphGeneration));
  bounds_.assign(list.batches.size(), Rect{});
  const Rect window{{}, size_};
  for (std::size_t i = first; i < list.batches.size(); ++i) {
    const std::uint64_t batchHash = HashOf(list.batches[i]);
    const Rect clip = list.batches[i].material.clip.Intersection(window);
    const auto indices = list.IndicesOf(i);
    Rect bounds{};
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
      std::uint64_t hash = batchHash;
      Rect box{list.points[indices[corner]].position, list.points[indices[corner]].position};
      for (std::size_t k = 0; k < 3; ++k) {
        const DrawList::Point& point = list.points[indices[corner + k]];
        hash = HashOf(hash, point);
        box = box.Including(point.position);
      }
      box = box.Intersection(clip);
      // A triangle that is clipped away or has no width or height reaches no tile.
      if (box.max.x <= box.min.x || box.max.y <= box.min.y) continue;
      // The first box replaces the empty bounds; including it in them would stretch them to the
      // window's corner.
      bounds = Area(bounds) > 0 ? Rect{bounds.Including(box.min).Including(box.max)} : box;
      const int left = std::max(0, static_cast<int>(box.min.x) / kTile);
      // The end tile is counted even if the box only touches it: 10.5 to 24 covers columns 1 to 3.
      // That may redraw a tile too many but misses none.
      const int right = std::min(columns_ - 1, static_cast<int>(box.max.x) / kTile);
      const int bottom = std::max(0, static_cast<int>(box.min.y) / kTile);
      const int top = std::min(rows_ - 1, static_cast<int>(box.max.y) / kTile);
      for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
          std::uint64_t& tile = tiles_[static_cast<std::size_t>(row) * columns_ + column];
          tile = Mix(tile, hash);
        }
      }
    }
    bounds_[i] = bounds;
  }
}

// Runs of changed tiles along each row, then runs of rows alike, then the pair that wastes least is joined
// until there are few enough.
void Damage::Join() {
  // The end column and row are exclusive. The last tiles may stick out of the window, so they are
  // cut to its size.
  const auto tileRect = [this](int column, int row, int endColumn, int endRow) {
    return Rect{{static_cast<float>(column * kTile), static_cast<float>(row * kTile)},
                {std::min(size_.x, static_cast<float>(endColumn * kTile)),
                 std::min(size_.y, static_cast<float>(endRow * kTile))}};
  };
  // Rectangles whose top edge is the bottom of the current row, and which may therefore still
  // grow.
  std::vector<Rect> open;
  for (int row = 0; row < rows_; ++row) {
    std::vector<Rect> runs;
    for (int column = 0; column < columns_;) {
      const auto changed = [&](int at) {
        const std::size_t tile = static_cast<std::size_t>(row) * columns_ + at;
        return tiles_[tile] != last_[tile];
      };
      if (!changed(column)) {
        ++column;
        continue;
      }
      int end = column;
      while (end < columns_ && changed(end)) ++end;
      runs.push_back(tileRect(column, row, end, row + 1));
      column = end;
    }
    // A run that continues one of the row below grows it.
    std::vector<Rect> next;
    for (Rect& run : runs) {
      // Comparing floats exactly works because both edges come from tileRect with the same whole
      // numbers. Columns 2 to 4 changed in rows 3 and 4 become one rectangle from {16, 24} to {40,
      // 40}.
      const auto below = std::ranges::find_if(open, [&](const Rect& rect) {
        return rect.min.x == run.min.x && rect.max.x == run.max.x && rect.max.y == run.min.y;
      });
      if (below != open.end()) {
        run.min.y = below->min.y;
        open.erase(below);
      }
      next.push_back(run);
    }
    // What is left in `open` found no run to continue it, so it is finished.
    rects_.insert(rects_.end(), open.begin(), open.end());
    open = std::move(next);
  }
  rects_.insert(rects_.end(), open.begin(), open.end());

  while (rects_.size() > kMostRects) {
    std::size_t best = 0;
    std::size_t other = 1;
    float waste = INFINITY;
    for (std::size_t a = 0; a < rects_.size(); ++a) {
      for (std::size_t b = a + 1; b < rects_.size(); ++b) {
        // The area that would be redrawn for nothing: two tiles that touch only at a corner join
        // into 256 pixels, of which 128 are waste.
        const float added = Area(Joined(rects_[a], rects_[b])) - Area(rects_[a]) - Area(rects_[b]);
        if (added < waste) std::tie(waste, best, other) = std::tuple(added, a, b);
      }
    }
    rects_[best] = Joined(rects_[best], rects_[other]);
    // `other` is always the greater index, so erasing it leaves `best` in place.
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(other));
    Absorb(best);
  }
}

// Whatever overlaps the rectangle joins it, until it overlaps nothing.
void Damage::Absorb(std::size_t grown) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      if (i == grown || !ShareAnyPixel(rects_[i], rects_[grown])) continue;
      rects_[grown] = Joined(rects_[grown], rects_[i]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < grown) --grown;
      joined = true;
      // Erasing shifts the indices, and the grown rectangle may now reach ones already passed, so
      // the search starts over.
      break;
    }
  }
}

}  // namespace tavrin
