#include "presentation/audio/music_manager.h"

#include <algorithm>

#include "core/random/list_extension.h"
#include "engine/audio/audio_listener.h"

namespace tavrin {
namespace {

constexpr std::string_view kVolumeKey = "TAVRIN_MusicVolume";
// Music stays beneath the effects even at its loudest.
constexpr float kMusicGain = 0.5f;
constexpr float kGapSeconds = 4;
constexpr char kGapRoutine[] = "Gap";

void EraseFirst(std::vector<Sound>& tracks, const Sound& track) {
  if (const auto found = std::ranges::find(tracks, track); found != tracks.end()) tracks.erase(found);
}

}  // namespace

MusicManager::MusicManager(std::vector<Sound> sceneMusics, std::vector<Sound> bossMusics)
    : sceneMusics_{std::move(sceneMusics)}, bossMusics_{std::move(bossMusics)} {}

void MusicManager::Awake() {
  musicSource_ =
      &GetNode().Add<AudioSource>(AudioSource::Options{.stream = true, .ignoreListenerVolume = true});
  musicSource_->SetVolume(musicVolume_ * kMusicGain);
  SetSFXVolume(sfxVolume_);
}

void MusicManager::Start() { SetMusicVolume(LoadVolume(kVolumeKey)); }

void MusicManager::Update() {
  if (playState_ != MusicPlayState::Playing || musicSource_->IsPlaying()) return;
  playState_ = MusicPlayState::None;
  StartRoutine(kGapRoutine, PlayNextAfterGap());
}

void MusicManager::OnApplicationPause(bool paused) {
  if (playState_ == MusicPlayState::None) return;
  playState_ = paused ? MusicPlayState::Pause : MusicPlayState::Playing;
}

void MusicManager::PlayMusic(const Sound& clip, bool loop) {
  if (clip) musicSource_->Play(clip, loop);
}

void MusicManager::SetMusicVolume(float val) {
  musicVolume_ = StoreVolume(kVolumeKey, val);
  if (musicSource_) musicSource_->SetVolume(musicVolume_ * kMusicGain);
}

void MusicManager::SetSFXVolume(float val) {
  sfxVolume_ = val;
  Service<AudioListener>().SetVolume(val);
}

Sound MusicManager::Cycle::Draw(const Sound& last) {
  if (pool.empty()) pool.swap(played);
  std::vector<Sound> candidates = pool;
  EraseFirst(candidates, last);
  Sound track = ListExtension::GetRandom(candidates, SeedKey::None);
  if (track) {
    EraseFirst(pool, track);
    played.push_back(track);
  }
  return track;
}

void MusicManager::PlayNext(MusicState kind) {
  musicState_ = kind;
  Cycle& cycle = kind == MusicState::Boss ? bossMusics_ : sceneMusics_;
  if (cycle.pool.empty() && cycle.played.empty()) return;

  // A gap that was still running would otherwise cut this track short.
  StopRoutine(kGapRoutine);
  lastPlayedMusic_ = cycle.Draw(lastPlayedMusic_);
  PlayMusic(lastPlayedMusic_, false);
  playState_ = MusicPlayState::Playing;
}

Routine MusicManager::PlayNextAfterGap() {
  co_await Seconds(kGapSeconds);
  PlayNext(musicState_);
}

}  // namespace tavrin
