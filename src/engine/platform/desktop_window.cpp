/*
 * Opens the player's window through SDL and serves the engine's Window interface from it. Poll
 * turns SDL's events into Input events and notes what makes the visible picture doubtful; Present
 * then paints the stage into a draw list and passes it to the renderer only if the list changed or
 * stale_ is set. The two share stale_ and paused_, so a new event that can damage the picture must
 * set stale_. FitDesktop is the one rule for window sizes, used at opening, when resizing and when
 * listing resolutions.
 */
#include <stdexcept>

#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/platform/renderer.h"
#include "engine/platform/sdl_input.h"

namespace tavrin {
namespace {

constexpr Resolution kSmallest{640, 360};

// Without its folder Wayland cannot work, and complains on standard error when it is tried.
const char* DriversToTry() { return SDL_getenv("XDG_RUNTIME_DIR") ? nullptr : "x11,offscreen"; }

// Left to itself, SDL falls back on a driver that shows nothing.
void RequireDisplay() {
  // The driver's name can be read only once SDL's video has started, which DesktopWindow ensures
  // by building video_ before window_. A driver named in SDL_VIDEODRIVER is accepted even if it
  // shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("cannot open a window: there is no display");
  }
}

// Raises the size to the minimum, then shrinks it by width and by height, rounding down. With
// 1920x1040 usable, 2560x1440 becomes 1920x1080 and then 1848x1040. On a very small desktop the
// result can be below kSmallest, and if the bounds cannot be read only the minimum applies.
Resolution FitDesktop(Resolution size, int display) {
  size = {std::max(size.width, kSmallest.width), std::max(size.height, kSmallest.height)};
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(display, &room) != 0) return size;
  if (size.width > room.w) size = {room.w, size.height * room.w / size.width};
  if (size.height > room.h) size = {size.width * room.h / size.height, room.h};
  return size;
}

SDL_Window* CreateWindow(const WindowOptions& options) {
  RequireDisplay();
  // No window exists yet to ask which display it is on, so the first one is measured.
  const Resolution size = FitDesktop(options.size, 0);
  const auto create = [&](Uint32 flags) {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, flags);
  };
  // Asking for OpenGL now saves the renderer from opening the window a second time.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = create(SDL_WINDOW_OPENGL);
  // A failed OpenGL window is not yet an error: a plain one is tried, and only its failure reaches
  // Require.
  return window ? window : Require(create(0), "open a window");
}

// The language must not be null, which DeviceLanguage checks; the country may be. Chinese without
// a country counts as simplified.
std::string LanguageName(const SDL_Locale& locale) {
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"en", "English"},  {"de", "German"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"},
      {"ja", "Japanese"}, {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"},
  };
  const std::string_view language = locale.language;
  const std::string_view country = locale.country ? locale.country : "";
  if (language == "zh") {
    return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const auto& [code, name] : kNames) {
    if (code == language) return std::string(name);
  }
  return "Unknown";
}

class DesktopWindow : public Window {
 public:
  DesktopWindow(const WindowOptions& options, Textures::Readings readAhead);

  Resolution Size() const override;
  bool IsFullScreen() const override {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test covers it
    // too.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  }
  void SetResolution(Resolution size, bool fullScreen) override;
  std::vector<Resolution> SupportedResolutions() const override;

  void SetCursor(const Sprite& sprite, Vec2 hotSpot) override;
  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  // SDL hands over the text to be freed by the caller; the temporary owner lives until the string
  // has been copied.
  std::string Clipboard() const override { return Owned<char, SDL_free>(SDL_GetClipboardText()).get(); }
  std::string DeviceLanguage() const override;
  void SetTextInput(bool wanted) override { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

  void Poll(Input& input) override;
  void Present(const Stage& stage) override;
  void Preload(const Sprite& sprite) override { renderer_.Preload(sprite); }
  void ReleaseUnusedAssets() override;
  void SaveScreenshot(const Stage& stage, const std::filesystem::path& file) override {
    renderer_.Capture(stage, renderer_.OutputSize()).Save(file);
  }

 private:
  // SDL answers with a negative index on failure, which becomes the first display.
  int Display() const { return std::max(0, SDL_GetWindowDisplayIndex(window_.get())); }
  void OnWindowEvent(const SDL_WindowEvent& event, Input& input);
  void SetPaused(bool paused, Input& input);

  // The order of these members matters: the window needs SDL's video and the renderer needs the
  // window, and they are destroyed in reverse.
  SdlVideo video_{DriversToTry()};
  SdlWindow window_;
  Renderer renderer_;
  std::map<Sprite, Owned<SDL_Cursor, SDL_FreeCursor>> cursors_;
  DrawList painted_;
  DrawList shown_;
  // The window must be drawn even if the picture is the same.
  bool stale_ = true;
  bool paused_ = false;
};

DesktopWindow::DesktopWindow(const WindowOptions& options, Textures::Readings readAhead)
    : window_(CreateWindow(options)),
      renderer_(window_.get(), SDL_RENDERER_PRESENTVSYNC, std::move(readAhead)) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallest.width, kSmallest.height);
  if (!options.icon.empty()) {
    SDL_SetWindowIcon(window_.get(), SurfaceOver(Bitmap::Load(options.icon)).get());
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL 2 begins with text input on where there is no on-screen keyboard; here it stays off until
  // SetTextInput asks for it.
  SDL_StopTextInput();
}

Resolution DesktopWindow::Size() const {
  Resolution size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

// Full screen keeps the desktop's own mode: the layout scales to anything.
void DesktopWindow::SetResolution(Resolution size, bool fullScreen) {
  renderer_.DoubtShownPicture();
  SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  size = FitDesktop(size, Display());
  // Full screen has been left by now, so Size() is that of the ordinary window. An unchanged size
  // returns early and leaves the window where the player put it.
  if (fullScreen || size == Size()) return;
  SDL_RestoreWindow(window_.get());
  SDL_SetWindowSize(window_.get(), size.width, size.height);
  const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(Display()));
  SDL_SetWindowPosition(window_.get(), centred, centred);
}

std::vector<Resolution> DesktopWindow::SupportedResolutions() const {
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(Display(), &desktop) != 0) return {Size()};
  // Some displays list no mode but their own, and a window can have the common sizes all the same.
  std::vector<Resolution> sizes = Window::SupportedResolutions();
  SDL_DisplayMode mode;
  // SDL fails at the first index past the end of its list, which ends the loop.
  for (int i = 0; SDL_GetDisplayMode(Display(), i, &mode) == 0; ++i) sizes.push_back({mode.w, mode.h});
  sizes.push_back({desktop.w, desktop.h});
  // A window is kept clear of the desktop's bars and no smaller than the least, and SetResolution would
  // change any size that does not fit so: such a size is not on offer.
  std::erase_if(sizes, [this](Resolution size) { return FitDesktop(size, Display()) != size; });
  if (sizes.empty()) return {Size()};
  // Sorting puts equal sizes side by side, as unique needs: a display lists the same size once for
  // each refresh rate.
  std::ranges::sort(sizes, {}, [](Resolution size) { return std::pair(size.width, size.height); });
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  return sizes;
}

