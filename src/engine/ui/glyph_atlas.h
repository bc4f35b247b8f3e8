#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/ui/fonts.h"

namespace tavrin {

// Packs glyphs, drawn at the sizes asked for, onto square pages. It keeps no pixels: the renderer takes
// each new glyph over into its textures. A service.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  // Text that is larger on screen is stretched from this many pixels to the em.
  static constexpr float kLargestEm = 320;

  // In pixels. Sizes that differ at all are drawn and kept apart.
  struct Request {
    Typeface* face = nullptr;
    std::uint32_t index = 0;
    float em = 0;
    float shift = 0;
    float outline = 0;

    friend bool operator==(const Request&, const Request&) = default;
  };

  struct Entry {
    // -1 for a glyph without ink.
    int page = -1;
    // As fractions of the page, from its bottom left.
    Rect part;
    // In pixels from the pen.
    Rect box;
  };

  // A glyph with a clear margin, and its top left corner on a page.
  struct Upload {
    int page = 0;
    int x = 0;
    int y = 0;
    GlyphBitmap bitmap;
  };

  const Entry& Get(const Request& request);

  // Starts afresh if too many pages have filled. Answers how often that has happened.
  int BeginFrame();
  std::vector<Upload> TakeUploads() { return std::exchange(uploads_, {}); }

 private:
  struct Hash {
    std::size_t operator()(const Request& request) const;
  };
  // A row of a page that takes glyphs of about one height.
  struct Shelf {
    int page = 0;
    int y = 0;
    int height = 0;
    int used = 0;
  };

  Entry Add(const GlyphBitmap& ink);
  Shelf& ShelfFor(int width, int height);

  std::unordered_map<Request, Entry, Hash> entries_;
  std::vector<Shelf> shelves_;
  std::vector<Upload> uploads_;
  int generation_ = 0;
};

}  // namespace tavrin
