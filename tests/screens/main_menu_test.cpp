/*
 * Drives the main menu through a Sandbox and checks which entries are on show, where they stand
 * and what they open. Most tests first bring about a state, by starting, leaving or ending a run,
 * and then return to the menu, whose live buttons Column reads. Settings and archives are written
 * before the screen that reads them is built. Other tests cover the window mode at launch, a menu
 * at rest and the list of save slots.
 */
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "dev/menu_hands.h"
#include "engine/draw/painter.h"
#include "engine/ui/text.h"
#include "run/map/scene_db.h"
#include "run/saves/archive_manager.h"
#include "screens/menu/ui_load.h"
#include "screens/menu/ui_main_panel.h"
#include "screens/menu/window_mode.h"
#include "screens/setup/ui_game_choose.h"
#include "screens/ui_screen_manager.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

// The buttons on show, from the top. Fails the test if they leave a gap.
std::vector<std::string> Column() {
  std::vector<std::string> names;
  // The first active button must stand at 197 and the next at 197 - kOffset. Inactive buttons are
  // skipped before y moves, so a hidden entry may not keep a place in the column.
  float y = 197;
  for (const UIButton* button : UIScreenManager::GetInstance()->uiMainPanel->buttons) {
    if (!button->GetNode().IsActive()) continue;
    names.push_back(button->GetNode().name);
    EXPECT_EQ(button->GetNode().position.y, y) << names.back();
    y -= UIMainPanel::kOffset;
  }
  return names;
}

// Goes through three states: no run, a run in progress and a run that is over. Continue belongs to
// the second alone, History to the third.
TEST(MainMenu, OffersContinueAndHistoryOnlyWhenThereIsSomethingBehindThem) {
  Sandbox game;
  EXPECT_THAT(Column(),
              ElementsAre("NewGame", "SecondRoster", "Challenge", "Achievements", "Compendium", "Settings"));

  StartFirstRun(game);
  ReturnToMenu(game);
  EXPECT_THAT(Column(), ElementsAre("Continue", "NewGame", "SecondRoster", "Challenge", "Achievements",
                                    "Compendium", "Settings"));

  game.Click("MainMenu/Continue");
  AwaitScene(game, SceneDB::LoadDB().scenes.front().sceneName);
  EventManager::GameOver();
  ReturnToMenu(game);
  EXPECT_THAT(Column(), ElementsAre("NewGame", "SecondRoster", "Challenge", "History", "Achievements",
                                    "Compendium", "Settings"));
}

TEST(MainMenu, EveryEntryOpensItsScreen) {
  for (const char* language : {"en", "zh-CN"}) {
    SCOPED_TRACE(language);
    Sandbox game({.language = language});
    // History is on show only once a run has ended, so one is started and ended first.
    StartFirstRun(game);
    EventManager::GameOver();
    ReturnToMenu(game);
    const struct {
      const char *entry, *screen, *title, *close;
    } entries[] = {
        {"History", "RunHistory", "RunHistory/Window/Ribbon/Title", "RunHistory/Close"},
        {"Achievements", "AchievementList", "AchievementList/Window/Ribbon/Title", "AchievementList/Close"},
        {"Compendium", "Compendium/Header", "Compendium/Header/Ribbon/Title", "Compendium/Close"},
        {"Settings", "Options", "Options/Window/Ribbon/Title", "Options/Return"}};
    for (const auto& [entry, screen, title, close] : entries) {
      SCOPED_TRACE(entry);
      // Read before the click, while the menu is still up. Comparing two texts on show lets the
      // test do without translations of its own.
      const std::string caption =
          game.FindNode(std::string("MainMenu/") + entry + "/Caption")->Get<Text>()->GetText();
      game.Click(std::string("MainMenu/") + entry);
      EXPECT_TRUE(game.FindNode(screen));
      const Node* shownTitle = game.FindNode(title);
      ASSERT_TRUE(shownTitle);
      EXPECT_EQ(shownTitle->Get<Text>()->GetText(), caption) << "the screen goes by the name of its entry";
      game.Click(close);
      game.Step();
      EXPECT_FALSE(game.FindNode(screen));
    }
  }
}

TEST(MainMenu, HidesContinueWhenRunsAreListedButNoneIsCurrent) {
  Sandbox game;
  StartFirstRun(game);
  EventManager::GameOver();
  auto* archives = ArchiveManager::GetInstance();
  // Points the database at an ID that no run has, while the ended run stays in the list. It must
  // be saved before the menu is built again.
  const_cast<ArchiveDB&>(archives->GetArchiveDB()).archiveID = 99;
  archives->SaveArchive();
  ReturnToMenu(game);

  // These two check the setup: with no archives at all, Continue would be hidden for another
  // reason.
  ASSERT_TRUE(ArchiveManager::GetInstance()->HaveArchives());
  ASSERT_FALSE(ArchiveManager::GetInstance()->GetCurrentArchive());
  EXPECT_FALSE(game.FindNode("MainMenu/Continue"));
}

