#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/draw_list.h"

namespace tavrin {

// Where the picture changes from one draw list to the next. The window is cut into tiles, and a tile is
// drawn again when anything that may touch it has changed, been added or gone, or is drawn in another
// order; the rest keeps the pixels it had.
class Damage {
 public:
  // Tiles are squares of so many pixels.
  static constexpr int kTile = 8;
  // The changed tiles are joined into no more rectangles than this.
  static constexpr std::size_t kMostRects = 128;

  // The rectangles, in pixels from the window's bottom left, in which this list's picture differs from the
  // last one's: all of the window for the first list, at a new size or after Forget. Batches before `first`
  // are hidden and count for nothing. No two of them share a pixel, so that each layer may be drawn over all
  // of them before the next.
  const std::vector<Rect>& Next(const DrawList& list, std::size_t first = 0);
  // Where each batch of the last list may draw; empty for one that draws nothing.
  const std::vector<Rect>& BatchBounds() const { return bounds_; }
  // The next list is drawn whole.
  void Forget() { last_.clear(); }

 private:
  void Hash(const DrawList& list, std::size_t first);
  void Join();
  void Absorb(std::size_t grown);

  Vec2 size_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint64_t> tiles_;
  std::vector<std::uint64_t> last_;
  std::vector<Rect> bounds_;
  std::vector<Rect> rects_;
};

// Whether the two rectangles share any pixel; touching edges share none.
bool ShareAnyPixel(const Rect& a, const Rect& b);

}  // namespace tavrin
