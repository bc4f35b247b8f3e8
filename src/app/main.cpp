#include <cstdlib>
#include <exception>
#include <future>

#include <malloc.h>

#include "app/application.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/log.h"
#include "engine/net/beast_network.h"
#include "engine/platform/platform.h"

namespace tavrin {
namespace {

// Left to itself the allocator learns to keep blocks the size of a painting, on every thread that has read
// one.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

std::shared_ptr<SaveFolder> OpenSaveFolder() try {
  return std::make_shared<DiskFolder>(PreferenceFolder("Tavrin"));
} catch (const std::runtime_error& error) {
  LogWarning("nothing will be saved: {}", error.what());
  return std::make_shared<MemoryFolder>();
}

Surroundings OpenSurroundings(const Assets& assets) {
  const WindowOptions window{
      .title = "Tavrin",
      .icon = assets.Get(Sprite{"app/icon"}).file,
      .firstSprites = {&assets.Get(Sprite{"scene/title"}), &assets.Get(Sprite{"menu/logo"})}};
  return {.window = OpenDesktopWindow(window),
          .audio = OpenAudioDevice(),
          .saves = OpenSaveFolder(),
          .network = OpenNetwork()};
}

void Play() {
  GiveLargeBlocksBack();
  const auto assets = std::make_shared<Assets>(Assets::DefaultFolder());
  // Opening a window takes long enough to read every table meanwhile.
  auto content = std::async(std::launch::async,
                            [&] { return MakeContentLoader().Load(ReadContentFiles(assets->Folder())); });
  const Surroundings surroundings = OpenSurroundings(*assets);

  Application application({assets, content.get()}, surroundings);
  application.Launch();
  RunMainLoop(application.GetEngine());
}

}  // namespace
}  // namespace tavrin

int main() try {
  tavrin::Play();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  tavrin::LogError("{}", error.what());
  return EXIT_FAILURE;
}
