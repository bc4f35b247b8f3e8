/*
 * Keeps the player's settings in the settings section of the save store. Getters read the store at
 * each call and setters write straight through, so no separate save step is needed here; only the
 * camera shake is also held in a member. Flags are stored as integers, and a value above 0 counts
 * as on. The migration at the end fills the same section from older keys kept beside the run list.
 */
#include "run/saves/preferences.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/settings/save_manager.h"
#include "engine/engine.h"
#include "engine/window.h"

namespace tavrin {
namespace {

// These strings are the names under which existing saves hold the values; changing one would make
// its setting fall back to the default.
constexpr std::string_view kDeathLevel = "TAVRIN_DeathLevel";
constexpr std::string_view kMaxDeathLevel = "TAVRIN_MaxDeathLevel";
constexpr std::string_view kHardLevel = "TAVRIN_HardLevel";
constexpr std::string_view kMaxHardLevel = "TAVRIN_MaxHardLevel";
constexpr std::string_view kCameraShake = "TAVRIN_CameraShake";
constexpr std::string_view kMoveSpeedUp = "TAVRIN_MoveSpeedUp";
constexpr std::string_view kCardSpeedUp = "TAVRIN_CardSpeedUp";
constexpr std::string_view kGameName = "TAVRIN_GameName";

constexpr float kDefaultVolume = 0.5f;

SaveManager& Saves() { return *SaveManager::GetInstance(); }
int Get(std::string_view key, int defaultValue) {
  return Saves().GetInt(key, defaultValue, kSettingsSection);
}
void Set(std::string_view key, int value) { Saves().SetInt(key, value, kSettingsSection); }
bool IsSet(std::string_view key) { return Saves().IsKeyExists(key, kSettingsSection); }

// The key "Shop" gives "TAVRIN_HintShop_State".
std::string HintKey(std::string_view key) { return fmt::format("TAVRIN_Hint{}_State", key); }

// A value already under the new key is kept. Otherwise the old value is copied, or the default if
// there is none, so the new key is set in either case and a second run changes nothing.
void MigrateInt(std::string_view oldKey, std::string_view key, int defaultValue) {
  if (!IsSet(key)) Set(key, Saves().GetInt(oldKey, defaultValue, kSaveKeySection));
}

void MigrateVolume(std::string_view oldKey, std::string_view key) {
  if (IsSet(key)) return;
  Saves().SetFloat(key, Saves().GetFloat(oldKey, kDefaultVolume, kSaveKeySection), kSettingsSection);
}

}  // namespace

// Reads the store during construction, so SaveManager must be usable before a Preferences is
// built.
Preferences::Preferences() : cameraShake_(Get(kCameraShake, 1) > 0) {}

// The floor is applied on reading, as the setter stores what it is given: a stored 0 or -2 reads
// as 1. GetHardLevel does the same, while the two maximum getters return the stored number
// unchanged.
int Preferences::GetDeathLevel() const { return std::max(Get(kDeathLevel, 1), 1); }
void Preferences::SetDeathLevel(int deathLevel) { Set(kDeathLevel, deathLevel); }
int Preferences::GetMaxDeathLevel() const { return Get(kMaxDeathLevel, 1); }
void Preferences::SetMaxDeathLevel(int maxDeathLevel) { Set(kMaxDeathLevel, maxDeathLevel); }
int Preferences::GetHardLevel() const { return std::max(Get(kHardLevel, 1), 1); }
void Preferences::SetHardLevel(int hardLevel) { Set(kHardLevel, hardLevel); }
int Preferences::GetMaxHardLevel() const { return Get(kMaxHardLevel, 1); }
void Preferences::SetMaxHardLevel(int maxHardLevel) { Set(kMaxHardLevel, maxHardLevel); }

void Preferences::SetCameraShake(bool open) {
  // The member and the store must change together, since the store is read for this setting only
  // at construction.
  cameraShake_ = open;
  Set(kCameraShake, open);
}

bool Preferences::GetMoveSpeedUp() const { return Get(kMoveSpeedUp, 0) > 0; }
void Preferences::SetMoveSpeedUp(bool speedUp) { Set(kMoveSpeedUp, speedUp); }
bool Preferences::GetCardSpeedUp() const { return Get(kCardSpeedUp, 0) > 0; }
void Preferences::SetCardSpeedUp(bool speedUp) { Set(kCardSpeedUp, speedUp); }

std::string Preferences::GetGameName() const { return Saves().GetString(kGameName, "", kSettingsSection); }

void Preferences::SetGameName(const std::string& gameName) {
  Saves().SetString(kGameName, gameName, kSettingsSection);
}

// A hint that was never saved reads as false.
bool Preferences::LoadHintState(std::string_view key) const { return Get(HintKey(key), 0) != 0; }
void Preferences::SaveHintState(std::string_view key, bool state) { Set(HintKey(key), state); }

void MigratePreferences() {
  // The current window size stands in for a width or height that was never saved.
  const Resolution screen = Service<Window>().Size();
  MigrateVolume("OSKE_AudioVolume", "TAVRIN_AudioVolume");
  MigrateVolume("OSKE_MusicVolume", "TAVRIN_MusicVolume");
  MigrateInt("UVIM_Screen", "TAVRIN_Screen", 0);
  MigrateInt("UVIM_Screen_Width", "TAVRIN_Screen_Width", screen.width);
  MigrateInt("UVIM_Screen_Height", "TAVRIN_Screen_Height", screen.height);
  MigrateInt("UVIM_Screen_Full", "TAVRIN_Screen_Full", 1);

  // A first start leaves this flag to the match with the device's language, which it would switch off.
  constexpr std::string_view kOldLanguageChanged = "UVIM_LanguageChanged";
  // The check has to come first, because MigrateInt would write the default of 1 when the old key
  // is missing.
  if (Saves().IsKeyExists(kOldLanguageChanged, kSaveKeySection)) {
    MigrateInt(kOldLanguageChanged, "TAVRIN_LanguageChanged", 1);
  }
}

}  // namespace tavrin
