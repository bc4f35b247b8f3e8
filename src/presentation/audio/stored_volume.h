#pragma once

#include <cmath>
#include <string_view>

#include "core/settings/save_manager.h"
#include "engine/math.h"

namespace tavrin {

inline constexpr float kDefaultVolume = 0.5f;

inline float LoadVolume(std::string_view key) {
  return SaveManager::GetInstance()->GetFloat(key, kDefaultVolume, kSettingsSection);
}

// Stores a volume within 0 to 1, whatever a damaged settings file said, and answers what was stored.
inline float StoreVolume(std::string_view key, float volume) {
  const float sane = std::isnan(volume) ? kDefaultVolume : Clamp01(volume);
  SaveManager::GetInstance()->SetFloat(key, sane, kSettingsSection);
  return sane;
}

}  // namespace tavrin
