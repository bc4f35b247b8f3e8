#include "engine/platform/platform.h"
#include "engine/platform/renderer.h"

namespace tavrin {
namespace {

class OffscreenWindow : public Window {
 public:
  explicit OffscreenWindow(Resolution size) { Window::SetResolution(size, false); }

  void ReleaseUnusedAssets() override { renderer_.ReleaseUnusedTextures(); }
  void SaveScreenshot(const Stage& stage, const std::filesystem::path& file) override {
    renderer_.Capture(stage, Size()).Save(file);
  }

 private:
  SdlVideo video_{"offscreen,dummy"};
  // Only a renderer's home: pictures are drawn into textures of their own.
  SdlWindow window_{
      Require(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN), "open an offscreen window")};
  Renderer renderer_{window_.get(), SDL_RENDERER_TARGETTEXTURE};
};

}  // namespace

std::shared_ptr<Window> OpenOffscreenWindow(Resolution size) {
  // SDL would turn an interrupt into an event, and nobody here reads events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return std::make_shared<OffscreenWindow>(size);
}

}  // namespace tavrin
