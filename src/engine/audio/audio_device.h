#pragma once

#include <filesystem>

namespace tavrin {

// One sounding of a clip. A voice that has ended may still be named; nothing happens.
enum class Voice : unsigned { None };

// Where sound goes out. A service. The game only ever tells it things, so it runs alike whether or not
// anybody hears.
//
// This base class is the device of a machine without one.
class AudioDevice {
 public:
  struct Request {
    std::filesystem::path file;
    float volume = 1;
    bool loop = false;
    // Decoded as it plays instead of being kept in memory. It replaces the previous stream.
    bool stream = false;
  };

  virtual ~AudioDevice() = default;

  // Voice::None when no voice is free. Throws AssetError if the file cannot be read.
  virtual Voice Play(const Request&) { return Voice::None; }
  virtual void SetVolume(Voice, float /*volume*/) {}
  virtual void SetPaused(Voice, bool /*paused*/) {}
  virtual void Stop(Voice) {}
};

}  // namespace tavrin
