#include "engine/platform/bitmap.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <fmt/format.h>
#include <png.h>
#include <webp/decode.h>

#include "engine/assets.h"

namespace tavrin {
namespace {

[[noreturn]] void FailToRead(const std::filesystem::path& file, std::string_view reason) {
  throw AssetError(fmt::format("the picture {} is missing or broken: {}", file.string(), reason));
}

Bitmap LoadPng(const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&png, file.c_str()) != 0) {
    png.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr) != 0) return bitmap;
  }
  FailToRead(file, png.message);
}

Bitmap LoadWebp(const std::filesystem::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  const std::string_view encoded = contents.view();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(encoded.data());
  int width = 0;
  int height = 0;
  if (WebPGetInfo(bytes, encoded.size(), &width, &height) != 0) {
    Bitmap bitmap(width, height);
    auto* out = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
    const std::size_t room = bitmap.pixels.size() * sizeof(Bitmap::Pixel);
    if (WebPDecodeBGRAInto(bytes, encoded.size(), out, room, bitmap.Pitch())) return bitmap;
  }
  FailToRead(file, "not a whole WebP file");
}

struct Cells {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Area() const { return (right - left) * (bottom - top); }
};

// The largest block of cells within `within` of which each one is `wanted`: for each row, how many such cells
// stand above each one, and the largest rectangle under that outline.
Cells LargestBlock(const Cells& within, const std::function<bool(int, int)>& wanted) {
  Cells best;
  std::vector<int> above(within.right + 1);
  for (int row = within.top; row < within.bottom; ++row) {
    std::vector<int> rising;
    for (int column = within.left; column <= within.right; ++column) {
      if (column < within.right) above[column] = wanted(column, row) ? above[column] + 1 : 0;
      const int here = column < within.right ? above[column] : 0;
      while (!rising.empty() && above[rising.back()] >= here) {
        const int tallest = above[rising.back()];
        rising.pop_back();
        const int from = rising.empty() ? within.left : rising.back() + 1;
        const Cells candidate{from, row + 1 - tallest, column, row + 1};
        if (tallest > 0 && candidate.Area() > best.Area()) best = candidate;
      }
      if (column < within.right) rising.push_back(column);
    }
  }
  return best;
}

// The cells that hold all the marked ones, and the largest block of cells within them that are not marked.
// A small hole is not worth the triangles, and is dropped.
SpriteCover::Shape BoxAndHole(const std::vector<bool>& marked, int columns, int rows,
                              const std::function<Rect(const Cells&)>& toRect) {
  const auto isMarked = [&](int column, int row) {
    return marked[static_cast<std::size_t>(row) * columns + column];
  };
  Cells box{columns, rows, 0, 0};
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!isMarked(column, row)) continue;
      box = {std::min(box.left, column), std::min(box.top, row), std::max(box.right, column + 1),
             std::max(box.bottom, row + 1)};
    }
  }
  if (box.left >= box.right) return {};
  const Cells hole = LargestBlock(box, [&](int column, int row) { return !isMarked(column, row); });
  constexpr int kWorthLeavingOut = 10;  // In hundredths of what is drawn.
  SpriteCover::Shape shape{.outer = toRect(box)};
  if (hole.Area() * 100 >= box.Area() * kWorthLeavingOut) shape.hole = toRect(hole);
  return shape;
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  return file.extension() == ".webp" ? LoadWebp(file) : LoadPng(file);
}

void Bitmap::Save(const std::filesystem::path& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_BGRA};
  if (png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error(fmt::format("cannot save {}: {}", file.string(), png.message));
  }
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    pixel.r = (pixel.r * pixel.a + 127) / 255;
    pixel.g = (pixel.g * pixel.a + 127) / 255;
    pixel.b = (pixel.b * pixel.a + 127) / 255;
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  Pixel* out = half.pixels.data();
  for (std::ptrdiff_t y = 0; y < height; y += 2) {
    const Pixel* upper = pixels.data() + y * width;
    const Pixel* lower = y + 1 < height ? upper + width : upper;
    for (int left = 0; left < width; left += 2, ++out) {
      const int right = left + 1 < width ? left + 1 : left;
      const Pixel p = upper[left], q = upper[right], s = lower[left], t = lower[right];
      out->r = (p.r + q.r + s.r + t.r + 2) / 4;
      out->g = (p.g + q.g + s.g + t.g + 2) / 4;
      out->b = (p.b + q.b + s.b + t.b + 2) / 4;
      out->a = (p.a + q.a + s.a + t.a + 2) / 4;
    }
  }
  return half;
}

