#include "presentation/audio/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "presentation/audio/sound_query.h"

namespace tavrin {
namespace {

constexpr std::string_view kVolumeKey = "TAVRIN_AudioVolume";
// A blow that lands on five enemies should sound once, not five times as loud.
constexpr float kRepeatGuardSeconds = 0.05f;

}  // namespace

AudioManager::AudioManager(AudioClips clips, Sound environmentAudio)
    : clips_(std::move(clips)), environmentAudio_(std::move(environmentAudio)) {}

void AudioManager::Init() {
  if (GetInstance()) return;
  CurrentStage().Managers().AddChild("AudioManager").Add<AudioManager>(AudioDB::LoadDB().clips, Sound{});
}

void AudioManager::Awake() {
  audioSource_ = &GetNode().Add<AudioSource>(AudioSource::Options{.ignoreListenerVolume = true});
  runAudioSource_ = &GetNode().Add<AudioSource>();
  ApplyVolume();
}

void AudioManager::Start() {
  SetAudioVolume(LoadVolume(kVolumeKey));
  PlaySound(environmentAudio_, true);
}

void AudioManager::PlaySound(const Sound& clip, bool loop) {
  const SoundQuery* battle = Find<SoundQuery>();
  if (!clip || (battle && battle->IsBattleStarting())) return;

  if (loop) {
    audioSource_->Play(clip, true);
  } else if (clip != lastClip_) {
    Service<AudioListener>().PlayOneShot(clip, audioVolume_);
    lastClip_ = clip;
    StartRoutine(ClearLastClip());
  }
}

Routine AudioManager::ClearLastClip() {
  co_await Seconds(kRepeatGuardSeconds);
  lastClip_ = {};
}

void AudioManager::PlayerRunAudio(bool play) {
  if (!play) {
    runAudioSource_->Stop();
  } else if (const SoundQuery* battle = Find<SoundQuery>()) {
    runAudioSource_->Play(battle->GetHeroMoveSound(), true);
  }
}

void AudioManager::PauseRunAudio(bool pause) {
  const SoundQuery* battle = Find<SoundQuery>();
  if (!battle || !battle->IsHeroRunning()) return;
  if (pause) {
    runAudioSource_->Pause();
  } else {
    runAudioSource_->Resume();
  }
}

void AudioManager::SetAudioVolume(float val) {
  audioVolume_ = StoreVolume(kVolumeKey, val);
  ApplyVolume();
}

void AudioManager::ApplyVolume() {
  if (audioSource_) audioSource_->SetVolume(audioVolume_);
  if (runAudioSource_) runAudioSource_->SetVolume(audioVolume_);
}

void AudioManager::SetSFXVolume(float val) {
  sfxVolume_ = val;
  Service<AudioListener>().SetVolume(val);
}

}  // namespace tavrin
