#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math.h"

namespace tavrin {

struct SpriteCover;

// A picture in memory, rows from the top.
struct Bitmap {
  struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;

    friend bool operator==(Pixel, Pixel) = default;
  };

  Bitmap() = default;
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  // Throws AssetError, naming the file, if it cannot be read.
  static Bitmap Load(const std::filesystem::path& file);
  // Writes a PNG file, or throws.
  void Save(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
  bool IsOpaque() const;

  // Multiplies the colours by their alpha. Filtering then lets no colour bleed out of clear pixels.
  void Premultiply();
  // Half as wide and high, rounded up; each pixel is the mean of four.
  Bitmap Halved() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// What of a picture with so many levels of detail, the finest given, is not wholly clear at each level, for
// a sprite of `size` units.
SpriteCover CoverOf(const Bitmap& finest, Vec2 size, std::size_t levels);

}  // namespace tavrin
