#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// The player's choices that outlive a run, and the tutorial hints that he has seen.
// Each is read from the settings when asked for, except the camera shake.
class Preferences {
 public:
  Preferences();

  // The levels last chosen, and the highest that are open.
  int GetDeathLevel() const;
  void SetDeathLevel(int deathLevel);
  int GetMaxDeathLevel() const;
  void SetMaxDeathLevel(int maxDeathLevel);
  int GetHardLevel() const;
  void SetHardLevel(int hardLevel);
  int GetMaxHardLevel() const;
  void SetMaxHardLevel(int maxHardLevel);

  bool GetCameraShake() const { return cameraShake_; }
  void SetCameraShake(bool open);
  bool GetMoveSpeedUp() const;
  void SetMoveSpeedUp(bool speedUp);
  bool GetCardSpeedUp() const;
  void SetCardSpeedUp(bool speedUp);

  // The player's name on the leaderboard; empty until he has registered one.
  std::string GetGameName() const;
  void SetGameName(const std::string& gameName);

  // Whether the hint with this text key has been shown.
  bool LoadHintState(std::string_view key) const;
  void SaveHintState(std::string_view key, bool state);

 private:
  bool cameraShake_;
};

// Copies the preferences of older versions into the settings, or stores their defaults.
// A setting that is already there is never overwritten.
void MigratePreferences();

}  // namespace tavrin
