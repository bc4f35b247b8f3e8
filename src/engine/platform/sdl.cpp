#include "engine/platform/sdl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/platform.h"

namespace tavrin {

void FailInSdl(std::string_view deed) {
  throw std::runtime_error(fmt::format("cannot {}: {}", deed, SDL_GetError()));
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
