/*
 * Translates between the stored mode number, the presets that fit the display and the real state
 * of the window. Modes from kFirstPresetMode on are places in the list from WindowPresets, which
 * is worked out anew at each call.
 */
#include "screens/menu/window_mode.h"

#include <algorithm>

#include "core/settings/save_manager.h"
#include "engine/engine.h"

namespace tavrin {

std::vector<Resolution> WindowPresets() {
  const std::vector<Resolution> offered = Service<Window>().SupportedResolutions();
  std::vector<Resolution> presets;
  for (const Resolution preset : kWindowPresets) {
    // One supported size that is as large both ways is enough. The presets grow in width and
    // height together, so those that fit are always the first ones, and a mode number means the
    // same size on any display.
    const bool fits = std::ranges::any_of(offered, [preset](Resolution size) {
      return preset.width <= size.width && preset.height <= size.height;
    });
    if (fits) presets.push_back(preset);
  }
  return presets;
}

std::optional<Resolution> GetScreenByIndex(int index) {
  const std::vector<Resolution> presets = WindowPresets();
  // With two presets that fit, modes 2 and 3 are valid, and 4 gives nothing.
  if (index < kFirstPresetMode || index - kFirstPresetMode >= std::ssize(presets)) return std::nullopt;
  return presets.at(index - kFirstPresetMode);
}

int WindowModeOf(const Window& window, int chosen) {
  if (window.IsFullScreen()) return kFullScreenMode;
  // A mode that stands for no preset gives an empty optional, which equals no size, so the search
  // below decides.
  if (chosen == kCurrentSizeMode || GetScreenByIndex(chosen) == window.Size()) return chosen;
  const std::vector<Resolution> presets = WindowPresets();
  const auto preset = std::ranges::find(presets, window.Size());
  return preset == presets.end() ? kCurrentSizeMode
                                 : kFirstPresetMode + static_cast<int>(preset - presets.begin());
}

void ApplyStoredWindowMode() {
  const int mode = SaveManager::GetInstance()->GetInt(kScreenSetting, kFullScreenMode, kSettingsSection);
  auto& window = Service<Window>();
  const std::optional<Resolution> preset = GetScreenByIndex(mode);
  // Without a preset the window keeps its size, and it goes to full screen unless the mode asks
  // for the current size.
  window.SetResolution(preset.value_or(window.Size()), !preset && mode != kCurrentSizeMode);
}

}  // namespace tavrin
