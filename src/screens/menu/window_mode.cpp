#include "screens/menu/window_mode.h"

#include "core/settings/save_manager.h"
#include "engine/engine.h"

namespace tavrin {

std::optional<Resolution> GetScreenByIndex(int index) {
  if (index < kFirstPresetMode || index - kFirstPresetMode >= std::ssize(kWindowPresets)) return std::nullopt;
  return kWindowPresets.at(index - kFirstPresetMode);
}

void ApplyStoredWindowMode() {
  const int mode = SaveManager::GetInstance()->GetInt(kScreenSetting, kFullScreenMode, kSettingsSection);
  auto& window = Service<Window>();
  const std::optional<Resolution> preset = GetScreenByIndex(mode);
  window.SetResolution(preset.value_or(window.Size()), !preset && mode != kCurrentSizeMode);
}

}  // namespace tavrin