// The sprite is cut into square cells. A pixel that falls in a cell is filtered from texels of its level that
// stand for texels of the finest level near the cell: it draws nothing if all of those are clear, and it
// hides what lies beneath if all of them are wholly opaque. Where a
// level is not an even half of the one before, its texels drift against the finest ones, which the reach
// that is looked at takes in; one texel more on each side leaves room for rounding.
SpriteCover CoverOf(const Bitmap& finest, Vec2 size, std::size_t levels) {
  const int width = finest.width;
  const int height = finest.height;
  SpriteCover cover{.texelsPerUnit = static_cast<float>(width) / size.x, .levels{levels}};
  if (width == 0 || height == 0) return cover;

  constexpr int kCellsAcross = 64;
  const int cell = std::max(2, (std::max(width, height) + kCellsAcross - 1) / kCellsAcross);
  // Texels are counted in small squares, and a reach is widened to whole squares: it then takes in more, for
  // little memory even for a large picture.
  const int square = std::max(1, cell / 2);
  const int across = (width + square - 1) / square;
  const int down = (height + square - 1) / square;
  // How many texels that are not clear, and how many that are not wholly opaque, lie in the squares above and
  // to the left of each corner.
  std::vector<int> seen(static_cast<std::size_t>(across + 1) * (down + 1));
  std::vector<int> seeThrough(seen.size());
  const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * (across + 1) + x; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t alpha = finest.At(x, y).a;
      seen[index(x / square + 1, y / square + 1)] += alpha != 0 ? 1 : 0;
      seeThrough[index(x / square + 1, y / square + 1)] += alpha != 255 ? 1 : 0;
    }
  }
  for (std::vector<int>* counts : {&seen, &seeThrough}) {
    for (int y = 1; y <= down; ++y) {
      for (int x = 1; x <= across; ++x) {
        (*counts)[index(x, y)] +=
            (*counts)[index(x - 1, y)] + (*counts)[index(x, y - 1)] - (*counts)[index(x - 1, y - 1)];
      }
    }
  }
  // Within texels from `left` and `top` up to `right` and `bottom`, and the squares around them.
  const auto count = [&](const std::vector<int>& counts, int left, int top, int right, int bottom) {
    left /= square;
    top /= square;
    right = (right + square - 1) / square;
    bottom = (bottom + square - 1) / square;
    return counts[index(right, bottom)] - counts[index(left, bottom)] - counts[index(right, top)] +
           counts[index(left, top)];
  };

  const int columns = (width + cell - 1) / cell;
  const int rows = (height + cell - 1) / cell;
  for (std::size_t level = 0; level < levels; ++level) {
    const int step = 1 << level;
    // The finest texels that the level's texels read at a position between `from` and `to` stand for.
    const auto reach = [step](int from, int to, int length) {
      const int texels = (length + step - 1) / step;
      const auto texel = [&](int at) {
        return static_cast<int>(std::floor(static_cast<double>(at) / length * texels - 0.5));
      };
      return std::pair(std::clamp((texel(from) - 1) * step, 0, length),
                       std::clamp((texel(to) + 3) * step, 0, length));
    };
    std::vector<bool> marked(static_cast<std::size_t>(columns) * rows);
    std::vector<bool> opaque(marked.size());
    for (int row = 0; row < rows; ++row) {
      const auto [top, bottom] = reach(row * cell, std::min(height, (row + 1) * cell), height);
      for (int column = 0; column < columns; ++column) {
        const auto [left, right] = reach(column * cell, std::min(width, (column + 1) * cell), width);
        const std::size_t at = static_cast<std::size_t>(row) * columns + column;
        marked[at] = count(seen, left, top, right, bottom) > 0;
        opaque[at] = count(seeThrough, left, top, right, bottom) == 0;
      }
    }
    // Fractions of the sprite from its bottom left, with its edges kept exact.
    const auto toRect = [&](const Cells& cells) {
      const auto across = [](int texel, int length) {
        return texel >= length ? 1.f : static_cast<float>(texel) / static_cast<float>(length);
      };
      const auto up = [&](int texel) { return texel >= height ? 0.f : 1 - across(texel, height); };
      return Rect{{across(cells.left * cell, width), up(cells.bottom * cell)},
                  {across(cells.right * cell, width), up(cells.top * cell)}};
    };
    SpriteCover::Shape& shape = cover.levels[level] = BoxAndHole(marked, columns, rows, toRect);
    const Cells core = LargestBlock({0, 0, columns, rows}, [&](int column, int row) {
      return opaque[static_cast<std::size_t>(row) * columns + column];
    });
    if (core.Area() > 0) shape.solid = toRect(core);
  }
  return cover;
}

}  // namespace tavrin