// A cursor is as many pixels wide as its sprite is units, whatever the window's size.
void DesktopWindow::SetCursor(const Sprite& sprite, Vec2 hotSpot) {
  // This makes an empty entry at first, and a null sprite or a failed load leaves it empty, giving
  // the default cursor. Once made, a cursor keeps the hot spot of that first call.
  auto& cursor = cursors_[sprite];
  if (sprite && !cursor) {
    const SpriteInfo& info = Service<Assets>().Get(sprite);
    Bitmap picture = Bitmap::Load(info.file);
    while (picture.width >= 2 * info.size.x && picture.width > 1) picture = picture.Halved();
    // The picture may still be wider than the sprite, so the hot spot is scaled along. A 256 pixel
    // picture for a sprite 100 units wide is halved once to 128, and a hot spot at 10 moves to
    // 12.8, cut to 12.
    hotSpot *= picture.width / info.size.x;
    cursor.reset(SDL_CreateColorCursor(SurfaceOver(picture).get(), static_cast<int>(hotSpot.x),
                                       static_cast<int>(hotSpot.y)));
  }
  SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
}

std::string DesktopWindow::DeviceLanguage() const {
  // The list is in order of preference and ends with an entry whose language is null, so an empty
  // list also falls through to the base class.
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language ? LanguageName(*locales) : Window::DeviceLanguage();
}

void DesktopWindow::Poll(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_QUIT: input.Post({.kind = InputEvent::Kind::Quit}); break;
      case SDL_APP_WILLENTERBACKGROUND: SetPaused(true, input); break;
      case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, input); break;
      case SDL_WINDOWEVENT: OnWindowEvent(event.window, input); break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        renderer_.ForgetDrawnTextures();
        renderer_.DoubtShownPicture();
        stale_ = true;
        break;
      default:
        // Mouse positions arrive in window units, not in output pixels, which differ on
        // high-density displays; hence Size() and not the renderer's OutputSize().
        if (auto translated = TranslateInput(event, Size().ToVec2(), CanvasSize())) input.Post(*translated);
    }
  }
}

void DesktopWindow::OnWindowEvent(const SDL_WindowEvent& event, Input& input) {
  switch (event.event) {
    case SDL_WINDOWEVENT_LEAVE: return input.Post({.kind = InputEvent::Kind::Leave});
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true, input);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: renderer_.DoubtShownPicture(); return SetPaused(false, input);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      renderer_.DoubtShownPicture();
      stale_ = true;
      return;
    default: return;
  }
}

void DesktopWindow::SetPaused(bool paused, Input& input) {
  stale_ = true;
  // Hiding and minimising may both be reported for one action; only a real change posts an event,
  // so Pause and Resume alternate.
  if (paused == std::exchange(paused_, paused)) return;
  input.Post({.kind = paused ? InputEvent::Kind::Pause : InputEvent::Kind::Resume});
}

void DesktopWindow::Present(const Stage& stage) {
  // Returning before stale_ is cleared keeps the request, so the first frame after a pause is
  // drawn even if nothing moved.
  if (paused_) return;
  PaintStage(stage, renderer_.OutputSize().ToVec2(), painted_);
  const bool stale = std::exchange(stale_, false);
  // Skipping the renderer also skips its wait for the display; RunMainLoop's own sleep still holds
  // the rate.
  if (!stale && painted_ == shown_) return;
  if (stale) renderer_.ForgetShownPicture();
  renderer_.Present(painted_);
  // The list just drawn becomes the one to compare with, and the older one is painted over next
  // time.
  std::swap(painted_, shown_);
}

void DesktopWindow::ReleaseUnusedAssets() {
  renderer_.ReleaseUnusedTextures();
  // What is on show counts as used only when it is drawn.
  stale_ = true;
}

}  // namespace

std::shared_ptr<Window> OpenDesktopWindow(const WindowOptions& options) {
  // The argument is evaluated before the window is constructed, so reading the first sprites is
  // under way while SDL opens it.
  return std::make_shared<DesktopWindow>(options, Textures::ReadAhead(options.firstSprites));
}

}  // namespace tavrin
