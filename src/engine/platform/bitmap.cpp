#include "engine/platform/bitmap.h"

#include <algorithm>
#include <fstream>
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

}  // namespace tavrin
