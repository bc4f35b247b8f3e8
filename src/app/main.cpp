#include <cstdlib>
#include <exception>

#include "app/application.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/log.h"
#include "engine/net/beast_network.h"
#include "engine/platform/platform.h"

int main() try {
  using namespace tavrin;
  const GameData data = GameData::Load();
  const WindowOptions window{.title = "Tavrin", .icon = data.assets->Get(Sprite{"app/icon"}).file};
  Application application(data, {.window = OpenDesktopWindow(window),
                                 .audio = OpenAudioDevice(),
                                 .saves = std::make_shared<DiskFolder>(PreferenceFolder("Tavrin")),
                                 .network = OpenNetwork()});
  application.Launch();
  RunMainLoop(application.GetEngine());
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  tavrin::LogError("{}", error.what());
  return EXIT_FAILURE;
}
