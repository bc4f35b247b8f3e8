/*
 * Scales one-shots by the listener's volume as they start, dropping their voices so later changes
 * miss them, while volumeChanged tells its listeners to follow.
 */
#include "engine/audio/audio_listener.h"

#include "engine/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"

namespace tavrin {

void AudioListener::SetVolume(float volume) {
  volume_ = volume;
  volumeChanged();
}

void AudioListener::PlayOneShot(const Sound& clip, float volume) const {
  if (!clip) return;
  Service<AudioDevice>().Play({.file = Service<Assets>().Get(clip).file, .volume = volume * volume_});
}

}  // namespace tavrin
