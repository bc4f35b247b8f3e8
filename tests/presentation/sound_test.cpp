/*
 * Plays effects, ambience and footsteps through the audio manager and checks what reaches a
 * recording device. The fixture supplies a small clip table and a scene whose managers include a
 * fake battle, which answers what the audio side asks about the fight and the hero. Loading the
 * scene starts its ambience, so that sound heads each list of names.
 */
#include <gmock/gmock.h>

#include "engine/driver.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/sound_query.h"
#include "presentation/presentation.h"
#include "support/inline_content.h"
#include "support/recording_audio_device.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

constexpr const char* kAudioTable = R"({
  "clips": {"drawCardAudio": "card/draw", "mouseDownAudio": "ui/click"},
  "soundscapes": [{"scene": "Hall", "environmentAudio": "ambience/menu"},
                  {"scene": "Marsh", "environmentAudio": "ambience/chapter_2"}]
})";

struct FakeBattle : Component, SoundQuery {
  bool starting = false;
  bool running = false;

  bool IsBattleStarting() const override { return starting; }
  Sound GetHeroMoveSound() const override { return {"steps/boots"}; }
  bool IsHeroRunning() const override { return running; }
};

class SoundTest : public testing::Test {
 protected:
  SoundTest() {
    ProvideContent(engine, {{"tables/AudioDB.json", kAudioTable}}, {AddPresentationContent});
    engine.DefineScene("Marsh", {[](Stage& stage) {
                         AddPresentationManagers(stage.Managers());
                         stage.Managers().Add<FakeBattle>();
                       }});
    LoadScene();
  }

  // The manager and the battle belong to the loaded scene, so both pointers are fetched again
  // after each load.
  void LoadScene() {
    engine.LoadSceneNow("Marsh");
    driver.Step();
    audio = AudioManager::GetInstance();
    battle = Find<FakeBattle>();
  }

  Engine engine;
  Driver driver{engine};
  RecordingAudioDevice& device = RecordingAudioDevice::ProvideTo(engine);
  AudioManager* audio = nullptr;
  FakeBattle* battle = nullptr;
};

TEST_F(SoundTest, AnImmediateRepeatIsDroppedUntilGameTimePasses) {
  audio->DrawCardAudio();
  audio->DrawCardAudio();
  audio->MouseDownAudio();
  // Frames go by while game time stands still, so the second click still counts as an immediate
  // repeat. The first one did sound right after the card, as a different clip is not held back.
  Time::SetScale(0);
  driver.Run(1);
  audio->MouseDownAudio();
  EXPECT_THAT(device.Names(), ElementsAre("ambience/chapter_2", "card/draw", "ui/click"));

  Time::SetScale(1);
  driver.Run(0.1f);
  audio->MouseDownAudio();
  EXPECT_EQ(device.played.size(), 4);
}

TEST_F(SoundTest, NothingSoundsWhileABattleIsSetUp) {
  // Set after loading, so the ambience has already started and stays the one sound.
  battle->starting = true;
  audio->DrawCardAudio();
  audio->PlaySound({"ambience/menu"}, true);
  EXPECT_THAT(device.Names(), ElementsAre("ambience/chapter_2"));
}

TEST_F(SoundTest, TheVolumeOutlivesTheSceneAndOnlyTheLoopIgnoresTheListener) {
  audio->SetAudioVolume(3);
  // 3 is cut to 1, and the loop that is already playing takes the new volume.
  EXPECT_EQ(device.played[0].volume, 1);
  LoadScene();
  audio->DrawCardAudio();
  audio->PlayerRunAudio(true);
  ASSERT_THAT(device.Names(),
              ElementsAre("ambience/chapter_2", "ambience/chapter_2", "card/draw", "steps/boots"));
  EXPECT_TRUE(device.played[0].stopped);
  EXPECT_EQ(device.played[1].volume, 1);
  EXPECT_EQ(device.played[2].volume, 0.5f);
  EXPECT_EQ(device.played[3].volume, 0.5f);
}

TEST_F(SoundTest, FootstepsPauseAndResumeOnlyWhileTheHeroRuns) {
  battle->running = true;
  audio->PlayerRunAudio(true);
  audio->PauseRunAudio(true);
  EXPECT_TRUE(device.played.back().paused);
  audio->PauseRunAudio(false);
  EXPECT_FALSE(device.played.back().paused);

  battle->running = false;
  audio->PlayerRunAudio(false);
  // Lifting the pause must not bring back steps that have stopped, so no third sound appears.
  audio->PauseRunAudio(false);
  EXPECT_THAT(device.Names(), ElementsAre("ambience/chapter_2", "steps/boots"));
  EXPECT_TRUE(device.played.back().stopped);
}

}  // namespace
}  // namespace tavrin
