#include "engine/platform/sdl.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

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

namespace {

// Mesa's software rasteriser starts a thread for every core, and each costs something on every frame, even
// one in which little changes. Past eight, more draw a battle in motion no sooner. A player's own setting
// stands.
void LimitSoftwareRasteriserThreads() {
  constexpr int kMostThreads = 8;
  const std::string threads = std::to_string(std::clamp(SDL_GetCPUCount(), 1, kMostThreads));
  setenv("LP_NUM_THREADS", threads.c_str(), /*overwrite=*/0);
}

}  // namespace

SdlVideo::SdlVideo(const char* drivers) {
  // Read when the display's driver starts, with the first window.
  LimitSoftwareRasteriserThreads();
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
