/*
 * Drives the music manager through simulated time and checks which tracks start, when and how
 * loud. The driver advances the clock, and the recording device keeps each started sound with its
 * time, name and volume. Silences are not observed directly but worked out from start times and
 * track lengths.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets.h"
#include "engine/driver.h"
#include "presentation/audio/music_manager.h"
#include "support/recording_audio_device.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

// Short sounds stand in for tracks.
const Sound kA{"skill/fire"}, kB{"skill/poison"}, kC{"skill/water"}, kBoss{"skill/toll"};

float LengthOf(const Sound& track) { return Service<Assets>().Get(track).seconds; }

class MusicTest : public testing::Test {
 protected:
  MusicManager& AddMusic(std::vector<Sound> tracks, std::vector<Sound> bossTracks = {}) {
    auto& music = engine.GetStage().Managers().Add<MusicManager>(std::move(tracks), std::move(bossTracks));
    driver.Step();
    return music;
  }

  bool WaitForTracks(std::size_t count) {
    return driver.WaitUntil([&] { return device.played.size() >= count; }, 300);
  }

  // Gives the time from the end of one track to the start of the next, so the index must be at
  // least 1. Starts 10 s apart with a 6 s track give 4.
  double SilenceBefore(std::size_t index) const {
    const auto& previous = device.played[index - 1];
    return device.played[index].startedAt - previous.startedAt - LengthOf({previous.name});
  }

  Engine engine;
  Driver driver{engine};
  RecordingAudioDevice& device = RecordingAudioDevice::ProvideTo(engine);
};

TEST_F(MusicTest, EveryTrackPlaysOnceACycleAndNeverTwiceRunning) {
  AddMusic({kA, kB, kC}).PlayBackgroundMusic();
  ASSERT_TRUE(WaitForTracks(45));
  const auto names = device.Names();
  for (auto cycle = names.begin(); cycle != names.end(); cycle += 3)
    EXPECT_EQ(std::set(cycle, cycle + 3).size(), 3);
  for (std::size_t i = 1; i < names.size(); ++i) {
    EXPECT_NE(names[i], names[i - 1]);
    EXPECT_NEAR(SilenceBefore(i), 4, 0.06);
  }
}

TEST_F(MusicTest, ALoneTrackPlaysEverySecondTurn) {
  AddMusic({kA}).PlayBackgroundMusic();
  ASSERT_TRUE(WaitForTracks(6));
  // Two gaps of 4 s, with the skipped turn between them.
  for (std::size_t i = 1; i < 6; ++i) EXPECT_NEAR(SilenceBefore(i), 8, 0.1);
}

TEST_F(MusicTest, BossMusicStartsAtOnceAndIsNotCutByAGapThatWasRunning) {
  MusicManager& music = AddMusic({kA}, {kBoss});
  music.PlayBackgroundMusic();
  // Stops 3 s into the 4 s gap, so a gap left running would fire 1 s into the boss track.
  driver.Run(LengthOf(kA) + 3);
  music.PlayBossBackgroundMusic();
  EXPECT_THAT(device.Names(), ElementsAre(kA.name, kBoss.name));
  ASSERT_TRUE(WaitForTracks(3));
  EXPECT_EQ(device.played[2].name, kBoss.name);
  EXPECT_NEAR(SilenceBefore(2), 8, 0.1);
}

TEST_F(MusicTest, APausedApplicationIsNotTakenForTheEndOfATrack) {
  AddMusic({kA, kB}).PlayBackgroundMusic();
  driver.SetPaused(true);
  driver.Run(20);
  driver.SetPaused(false);
  ASSERT_TRUE(WaitForTracks(2));
  // The recorded times run on through the pause, so the silence is its 20 s and the usual 4.
  EXPECT_NEAR(SilenceBefore(1), 24, 0.1);
}

TEST_F(MusicTest, TheStoredVolumeIsClampedAndPlayedAtHalf) {
  const std::pair<float, float> cases[] = {
      {0.8f, 0.8f}, {7, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0.5f}};
  for (const auto& [stored, expected] : cases) {
    SaveManager::GetInstance()->SetFloat("TAVRIN_MusicVolume", stored, "Settings");
    AddMusic({kA}).PlayBackgroundMusic();
    EXPECT_EQ(device.played.back().volume, expected / 2);
    // The default of -5 would come back if nothing were stored, so a match shows that the clamped
    // value was written back: 7 is stored as 1 and played at 0.5.
    EXPECT_EQ(SaveManager::GetInstance()->GetFloat("TAVRIN_MusicVolume", -5, "Settings"), expected);
  }
}

}  // namespace
}  // namespace tavrin
