#pragma once

#include <optional>

#include "engine/asset_name.h"
#include "engine/audio/audio_device.h"
#include "engine/component.h"

namespace tavrin {

// Plays one clip at a time. It keeps its own time on the engine's real clock, so a clip lasts as long
// without an audio device as with one. It is held while the application is paused, and stops when it is
// switched off.
class AudioSource : public Component {
 public:
  struct Options {
    // For music: the clip is decoded as it plays. Only one source at a time can do so.
    bool stream = false;
    bool ignoreListenerVolume = false;
  };

  AudioSource() = default;
  explicit AudioSource(Options options) : options_(options) {}

  // Starts a clip from its beginning, in place of whatever played.
  void Play(Sound clip, bool loop = false);
  void Pause();
  // Goes on after Pause; after Stop or the clip's end, starts the clip again.
  void Resume();
  void Stop();
  bool IsPlaying() const;

  const Sound& GetClip() const { return clip_; }
  float GetVolume() const { return volume_; }
  void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

 private:
  float AudibleVolume() const;
  void ApplyVolume();
  // Holds or releases the clip to match the two reasons for a pause.
  void ApplyPause();

  Options options_;
  Sound clip_;
  bool loop_ = false;
  float volume_ = 1;

  Voice voice_ = Voice::None;
  // In real time; infinite for a loop.
  double endsAt_ = 0;
  std::optional<double> heldSince_;
  bool paused_ = false;
  bool applicationPaused_ = false;
};

}  // namespace tavrin
