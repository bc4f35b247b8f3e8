#include "engine/audio/sdl_audio_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/math.h"

namespace tavrin {
namespace {

// The rate that sounds are baked at. Mixing at it spares a clip's first play the resampling.
constexpr int kSampleRate = 32000;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 24;
// Eight seconds, decoded.
constexpr Uint32 kLongLoopBytes = 8 * kSampleRate * kStereo * sizeof(Sint16);

int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

int MixerRepeats(bool loop) { return loop ? -1 : 0; }

template <class T>
T* Require(T* loaded, const std::filesystem::path& file) {
  if (!loaded) throw AssetError(fmt::format("cannot read {}: {}", file.string(), Mix_GetError()));
  return loaded;
}

// Keeps every effect that it has played decoded, and streams one piece of music. A long loop, such as a
// scene's ambience, comes back only with its scene, so it is let go once it is stopped. It takes over a mixer
// that is already open.
class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice() { Mix_AllocateChannels(kChannelCount); }
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  ~SdlAudioDevice() override {
    stream_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const Request& request) override {
    return request.stream ? PlayStream(request) : PlayChunk(request);
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsStream(voice)) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
  }

  void SetPaused(Voice voice, bool paused) override {
    if (IsStream(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  }

  void Stop(Voice voice) override {
    if (IsStream(voice)) Mix_HaltMusic();
    if (const auto channel = ChannelOf(voice)) {
      Mix_HaltChannel(*channel);
      if (std::exchange(looping_[*channel], false)) ReleaseIfLong(files_[*channel]);
    }
  }

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  Voice PlayStream(const Request& request) {
    stream_.reset(Require(Mix_LoadMUS(request.file.c_str()), request.file));
    Mix_VolumeMusic(MixerVolume(request.volume));
    Mix_PlayMusic(stream_.get(), MixerRepeats(request.loop));
    return streamVoice_ = NewVoice();
  }

  // The channel is picked here so that its volume is right before the first sample is mixed.
  Voice PlayChunk(const Request& request) {
    auto& chunk = chunks_[request.file];
    if (!chunk) chunk.reset(Require(Mix_LoadWAV(request.file.c_str()), request.file));
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (Mix_Playing(channel)) continue;
      Mix_Volume(channel, MixerVolume(request.volume));
      Mix_PlayChannel(channel, chunk.get(), MixerRepeats(request.loop));
      files_[channel] = request.file;
      looping_[channel] = request.loop;
      return channelVoices_[channel] = NewVoice();
    }
    return Voice::None;
  }

  // Unless another channel plays it too.
  void ReleaseIfLong(const std::filesystem::path& file) {
    const auto chunk = chunks_.find(file);
    if (chunk == chunks_.end() || chunk->second->alen < kLongLoopBytes) return;
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (files_[channel] == file && Mix_Playing(channel)) return;
    }
    chunks_.erase(chunk);
  }

  Voice NewVoice() { return Voice{++voiceCount_}; }

  bool IsStream(Voice voice) const { return voice != Voice::None && voice == streamVoice_; }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channelVoices_, voice);
    if (voice == Voice::None || found == channelVoices_.end()) return std::nullopt;
    return static_cast<int>(found - channelVoices_.begin());
  }

  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> chunks_;
  std::unique_ptr<Mix_Music, Free> stream_;
  std::array<Voice, kChannelCount> channelVoices_{};
  // What each channel played last.
  std::array<std::filesystem::path, kChannelCount> files_{};
  std::array<bool, kChannelCount> looping_{};
  Voice streamVoice_ = Voice::None;
  unsigned voiceCount_ = 0;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0) {
    return std::make_shared<SdlAudioDevice>();
  }
  LogWarning("playing without sound: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_shared<AudioDevice>();
}

}  // namespace tavrin
