#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset_name.h"
#include "engine/window.h"

namespace tavrin {

class Engine;
struct SpriteInfo;

struct WindowOptions {
  std::string title;
  // Shrunk, keeping its shape, if the desktop is too small for it.
  Resolution size{1920, 1080};
  bool fullScreen = false;
  std::filesystem::path icon;
  // These are read while the window opens.
  std::vector<const SpriteInfo*> firstSprites;
};

// Both windows draw from the current engine's Assets, and are handed to it with Provide<Window>.
// They throw, saying why in one line, if there is nothing to draw on.

// The window that the player sees.
std::shared_ptr<Window> OpenDesktopWindow(const WindowOptions& options);
// A window that needs no display, takes no input and draws only when asked for a screenshot.
std::shared_ptr<Window> OpenOffscreenWindow(Resolution size = {1920, 1080});

// Runs frames on the real clock, at no more than the target frame rate, until the engine quits.
void RunMainLoop(Engine& engine);

// The player's own folder for this application's files, created if need be. Throws if there is none.
std::filesystem::path PreferenceFolder(const std::string& application);

}  // namespace tavrin
