#include "engine/ui/glyph_atlas.h"

#include <bit>

namespace tavrin {
namespace {

constexpr int kMostPages = 4;
// The rows that a frame's new glyphs seldom go beyond. The pages start afresh before the last of them has
// less room left than this, so that the page after it, which would be made for one frame and then stand
// empty, is seldom needed at all.
constexpr int kRoomForAFrame = GlyphAtlas::kPageSize / 4;
constexpr int kShelfStep = 8;
// One clear pixel is drawn, for a soft edge; filtering reaches into the second.
constexpr int kMargin = 2;

GlyphBitmap WithMargin(const GlyphBitmap& ink) {
  GlyphBitmap padded{ink.width + 2 * kMargin, ink.height + 2 * kMargin, ink.left - kMargin,
                     ink.top + kMargin};
  padded.coverage.resize(static_cast<std::size_t>(padded.width) * padded.height);
  for (std::ptrdiff_t row = 0; row < ink.height; ++row) {
    std::copy_n(ink.coverage.begin() + row * ink.width, ink.width,
                padded.coverage.begin() + (row + kMargin) * padded.width + kMargin);
  }
  return padded;
}

// The box of a bitmap with that top left corner, less the outer pixel of its margin.
Rect DrawnBox(const GlyphBitmap& bitmap, int left, int top) {
  const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  return {point(left + 1, top - bitmap.height + 1), point(left + bitmap.width - 1, top - 1)};
}

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Request& request) const {
  constexpr std::size_t kPrime = 1'000'003;
  std::size_t hash = std::bit_cast<std::uintptr_t>(request.face) * kPrime + request.index;
  for (const float measure : {request.em, request.shift, request.outline}) {
    hash = hash * kPrime + std::bit_cast<std::uint32_t>(measure);
  }
  return hash;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Request& request) {
  if (const auto known = entries_.find(request); known != entries_.end()) return known->second;
  return entries_[request] =
             Add(request.face->Render(request.index, request.em, request.shift, request.outline));
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& ink) {
  if (ink.coverage.empty() || std::max(ink.width, ink.height) + 2 * kMargin > kPageSize) return {};
  GlyphBitmap bitmap = WithMargin(ink);
  Shelf& shelf = ShelfFor(bitmap.width, bitmap.height);
  const int x = std::exchange(shelf.used, shelf.used + bitmap.width);
  const Rect onPage = DrawnBox(bitmap, x, kPageSize - shelf.y);
  const Entry entry{shelf.page,
                    {onPage.min / kPageSize, onPage.max / kPageSize},
                    DrawnBox(bitmap, bitmap.left, bitmap.top)};
  uploads_.push_back({shelf.page, x, shelf.y, std::move(bitmap)});
  return entry;
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= kPageSize) return shelf;
  }
  const Shelf last = shelves_.empty() ? Shelf{} : shelves_.back();
  const int y = last.y + last.height;
  return shelves_.emplace_back(y + height <= kPageSize ? Shelf{last.page, y, height}
                                                       : Shelf{last.page + 1, 0, height});
}

int GlyphAtlas::BeginFrame() {
  const auto full = [](const Shelf& last) {
    return last.page >= kMostPages ||
           (last.page == kMostPages - 1 && last.y + last.height > kPageSize - kRoomForAFrame);
  };
  if (!shelves_.empty() && full(shelves_.back())) {
    entries_.clear();
    shelves_.clear();
    uploads_.clear();
    ++generation_;
  }
  return generation_;
}

}  // namespace tavrin
