/*
 * Plays the settings screen and the help pages by simulated pointer input and compares what a row
 * shows with what is stored and with what the game then does. A test builds a Sandbox, opens the
 * screen by a click, acts through the small helpers at the top, and reads the result back from the
 * singletons and from the nodes on screen. Values that a test plants in the store must be written
 * before the screen is opened, because opening it reads and repairs them. Sandboxes that are given
 * the same save folder stand for one game before and after a restart.
 */
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "core/text/lang.h"
#include "dev/novice.h"
#include "engine/draw/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/music_manager.h"
#include "run/saves/archive_manager.h"
#include "screens/help/ui_help.h"
#include "screens/settings/option_list.h"
#include "screens/settings/ui_option.h"
#include "screens/settings/ui_option_cell.h"
#include "screens/ui_screen_manager.h"
#include "support/screen_reading.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

constexpr int kWarden = 86;

bool IsTicked(Sandbox& game, std::string_view row) { return game.Reach(row).GetInChildren<Toggle>()->IsOn(); }

// A key that was never stored reads as -1, so an expected 0 cannot be met by a missing entry.
int Stored(std::string_view key) { return SaveManager::GetInstance()->GetInt(key, -1, kSettingsSection); }

// Picks an entry by its index from 0. The settings must be open and the list closed, since the
// first click is what opens it. Choosing has to close the list again and take CloseLists away with
// it.
void Choose(Sandbox& game, std::string_view list, int entry) {
  game.Click(fmt::format("Options/{}/Choose", list));
  game.Click(fmt::format("{}List/Entry{}", list, entry));
  EXPECT_FALSE(game.FindNode(fmt::format("{}List", list)));
  EXPECT_FALSE(game.FindNode("CloseLists"));
}

// Clicks at a fraction of the slider's width and at half its height: 0.2 lands a fifth of the way
// along. The value comes from a point on screen, so callers compare it with a tolerance.
void Slide(Sandbox& game, std::string_view slider, float value) {
  game.Click(game.Reach(slider).GlobalRect().At({value, 0.5f}));
}

TEST(Settings, EachTakesEffectAtOnceAndSurvivesARestart) {
  // Runs unchanged on the first game and on the restarted one, so a setting that works but is not
  // saved, or is saved but not applied on loading, fails in one of the two. The settings must be
  // open, because rows are read as well as managers.
  const auto expectChanged = [](Sandbox& game) {
    const Preferences& chosen = *ArchiveManager::GetInstance();
    EXPECT_NEAR(MusicManager::GetInstance()->GetMusicVolume(), 0.2f, 0.01f);
    EXPECT_NEAR(AudioManager::GetInstance()->GetAudioVolume(), 0.9f, 0.01f);
    EXPECT_NEAR(game.Reach("Sound/Slider").Get<Slider>()->Value(), 0.9f, 0.01f);
    EXPECT_TRUE(chosen.GetMoveSpeedUp() && IsTicked(game, "FastWalk"));
    EXPECT_TRUE(chosen.GetCardSpeedUp() && IsTicked(game, "FastCards"));
    EXPECT_FALSE(chosen.GetCameraShake() || IsTicked(game, "Shake"));
    EXPECT_TRUE(IsTicked(game, "SavePower"));
    EXPECT_EQ(game.GetEngine().targetFrameRate, 45);
    EXPECT_EQ(Service<Window>().Size(), (Resolution{1280, 720}));
    EXPECT_FALSE(Service<Window>().IsFullScreen());
    EXPECT_EQ(Reads(game, "Screen/Choose"), "1280 × 720");
    EXPECT_EQ(Reads(game, "Language/Choose"), "简体中文");
    EXPECT_EQ(Reads(game, "Options/Music"), "音乐");
    // The main menu lies beneath the settings and was built before the language changed, so its
    // texts have to be renewed too.
    EXPECT_EQ(Reads(game, "MainMenu/Settings"), "设置");
  };
  const auto saves = std::make_shared<MemoryFolder>();
  {
    Sandbox game({.saves = saves});
    // Declared ahead of the connection whose handler writes into it, so it is destroyed after that
    // connection.
    std::vector<bool> announced;
    const Connection heard =
        EventManager::OnCardSpeedSelectedEvent().Connect([&](bool fast) { announced.push_back(fast); });
    game.Click("MainMenu/Settings");
    Slide(game, "Music/Slider", 0.2f);
    Slide(game, "Sound/Slider", 0.9f);
    // Two controls are clicked on the row and two on the tick itself. Either way one click must
    // count once: if both the row and its tick answered it, the setting would flip twice and end
    // where it began.
    for (const char* control : {"FastWalk", "FastCards/Tick", "Shake/Tick", "SavePower"}) game.Click(control);
    // Entries 0 and 1 are full screen and window, so entry 2 is the first size, 1280 × 720.
    Choose(game, "Screen", 2);
    Choose(game, "Language", 1);
    expectChanged(game);
    // One click gives one announcement; redrawing the rows for the new language must not add
    // another.
    EXPECT_THAT(announced, testing::ElementsAre(true));
  }
  // The first game was destroyed at the end of the block above, so what this one knows of the
  // choices comes from the shared folder.
  Sandbox restarted({.saves = saves});
  restarted.Click("MainMenu/Settings");
  expectChanged(restarted);
  restarted.Click("SavePower");
  EXPECT_EQ(restarted.GetEngine().targetFrameRate, 60);
}

