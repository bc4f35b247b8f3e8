#pragma once

#include "engine/asset_name.h"
#include "engine/signal.h"

namespace tavrin {

// The player's ear. Its volume scales one-shots, and every source that does not ignore it. A service.
class AudioListener {
 public:
  float GetVolume() const { return volume_; }
  void SetVolume(float volume);

  // Plays a clip to its end, even across a scene change.
  void PlayOneShot(const Sound& clip, float volume) const;

  Signal<> volumeChanged;

 private:
  float volume_ = 1;
};

}  // namespace tavrin
