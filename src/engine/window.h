#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/asset_name.h"
#include "engine/math.h"

namespace tavrin {

class Input;
class Stage;

struct Resolution {
  int width = 0;
  int height = 0;

  Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }

  friend bool operator==(Resolution, Resolution) = default;
};

// The display and the devices attached to it. A service.
//
// This base class is a window that nobody sees: it remembers what it is told and draws nothing.
class Window {
 public:
  virtual ~Window() = default;

  virtual Resolution Size() const { return size_; }
  virtual bool IsFullScreen() const { return fullScreen_; }
  virtual void SetResolution(Resolution size, bool fullScreen);
  // The sizes that a window can have on the display, largest last.
  virtual std::vector<Resolution> SupportedResolutions() const;
  // The layout size, grown along one axis to the window's shape.
  Vec2 CanvasSize() const;

  // An empty sprite gives the system's cursor. The hot spot is measured from the top left.
  virtual void SetCursor(const Sprite& sprite, Vec2 hotSpot = {});
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }
  virtual std::string Clipboard() const { return clipboard_; }
  // The English name of the player's language: "English", "ChineseSimplified" ...
  virtual std::string DeviceLanguage() const { return "English"; }
  // Says whether a text field wants typing, for input methods and on-screen keyboards.
  virtual void SetTextInput(bool /*wanted*/) {}

  // Posts what the player did since the last frame.
  virtual void Poll(Input&) {}
  virtual void Present(const Stage&) {}
  virtual void Preload(const Sprite&) {}
  virtual void ReleaseUnusedAssets() {}
  // Draws the stage into a PNG file. Throws if it cannot.
  virtual void SaveScreenshot(const Stage& stage, const std::filesystem::path& file);

 private:
  Resolution size_{1920, 1080};
  bool fullScreen_ = false;
  std::string clipboard_;
};

}  // namespace tavrin