TEST(Settings, TheWindowListRepairsItsIndexAndFollowsTheLanguage) {
  // One index below the list and one beyond it. Both are stored back as 0, which is full screen.
  for (const int broken : {-3, 99}) {
    Sandbox game;
    SaveManager::GetInstance()->SetInt("TAVRIN_Screen", broken, kSettingsSection);
    game.Click("MainMenu/Settings");
    EXPECT_EQ(Stored("TAVRIN_Screen"), 0);
    EXPECT_EQ(Reads(game, "Screen/Choose"), "Full screen");
    // Fills the list a second time. Its six entries, 0 to 5, must be replaced and not appended to.
    UIScreenManager::GetInstance()->uiOption->SetWindowDrop();
    game.Click("Options/Screen/Choose");
    EXPECT_TRUE(game.FindNode("ScreenList/Entry5"));
    EXPECT_FALSE(game.FindNode("ScreenList/Entry6")) << "a second listing adds no entries";
    game.Click("CloseLists");

    Choose(game, "Screen", 1);
    EXPECT_FALSE(Service<Window>().IsFullScreen());
    EXPECT_EQ(Stored("TAVRIN_Screen_Full"), 0);
    Choose(game, "Language", 1);
    // The choice is still index 1; its caption alone is looked up again in the new language.
    EXPECT_EQ(Reads(game, "Screen/Choose"), "窗口");
    Choose(game, "Screen", 0);
    EXPECT_TRUE(Service<Window>().IsFullScreen());
    EXPECT_EQ(Stored("TAVRIN_Screen_Full"), 1);
  }
}

// A display of 1600 × 900, on which a window may keep its size when asked for another.
class SmallDisplay : public Window {
 public:
  // While true, a request changes the full-screen flag but passes the present size on in place of
  // the one asked for.
  bool keepsItsSize = false;

  std::vector<Resolution> SupportedResolutions() const override { return {{1280, 720}, {1600, 900}}; }
  void SetResolution(Resolution size, bool fullScreen) override {
    Window::SetResolution(keepsItsSize ? Size() : size, fullScreen);
  }
};

