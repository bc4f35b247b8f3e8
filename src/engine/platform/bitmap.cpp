#include "engine/platform/bitmap.h"

#include <algorithm>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/assets.h"
#include "engine/platform/sdl.h"

namespace tavrin {

SdlSurface SurfaceOver(const Bitmap& bitmap) {
  // SDL has no surface that is only for reading.
  auto* pixels = const_cast<Bitmap::Pixel*>(bitmap.pixels.data());
  return SdlSurface(Require(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32,
                                                               bitmap.Pitch(), kPixelFormat),
                            "make a picture"));
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  const SdlSurface read(IMG_Load(file.c_str()));
  if (!read)
    throw AssetError(fmt::format("the picture {} is missing or broken: {}", file.string(), SDL_GetError()));
  Bitmap bitmap(read->w, read->h);
  SDL_SetSurfaceBlendMode(read.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(read.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) {
    FailInSdl("convert " + file.string());
  }
  return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
  const SdlSurface rgb(SDL_ConvertSurfaceFormat(
      SurfaceOver(*this).get(), IsOpaque() ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgb || IMG_SavePNG(rgb.get(), file.c_str()) != 0) FailInSdl("save " + file.string());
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
