#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/window.h"

namespace tavrin {

// The stored window mode: full screen, a window of the current size, or one of the presets.
inline constexpr std::string_view kScreenSetting = "TAVRIN_Screen";
inline constexpr int kFullScreenMode = 0;
inline constexpr int kCurrentSizeMode = 1;
inline constexpr int kFirstPresetMode = 2;

inline constexpr std::array<Resolution, 5> kWindowPresets{
    {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}}};

// The presets that a window can have on this display, smallest first.
std::vector<Resolution> WindowPresets();
// The preset that a mode stands for, if it stands for one.
std::optional<Resolution> GetScreenByIndex(int index);
// The mode that the window is in. A preset that the window has not got is shown as a window of the
// current size; `chosen`, the mode last chosen, settles which of two modes of one size it is.
int WindowModeOf(const Window& window, int chosen);

// A mode that the settings cannot have written counts as full screen.
void ApplyStoredWindowMode();

}  // namespace tavrin
