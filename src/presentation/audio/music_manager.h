#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "presentation/audio/stored_volume.h"

namespace tavrin {

enum class MusicState { None, Background, Boss };
enum class MusicPlayState { None, Playing, Pause };

// Plays the scene's music or its boss music: each track once in a shuffled cycle, a short silence between
// tracks, and never the same one twice running.
class MusicManager : public Manager<MusicManager> {
 public:
  MusicManager(std::vector<Sound> sceneMusics, std::vector<Sound> bossMusics);

  // Each starts the next track of its kind at once, and keeps to that kind from then on.
  void PlayBackgroundMusic() { PlayNext(MusicState::Background); }
  void PlayBossBackgroundMusic() { PlayNext(MusicState::Boss); }
  // Nothing for no clip.
  void PlayMusic(const Sound& clip, bool loop);

  // From 0 to 1; it is stored.
  void SetMusicVolume(float val);
  float GetMusicVolume() const { return musicVolume_; }
  // The listener's volume, which the music itself ignores.
  void SetSFXVolume(float val);
  float GetSFXVolume() const { return sfxVolume_; }

  MusicState GetMusicState() const { return musicState_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The tracks of one kind.
  struct Cycle {
    std::vector<Sound> pool;
    std::vector<Sound> played;

    // Draws any track but `last`; none if there is no other.
    Sound Draw(const Sound& last);
  };

  void PlayNext(MusicState kind);
  Routine PlayNextAfterGap();

  Ref<AudioSource> musicSource_;
  Cycle sceneMusics_;
  Cycle bossMusics_;
  Sound lastPlayedMusic_;
  float sfxVolume_ = kDefaultVolume;
  float musicVolume_ = kDefaultVolume;
  MusicState musicState_ = MusicState::None;
  MusicPlayState playState_ = MusicPlayState::None;
};

}  // namespace tavrin