TEST(MainMenu, AppliesTheStoredWindowModeAndDistrustsOneOutOfRange) {
  const Resolution current = Window().Size();
  // Mode 0 is full screen and 1 a window, both at the current size. Presets count on from
  // kFirstPresetMode, so 3 gives kWindowPresets[1] and the last preset is kFirstPresetMode + count
  // - 1. A mode that is out of range or too large falls back to full screen.
  const struct {
    int mode;
    Resolution size;
    bool fullScreen;
  } cases[] = {{0, current, true},
               {1, current, false},
               {3, kWindowPresets[1], false},
               {-1, current, true},
               // The largest preset does not fit the display of a test.
               {kFirstPresetMode + std::ssize(kWindowPresets) - 1, current, true}};
  for (const auto& [mode, size, fullScreen] : cases) {
    SCOPED_TRACE(mode);
    // The mode is applied as the game starts, so it has to be stored before the launch.
    Sandbox game({.beforeLaunch = [mode] {
      SaveManager::GetInstance()->SetInt(kScreenSetting, mode, kSettingsSection);
    }});
    EXPECT_EQ(Service<Window>().Size(), size);
    EXPECT_EQ(Service<Window>().IsFullScreen(), fullScreen);
  }
}

TEST(MainMenu, AsksBeforeANewRunReplacesTheOneInProgress) {
  Sandbox game;
  StartFirstRun(game);
  ReturnToMenu(game);
  const auto* archives = ArchiveManager::GetInstance();

  game.Click("MainMenu/NewGame");
  game.Click("Abandon/Cancel");
  EXPECT_TRUE(archives->IsRunInProgress());
  EXPECT_FALSE(game.FindNode("Setup"));

  // Confirming fails the old run without a score screen and goes on to the setup of the entry that
  // was clicked, here the one for ArchiveType::Monster.
  game.Click("MainMenu/SecondRoster");
  game.Click("Abandon/Confirm");
  EXPECT_EQ(archives->GetCurrentGameOverState(), GameOverState::Fail);
  EXPECT_EQ(UIScreenManager::GetInstance()->uiGameChoose->archiveType, ArchiveType::Monster);
  EXPECT_FALSE(game.FindNode("Score"));

  game.Click("Setup/Close");
  EXPECT_FALSE(game.FindNode("MainMenu/Continue"));
  EXPECT_TRUE(game.FindNode("MainMenu/History"));
}

TEST(MainMenu, StandsAsideForTheChallengeThatReplacedARun) {
  Sandbox game;
  StartFirstRun(game);
  ReturnToMenu(game);
  game.Click("MainMenu/Challenge");
  game.Click("Abandon/Confirm");
  // No button is active while the challenge is open. Closing it brings the column back without
  // Continue, since the old run was given up.
  EXPECT_TRUE(Column().empty());

  game.Click("DailyChallenge/Close");
  EXPECT_THAT(Column(), ElementsAre("NewGame", "SecondRoster", "Challenge", "History", "Achievements",
                                    "Compendium", "Settings"));
}

// The window draws no frame that is the same as the last.
TEST(MainMenu, ComesToRest) {
  Sandbox game;
  const auto frame = [] {
    DrawList list;
    PaintStage(CurrentStage(), kLayoutSize, list);
    return list;
  };
  // Taken during the fade to prove that two frames can differ at all; otherwise the last
  // comparison could pass on lists that are always equal.
  const DrawList fadingIn = frame();
  game.Hover("MainMenu/NewGame");
  game.Run(1);
  const DrawList settled = frame();
  EXPECT_FALSE(settled == fadingIn);
  game.Run(0.7f);
  EXPECT_TRUE(frame() == settled);
}

TEST(SaveSlots, ShowWhatIsStoredAndTheCursorGoesRound) {
  Sandbox game;
  auto* saves = SaveManager::GetInstance();
  // Slot 0 has ID 4 and no stored name, so it is called by ID + 1 = 5, and 3725.9 seconds make
  // 1h2m. Slot 1 has no stored ID and falls to 0, which finds "Hale" and 59 seconds, cut down to
  // 0m.
  saves->SetInt("OSKE_Archive_Count", 2, kSaveKeySection);
  saves->SetInt("OSKE_Archive0_ID", 4, kSaveKeySection);
  saves->SetFloat("OSKE_Archive4_Time", 3725.9f, kSaveKeySection);
  saves->SetString("OSKE_Archive0_Name", "Hale", kSaveKeySection);
  saves->SetFloat("OSKE_Archive0_Time", 59, kSaveKeySection);
  auto& list = UIManager::GetInstance()->Open<UILoad>("Slots", true);
  list.SetUIPanel();

  ASSERT_EQ(list.uiArchives.size(), 2);
  EXPECT_EQ(list.uiArchives[0]->nameT->GetText(), "第5个人");
  EXPECT_EQ(list.uiArchives[0]->timeT->GetText(), "1h2m");
  EXPECT_EQ(list.uiArchives[1]->nameT->GetText(), "Hale");
  EXPECT_EQ(list.uiArchives[1]->timeT->GetText(), "0m");

  // A step back from the first slot comes round to the last.
  list.CursorChange(-1);
  EXPECT_FALSE(list.uiArchives[0]->cursor->IsActive());
  EXPECT_TRUE(list.uiArchives[1]->cursor->IsActive());
  game.Click("Slots/Choose");
  EXPECT_FALSE(game.FindNode("Slots"));
}

}  // namespace
}  // namespace tavrin
