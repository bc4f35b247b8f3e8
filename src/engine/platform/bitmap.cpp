#include "engine/platform/bitmap.h"

#include <algorithm>
#include <array>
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

// The cells that hold all the marked ones, cut into a grid of three by three around the largest block of
// cells within them that are not marked, which is left out. Neighbours share whole edges, so that no pixel
// along them is drawn twice or missed. A small hole is not worth the triangles, and is kept.
std::vector<Rect> JoinCells(const std::vector<bool>& marked, int columns, int rows,
                            const std::function<Rect(int, int, int, int)>& toRect) {
  const auto isMarked = [&](int column, int row) {
    return marked[static_cast<std::size_t>(row) * columns + column];
  };
  int left = columns, right = 0, top = rows, bottom = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!isMarked(column, row)) continue;
      left = std::min(left, column);
      right = std::max(right, column + 1);
      top = std::min(top, row);
      bottom = std::max(bottom, row + 1);
    }
  }
  if (left >= right) return {};

  // For each row, how many clear cells stand above each one; the largest rectangle under that outline.
  struct Hole {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Area() const { return (right - left) * (bottom - top); }
  } hole;
  std::vector<int> clearAbove(columns);
  for (int row = top; row < bottom; ++row) {
    std::vector<int> rising;
    for (int column = left; column <= right; ++column) {
      int& height = clearAbove[column];
      if (column < right) height = isMarked(column, row) ? 0 : height + 1;
      const int here = column < right ? height : 0;
      while (!rising.empty() && clearAbove[rising.back()] >= here) {
        const int tallest = clearAbove[rising.back()];
        rising.pop_back();
        const int from = rising.empty() ? left : rising.back() + 1;
        const Hole candidate{from, column, row + 1 - tallest, row + 1};
        if (tallest > 0 && candidate.Area() > hole.Area()) hole = candidate;
      }
      if (column < right) rising.push_back(column);
    }
  }
  constexpr int kWorthLeavingOut = 10;  // In hundredths of what is drawn.
  if (hole.Area() * 100 < (right - left) * (bottom - top) * kWorthLeavingOut) hole = {};

  std::vector<Rect> rects;
  const std::array<int, 4> across{left, hole.Area() > 0 ? hole.left : left,
                                  hole.Area() > 0 ? hole.right : left, right};
  const std::array<int, 4> down{top, hole.Area() > 0 ? hole.top : top, hole.Area() > 0 ? hole.bottom : top,
                                bottom};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      if (i == 1 && j == 1) continue;
      if (across[j] >= across[j + 1] || down[i] >= down[i + 1]) continue;
      rects.push_back(toRect(across[j], down[i], across[j + 1], down[i + 1]));
    }
  }
  return rects;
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
// stand for texels of the finest level near the cell, and draws nothing if all of those are clear. Where a
// level is not an even half of the one before, its texels drift against the finest ones, which the reach
// that is looked at takes in; one texel more on each side leaves room for rounding.
SpriteCover CoverOf(const Bitmap& finest, Vec2 size, std::size_t levels) {
  const int width = finest.width;
  const int height = finest.height;
  SpriteCover cover{.texelsPerUnit = static_cast<float>(width) / size.x, .levels{levels}};
  if (width == 0 || height == 0) return cover;

  // How many texels that are not clear lie above and to the left of each corner.
  std::vector<int> seen(static_cast<std::size_t>(width + 1) * (height + 1));
  const auto at = [&](int x, int y) -> int& { return seen[static_cast<std::size_t>(y) * (width + 1) + x]; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (finest.At(x, y).a != 0 ? 1 : 0);
    }
  }
  if (at(width, height) == width * height) return cover;

  constexpr int kCellsAcross = 64;
  const int cell = std::max(2, (std::max(width, height) + kCellsAcross - 1) / kCellsAcross);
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
    for (int row = 0; row < rows; ++row) {
      const auto [top, bottom] = reach(row * cell, std::min(height, (row + 1) * cell), height);
      for (int column = 0; column < columns; ++column) {
        const auto [left, right] = reach(column * cell, std::min(width, (column + 1) * cell), width);
        const int inside = at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
        marked[static_cast<std::size_t>(row) * columns + column] = inside > 0;
      }
    }
    if (std::ranges::all_of(marked, std::identity{})) continue;
    // Fractions of the sprite from its bottom left, with its edges kept exact.
    const auto toRect = [&](int fromColumn, int fromRow, int toColumn, int toRow) {
      const auto across = [](int texel, int length) {
        return texel >= length ? 1.f : static_cast<float>(texel) / static_cast<float>(length);
      };
      const auto up = [&](int texel) { return texel >= height ? 0.f : 1 - across(texel, height); };
      return Rect{{across(fromColumn * cell, width), up(toRow * cell)},
                  {across(toColumn * cell, width), up(fromRow * cell)}};
    };
    cover.levels[level] = JoinCells(marked, columns, rows, toRect);
    if (cover.levels[level] == std::vector<Rect>{{{0, 0}, {1, 1}}}) cover.levels[level].clear();
  }
  return cover;
}

}  // namespace tavrin