TEST(Settings, TheWindowListOffersWhatFitsTheDisplayAndShowsWhatTheWindowHas) {
  const auto display = std::make_shared<SmallDisplay>();
  // Matches none of the sizes in the list, so the row can only call it a window.
  display->SetResolution({1500, 850}, false);
  Sandbox game({.window = display});
  game.Click("MainMenu/Settings");
  game.Click("Options/Screen/Choose");
  std::vector<std::string> offered;
  // Entries are numbered without gaps, so the first missing number ends the list.
  for (int entry = 0; game.FindNode(fmt::format("ScreenList/Entry{}", entry)); ++entry) {
    offered.push_back(Reads(game, fmt::format("ScreenList/Entry{}", entry)));
  }
  // 1366 × 768 is offered although the display does not report it, since it fits within 1600 ×
  // 900.
  EXPECT_THAT(offered, ElementsAre(Lang::GetValue("UI48"), Lang::GetValue("UI47"), "1280 × 720", "1366 × 768",
                                   "1600 × 900"));
  game.Click("CloseLists");

  display->keepsItsSize = true;
  // Entry 2 asks for 1280 × 720 and the window stays at 1500 × 850. The row and the store must
  // follow the window and not the request: index 1, width 1500.
  Choose(game, "Screen", 2);
  EXPECT_EQ(display->Size(), (Resolution{1500, 850}));
  EXPECT_EQ(Reads(game, "Screen/Choose"), Lang::GetValue("UI47"));
  EXPECT_EQ(Stored("TAVRIN_Screen"), 1);
  EXPECT_EQ(Stored("TAVRIN_Screen_Width"), 1500);

  display->keepsItsSize = false;
  Choose(game, "Screen", 4);
  EXPECT_EQ(Reads(game, "Screen/Choose"), "1600 × 900");
  // Changes the window directly, past the list. The step gives the open screen a frame in which to
  // notice.
  display->SetResolution({1280, 720}, true);
  game.Step();
  EXPECT_EQ(Reads(game, "Screen/Choose"), Lang::GetValue("UI48")) << "the window filled the screen by itself";
  EXPECT_EQ(Stored("TAVRIN_Screen"), 0);
}

TEST(Settings, AListThatGetsShorterKeepsOnlyItsNewEntries) {
  Sandbox game;
  Node& row = CurrentStage().Canvas().AddChild("Row");
  OptionList& list = OptionList::AddTo(row, CurrentStage().Canvas(), "TestList");
  list.SetEntries({"a", "b", "c"});
  list.ShowChoice(2);
  // The choice was index 2, which a list of one entry no longer has, so it falls back to 0 and the
  // caption becomes "x".
  list.SetEntries({"x"});
  list.SetOpen(true);
  game.Step();
  EXPECT_TRUE(game.FindNode("TestList/Entry0"));
  EXPECT_FALSE(game.FindNode("TestList/Entry1"));
  EXPECT_FALSE(game.FindNode("TestList/Entry2"));
  EXPECT_EQ(Reads(game, "Row/Choose"), "x");
  EXPECT_TRUE(list.Entry(0).GetNode().FindChild("Mark")->IsActive());
  // Less than two entries high: the box has shrunk along with its contents.
  EXPECT_LT(game.Reach("TestList").size.y, 2 * list.Entry(0).GetNode().size.y);

  list.SetEntries({"y", "z"});
  EXPECT_EQ(Reads(game, "TestList/Entry1"), "z");
  EXPECT_EQ(Reads(game, "Row/Choose"), "y");
}

TEST(Settings, TheFrameRateListAgreesWithTheTick) {
  Sandbox game;
  // 77 is not a rate on the list, so the row shows 60 instead.
  SaveManager::GetInstance()->SetInt("TAVRIN_FrameRate", 77, kSettingsSection);
  game.Click("MainMenu/Settings");
  EXPECT_FALSE(game.FindNode("Options/FrameRate"));
  UIScreenManager::GetInstance()->uiOption->SetFrameRateDrop();
  EXPECT_EQ(Reads(game, "FrameRate/Choose"), "60");

  // The tick and the list are two views of one rate. Entry 0 counts as saving power and sets the
  // tick; entry 2 is 120 and clears it.
  Choose(game, "FrameRate", 0);
  EXPECT_TRUE(IsTicked(game, "SavePower"));
  Choose(game, "FrameRate", 2);
  EXPECT_EQ(game.GetEngine().targetFrameRate, 120);
  EXPECT_EQ(Stored("TAVRIN_FrameRate"), 120);
  EXPECT_FALSE(IsTicked(game, "SavePower"));
}

TEST(Settings, ARowStaysLitWhileItsSliderIsHeld) {
  Sandbox game;
  game.Click("MainMenu/Settings");
  const UIOptionCell& row = *game.Reach("Options/Music").Get<UIOptionCell>();
  game.MoveTo(game.Reach("Music/Slider").GlobalRect().At({0.1f, 0.5f}));
  EXPECT_EQ(row.GetState(), OptionUIState::MouseEnter);
  game.Press();
  // Takes the pointer off the row with the button still down. The row may go dark only on release,
  // or it would flicker during a drag.
  game.Glide({20, 20});
  EXPECT_EQ(row.GetState(), OptionUIState::MouseDownExit);
  game.Release();
  EXPECT_EQ(row.GetState(), OptionUIState::None);
}

