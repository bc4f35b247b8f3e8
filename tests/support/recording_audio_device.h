/*
 * Stands in for the audio output: each play request is appended to a list, and the voice handed
 * back is that entry's position, through which later volume, pause and stop calls mark the same
 * entry.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/engine.h"

namespace tavrin {

// A device that notes what it is told to play.
class RecordingAudioDevice : public AudioDevice {
 public:
  struct Played : Request {
    // The sound's name, such as "ui/click".
    std::string name;
    double startedAt = 0;
    bool paused = false;
    bool stopped = false;
  };

  static RecordingAudioDevice& ProvideTo(Engine& engine) {
    const auto device = std::make_shared<RecordingAudioDevice>();
    // The returned reference stays valid only while the engine holds its share.
    engine.Provide<AudioDevice>(device);
    return *device;
  }

  // Only grows here, even after a stop; erasing entries would make earlier voices point at the
  // wrong sound.
  std::vector<Played> played;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    names.reserve(played.size());
    for (const Played& sound : played) names.push_back(sound.name);
    return names;
  }

  Voice Play(const Request& request) override {
    // A file "sounds/ui/click.ogg" is named "ui/click".
    played.push_back({request, request.file.parent_path().filename() / request.file.stem(), Time::RealNow()});
    // Taken after the append, so the first sound gets 1.
    return Voice{static_cast<unsigned>(played.size())};
  }
  void SetVolume(Voice voice, float volume) override { Of(voice).volume = volume; }
  void SetPaused(Voice voice, bool paused) override { Of(voice).paused = paused; }
  void Stop(Voice voice) override { Of(voice).stopped = true; }

 private:
  Played& Of(Voice voice) {
    // Voice 1 is entry 0; a number beyond the list throws.
    return voice == Voice::None ? nobody_ : played.at(static_cast<unsigned>(voice) - 1);
  }

  Played nobody_;
};

}  // namespace tavrin
