/*
 * Plays a clip through the audio device while reckoning its end on the real clock, so IsPlaying
 * need not ask the device. Play sets the end time, and ApplyPause shifts it by however long the
 * clip was held.
 */
#include "engine/audio/audio_source.h"

#include <limits>
#include <utility>

#include "engine/assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/engine.h"

namespace tavrin {

void AudioSource::Play(Sound clip, bool loop) {
  Stop();
  clip_ = std::move(clip);
  loop_ = loop;
  // The clip and loop flag are already stored, so a later Resume can start them.
  if (!clip_ || !IsActiveAndEnabled()) return;

  const SoundInfo& info = Service<Assets>().Get(clip_);
  voice_ = Service<AudioDevice>().Play({info.file, AudibleVolume(), loop, options_.stream});
  endsAt_ = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + info.seconds;
  ApplyPause();
}

void AudioSource::Pause() {
  paused_ = true;
  ApplyPause();
}

void AudioSource::Resume() {
  paused_ = false;
  ApplyPause();
  // Still held here means the application is paused, and its return will release the clip.
  if (!heldSince_ && !IsPlaying()) Play(clip_, loop_);
}

void AudioSource::Stop() {
  if (voice_ != Voice::None) Service<AudioDevice>().Stop(std::exchange(voice_, Voice::None));
  endsAt_ = 0;
  heldSince_.reset();
  paused_ = false;
}

bool AudioSource::IsPlaying() const { return !heldSince_ && Time::RealNow() < endsAt_; }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  ApplyVolume();
}

void AudioSource::OnEnable() { Listen(Service<AudioListener>().volumeChanged, &AudioSource::ApplyVolume); }

void AudioSource::OnApplicationPause(bool paused) {
  applicationPaused_ = paused;
  ApplyPause();
}

float AudioSource::AudibleVolume() const {
  return options_.ignoreListenerVolume ? volume_ : volume_ * Service<AudioListener>().GetVolume();
}

void AudioSource::ApplyVolume() { Service<AudioDevice>().SetVolume(voice_, AudibleVolume()); }

void AudioSource::ApplyPause() {
  const bool hold = paused_ || applicationPaused_;
  // IsPlaying is false once held, so a second reason to pause leaves the first hold time alone.
  if (hold && IsPlaying()) {
    heldSince_ = Time::RealNow();
    Service<AudioDevice>().SetPaused(voice_, true);
  } else if (!hold && heldSince_) {
    // A clip due to end at 10 and held from 4 to 7 now ends at 13.
    endsAt_ += Time::RealNow() - *std::exchange(heldSince_, std::nullopt);
    Service<AudioDevice>().SetPaused(voice_, false);
  }
}

}  // namespace tavrin