TEST(Settings, InAChapterTheyStopTimeAndLeadBackToTheMenu) {
  Sandbox game;
  Novice novice(game);
  novice.SetOut(kWarden);
  novice.PlayUntil("a fight", BattleHands::IsPlayersMove);
  game.Click("InfoBar/Settings");
  EXPECT_FALSE(game.FindNode("Options/Language"));
  game.Click("Options/Help");
  game.Click("HelpPages/Close");
  // Closing the help must not restart time while the settings beneath it are open.
  EXPECT_EQ(Time::Scale(), 0);
  game.Click("Options/Return");
  EXPECT_EQ(Time::Scale(), 1);

  // The deck stops time as well. Closing the settings ends one pause of two, so the scale has to
  // stay 0.
  game.Click("DeckButton");
  game.Click("InfoBar/Settings");
  game.Click("Options/Return");
  EXPECT_EQ(Time::Scale(), 0) << "the deck is still open";

  game.Click("InfoBar/Settings");
  // Leaves the chapter with the deck and the settings both open; neither pause may follow the
  // player into the menu.
  game.Click("Options/ToMenu");
  game.Reach("MainMenu/Continue", 30);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(Help, ShowsOnePageAtATimeWithItsPictureAndNoTextRunningIntoTheNext) {
  for (const char* language : {"en", "zh-CN"}) {
    Sandbox game({.language = language});
    UIScreenManager::GetInstance()->CreateHelp();
    for (int page = 0; game.FindNode(fmt::format("HelpPages/Tab{}", page)); ++page) {
      // Page 0 is open from the start, so its tab needs no click.
      if (page > 0) game.Click(fmt::format("HelpPages/Tab{}", page));
      EXPECT_FALSE(game.FindNode(fmt::format("Page{}", page - 1)));
      const Node& sheet = game.Reach(fmt::format("HelpPages/Page{}", page));
      EXPECT_TRUE(sheet.FindChild("Mount")->FindChild("Picture")->Get<Image>()->sprite);
      // Upward is positive, so each Legend must have its top no higher than the bottom of the one
      // before, within half a unit. If one ends at 300, the next may start at 300.5 but not at
      // 302.
      float above = sheet.GlobalRect().max.y;
      for (const Node& row : sheet.Children()) {
        if (row.name != "Legend") continue;
        EXPECT_LE(row.GlobalRect().max.y, above + 0.5f) << language << " page " << page;
        above = row.GlobalRect().min.y;
      }
    }
  }
}

TEST(Help, AListFitsItsBackgroundOrElseScrolls) {
  Sandbox game;
  // The same three texts get a size of 500 by 100 twice. With a background the panel holds the
  // last text and has nothing to scroll; without one the last text lies outside and the view
  // scrolls.
  for (const bool hasBackground : {true, false}) {
    UIHelp& help =
        UIHelp::AddTo(UIManager::GetInstance()->screenLayer,
                      {"HelpLifeCards", "HelpLifeDamage", "HelpLifeRefill"}, {500, 100}, hasBackground);
    help.Init();
    const ScrollView& view = *help.GetNode().GetInChildren<ScrollView>();
    const auto rectOf = [&help](int text) { return help.helpInfos.at(text)->GetNode().GlobalRect(); };
    EXPECT_NEAR(rectOf(0).max.y, view.GetNode().GlobalRect().max.y, 0.01f);
    EXPECT_NEAR(rectOf(0).min.y - rectOf(1).max.y, 10, 0.01f);
    EXPECT_EQ(view.MaxOffset() > 0, !hasBackground);
    EXPECT_EQ(help.GetNode().GlobalRect().Contains(rectOf(2).min), hasBackground);
    help.Close();
    EXPECT_FALSE(game.FindNode("HelpTexts"));
  }
}

}  // namespace
}  // namespace tavrin
