#include "engine/platform/sdl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/platform.h"

namespace tavrin {

void FailInSdl(std::string_view deed) {
  throw std::runtime_error(fmt::format("cannot {}: {}", deed, SDL_GetError()));
}

SdlSurface SurfaceOver(const Bitmap& bitmap) {
  // SDL has no surface that is only for reading.
  auto* pixels = const_cast<Bitmap::Pixel*>(bitmap.pixels.data());
  return SdlSurface(Require(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32,
                                                               bitmap.Pitch(), kPixelFormat),
                            "make a picture"));
}

SdlVideo::SdlVideo(const char* drivers) {
  if (drivers) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (status != 0) FailInSdl("reach a display");
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::filesystem::path PreferenceFolder(const std::string& application) {
  const Owned<char, SDL_free> path(
      Require(SDL_GetPrefPath("", application.c_str()), "make a folder for saves"));
  return path.get();
}

}  // namespace tavrin
