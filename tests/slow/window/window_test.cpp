/*
 * Plays the real program on a virtual screen by clicking at points that a windowless Sandbox found
 * beforehand. The rehearsal walks the same menus, so its clicks must come in the order the real
 * game will need. Persist then repeats an action until a condition holds, which the tests read
 * from the game's singletons.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "presentation/audio/music_manager.h"
#include "run/saves/archive_manager.h"
#include "support/real_game.h"

namespace tavrin {
namespace {

// A game without a window goes first, to learn where the controls are.
class WindowTest : public testing::Test {
 protected:
  // Clicks as well as locates, so that the next control comes into view.
  Vec2 Rehearse(std::string_view control) {
    const Vec2 point = Locate(rehearsal, control);
    rehearsal.Click(point);
    return point;
  }

  static Archive* CurrentRun() { return ArchiveManager::GetInstance()->GetCurrentArchive(); }

  // Declared before game, which is given its saves.
  Sandbox rehearsal;
  VirtualScreen screen{{1280, 720}};
  RealGame game{screen, *rehearsal.Options().saves};
};

TEST_F(WindowTest, ADragReachesASlider) {
  const Vec2 settings = Rehearse("MainMenu/Settings");
  const Vec2 knob = Locate(rehearsal, "Music/Slider");

  game.Start();
  const auto openAndDrag = [&] {
    screen.Click(settings);
    screen.Drag(knob, knob + Vec2{400, 0});
  };
  EXPECT_TRUE(game.Persist(openAndDrag, [] { return MusicManager::GetInstance()->GetMusicVolume() == 1; }));
}

TEST_F(WindowTest, ARunThatIsKilledInABattleGoesOnAndIsHeard) {
  const Vec2 newRun = Rehearse("MainMenu/SecondRoster");
  const Vec2 start = Rehearse("Setup/Start");
  const Vec2 fight = Rehearse("PathNormalMonster");
  const Vec2 endTurn = Locate(rehearsal, "EndTurn");
  // Continue is looked up in a second game on a copy of the rehearsal's saves, since the rehearsal
  // itself has gone on into the battle.
  const Vec2 resume = [this] {
    Sandbox restarted({.saves = std::make_shared<MemoryFolder>(*rehearsal.Options().saves)});
    restarted.Run(2);
    return *restarted.PointOn(restarted.Reach("MainMenu/Continue"));
  }();
  const auto playACard = [this] { screen.Drag({960, 100}, {1200, 520}); };

  game.Start();
  const auto setOut = [&] {
    screen.Click(newRun);
    screen.Click(start);
  };
  // CurrentRun serves as the condition itself: a null archive counts as false.
  ASSERT_TRUE(game.Persist(setOut, CurrentRun));
  const auto hasChosenAFight = [] {
    return CurrentRun()->sceneDB->scenes[0].levels[0].levelState == LevelState::Choosed;
  };
  ASSERT_TRUE(game.Persist([&] { screen.Click(fight); }, hasChosenAFight));
  for (int tries = 0; tries < 8; ++tries) playACard();
  game.Kill();

  // Only a run that went on into its battle can end that battle by passing every turn: lost, or won when
  // every enemy has fled.
  game.Start();
  const auto goOnAndPass = [&] {
    screen.Click(resume);
    screen.Click(endTurn);
  };
  // Relies on the order of LevelState: values above Choosed count as a fight that is over.
  const auto hasEndedTheBattle = [] {
    return !CurrentRun()->IsInProgress() ||
           CurrentRun()->sceneDB->scenes[0].levels[0].levelState > LevelState::Choosed;
  };
  ASSERT_TRUE(game.Persist(goOnAndPass, hasEndedTheBattle));
  game.Kill();

  std::ifstream sound(game.SoundFile(), std::ios::binary);
  int peak = 0;
  for (std::int16_t sample = 0; sound.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    // abs works on an int here, so a sample of -32768 gives 32768 without overflow.
    peak = std::max(peak, std::abs(sample));
  }
  fmt::print("The battle's sound peaks at {:.1f} dBFS.\n", 20 * std::log10(peak / 32768.0));
  // 3000 is about -20.8 dBFS; 32767 is full scale, where the sound would be clipped.
  EXPECT_GT(peak, 3000);
  EXPECT_LT(peak, 32767);
}

}  // namespace
}  // namespace tavrin
