/*
 * Tests audio at two levels. AudioTest plays clips through AudioSource and AudioListener, either
 * with no device or with one that records the voices it is asked for, and moves time with the
 * Driver. SdlAudioTest opens the real device with SDL writing to a capture file, which it polls in
 * real time for loud samples. The environment variables have to be set before OpenAudioDevice is
 * called.
 */
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/driver.h"
#include "support/recording_audio_device.h"

namespace tavrin {
namespace {

const Sound kBell{"skill/toll"};

class AudioTest : public testing::Test {
 protected:
  // Members are initialised in this order, and each relies on the ones before: the driver and the
  // node on the engine, the source on the node.
  Engine engine;
  Driver driver{engine};
  Node& node = engine.GetStage().Managers().AddChild("Speaker");
  AudioSource& source = node.Add<AudioSource>();
  const float length = Service<Assets>().Get(kBell).seconds;
};

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthInRealTime) {
  // At scale 0 game time stands still, so a clip that ends here was measured in real time.
  Time::SetScale(0);
  source.Play(kBell);
  driver.Run(length - 0.1f);
  EXPECT_TRUE(source.IsPlaying());
  driver.Run(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.Play(kBell, true);
  driver.Run(3 * length);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, EitherPauseHoldsTheClipAndNoneOfItIsLost) {
  const auto& device = RecordingAudioDevice::ProvideTo(engine);
  source.Play(kBell);
  driver.Run(1);
  source.Pause();
  driver.SetPaused(true);
  driver.Run(length);
  driver.SetPaused(false);
  // The driver's pause has been lifted but the source's own has not, so the voice must still be
  // held.
  EXPECT_TRUE(device.played[0].paused);

  source.Resume();
  EXPECT_FALSE(device.played[0].paused);
  // With the one second played before the pause, this reaches 0.1 seconds short of the end; the
  // next 0.2 pass it. Time spent paused must not count.
  driver.Run(length - 1.1f);
  EXPECT_TRUE(source.IsPlaying());
  driver.Run(0.2f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device.played.size(), 1);
}

TEST_F(AudioTest, TheListenerScalesWhatDoesNotIgnoreIt) {
  const auto& device = RecordingAudioDevice::ProvideTo(engine);
  source.Play(kBell);
  node.Add<AudioSource>(AudioSource::Options{.ignoreListenerVolume = true}).Play(kBell);
  Service<AudioListener>().SetVolume(0.5f);
  Service<AudioListener>().PlayOneShot(kBell, 0.5f);
  // The first two voices were already playing when the volume changed, so the change has to reach
  // running voices. The one-shot multiplies both factors: 0.5 * 0.5 is 0.25.
  EXPECT_EQ(device.played[0].volume, 0.5f);
  EXPECT_EQ(device.played[1].volume, 1);
  EXPECT_EQ(device.played[2].volume, 0.25f);
}

TEST_F(AudioTest, ALoopEndsWithItsNode) {
  const auto& device = RecordingAudioDevice::ProvideTo(engine);
  source.Play(kBell, true);
  node.Destroy();
  driver.Step();
  EXPECT_TRUE(device.played[0].stopped);
}

// The real device, on SDL's driver that writes its output to a file.
class SdlAudioTest : public testing::Test {
 protected:
  SdlAudioTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  }
  // The variables belong to the whole process and would otherwise carry over into later tests.
  // Removing a capture that was not created is no error.
  ~SdlAudioTest() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(capture);
  }

  bool BecomesAudible() const { return BecomesAudibleWithin(std::chrono::seconds(20)); }
  bool BecomesAudibleWithin(std::chrono::milliseconds time) const {
    constexpr int kAudible = 1000;
    // The budget counts sleeps and not reading time: 300 ms gives 15 attempts, and less than 20 ms
    // gives none. Each attempt reads the capture from its start, because it may still be growing.
    for (auto attempt = time / std::chrono::milliseconds(20); attempt-- > 0;) {
      std::ifstream file(capture, std::ios::binary);
      // A file that is missing, or that ends in half a sample, just ends this attempt.
      for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        if (sample > kAudible) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // The process id keeps test processes that run at the same time from sharing a capture.
  const std::filesystem::path capture = testing::TempDir() + "tavrin-audio-" + std::to_string(getpid());
  const std::filesystem::path bell = Assets().Get(kBell).file;
};

TEST_F(SdlAudioTest, EffectsAndStreamsAreHeardAndABrokenFileIsNamed) {
  for (const bool stream : {false, true}) {
    const auto device = OpenAudioDevice();
    device->Play({.file = bell, .stream = stream});
    EXPECT_TRUE(BecomesAudible()) << "stream: " << stream;
    // The error must come out of Play itself, for streamed files as well as for those loaded
    // whole.
    EXPECT_THROW(device->Play({.file = "missing.ogg", .stream = stream}), AssetError);
  }
}

// A loop as long as an ambience is let go when it is stopped, and read again when it comes back.
TEST_F(SdlAudioTest, ALongLoopThatWasStoppedPlaysAgain) {
  const auto device = OpenAudioDevice();
  const std::filesystem::path ambience = Assets().Get(Sound{"ambience/menu"}).file;
  device->Stop(device->Play({.file = ambience, .loop = true}));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Emptying the capture after the pause discards what was heard before the stop, so a loud sample
  // found later means that the loop is still running.
  std::filesystem::resize_file(capture, 0);
  EXPECT_FALSE(BecomesAudibleWithin(std::chrono::milliseconds(300)));
  device->Play({.file = ambience, .loop = true});
  EXPECT_TRUE(BecomesAudible());
}

TEST_F(SdlAudioTest, WithoutADriverTheDeviceIsSilent) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  // An unknown driver must not make opening fail; playing then returns no voice.
  EXPECT_EQ(OpenAudioDevice()->Play({.file = bell}), Voice::None);
}

}  // namespace
}  // namespace tavrin
