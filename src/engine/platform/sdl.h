#pragma once

#include <string_view>

#include <SDL.h>

#include "engine/owned.h"
#include "engine/platform/bitmap.h"

namespace tavrin {

using SdlWindow = Owned<SDL_Window, SDL_DestroyWindow>;
using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The layout of a Bitmap's pixels.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;

// A surface that shares the bitmap's pixels.
SdlSurface SurfaceOver(const Bitmap& bitmap);

// Throws "cannot <deed>" with SDL's own reason.
[[noreturn]] void FailInSdl(std::string_view deed);

// Passes on what an SDL call has made, or throws if it made nothing.
template <class T>
T* Require(T* made, std::string_view deed) {
  if (!made) FailInSdl(deed);
  return made;
}

// Keeps SDL's video running for as long as it lives.
class SdlVideo {
 public:
  // The first of these drivers, separated by commas, that works; any if null. SDL_VIDEODRIVER overrules it.
  explicit SdlVideo(const char* drivers = nullptr);
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();
};

}  // namespace tavrin
