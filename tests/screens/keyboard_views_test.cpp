/*
 * Works the two settings screens that are steered by keys alone, one for display, sound and
 * vibration and one for the key bindings. Each test creates its view through UIScreenManager, taps
 * keys and reads back the highlight, the window or the stored values. Stored settings are read
 * when a view is created, so tests that prepare them write them first. The swap test launches a
 * second game on the same folder to show that bindings last.
 */
#include "core/settings/save_manager.h"
#include "core/text/lang.h"
#include "dev/sandbox.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "screens/keyboard/ui_environment_panel.h"
#include "screens/keyboard/ui_hotkey_panel.h"
#include "screens/ui_screen_manager.h"
#include "widgets/theme/theme.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using enum KeyCode;
using testing::ElementsAre;

// A frame passes after each key, so that the screen has dealt with one before the next arrives.
void Tap(Sandbox& game, std::initializer_list<KeyCode> keys) {
  for (const KeyCode key : keys) {
    game.Tap(key);
    game.Step();
  }
}

// The fallback of -1 lies outside the expected values, so a key that was not stored cannot pass
// for a 0.
int Stored(std::string_view key) { return SaveManager::GetInstance()->GetInt(key, -1, kSaveKeySection); }

// Gold marks a lit segment, so the count can be compared with the stored value of the line.
long LitSegments(const UIEnvironment& line) {
  return std::ranges::count(line.GetNode().GetAllActive<Image>(), theme::kGold, &Image::color);
}

UIHotkeyPanel& OpenBindings(Sandbox& game) {
  Node& view = UIScreenManager::GetInstance()->CreateSetHotKeyView();
  game.Step(2);
  return *view.Get<UIHotkeyPanel>();
}

std::vector<std::string> ShownKeys(const UIHotkeyPanel& panel) {
  std::vector<std::string> keys;
  for (const UIHotkey* line : panel.uiHotkeys) {
    // The lines for the defaults and the confirmation have no hotkey and are left out, which
    // leaves seven keys.
    if (line->hotkey) keys.push_back(line->valueT->GetText());
  }
  return keys;
}

TEST(KeyboardSettings, ChangesAndStoresEachValueWithinItsLimits) {
  Sandbox game;
  auto& panel = *UIScreenManager::GetInstance()->CreateSetEnvironmentView().Get<UIEnvironmentPanel>();
  EXPECT_EQ(UIManager::GetInstance()->uiState, UIState::OutControl);
  // The highlight starts on the first line and W keeps it there. D then moves from full screen to
  // the first window size.
  Tap(game, {W, D});
  EXPECT_EQ(Service<Window>().Size(), (Resolution{1280, 720}));
  EXPECT_FALSE(Service<Window>().IsFullScreen());
  // The second A finds the value already at 0, its lower end, which is full screen at the largest
  // supported size.
  Tap(game, {A, A});
  EXPECT_EQ(Stored("OSKE_Resolution"), 0);
  EXPECT_EQ(Service<Window>().Size(), Service<Window>().SupportedResolutions().back());
  EXPECT_TRUE(Service<Window>().IsFullScreen());

  // Down the lines in turn: music, sound, vibration. The two D at the end show that vibration
  // stops at 1.
  Tap(game, {S, D, Return, S, A, S, D, D});
  EXPECT_THAT((std::array{Stored("OSKE_Music"), Stored("OSKE_Sound"), Stored("OSKE_Vibration")}),
              ElementsAre(13, 11, 1));
  EXPECT_EQ(LitSegments(*panel.uiEnvironments[1]), 13);

  // Two W lead back up to the music line. Escape sends the highlight to the last line, where S and
  // D leave it, and F then confirms and closes the screen.
  Tap(game, {W, W, Escape, S, D});
  EXPECT_TRUE(panel.uiEnvironments.back()->IsCursorOn());
  Tap(game, {F});
  EXPECT_FALSE(game.FindNode("KeyboardSettings"));
  EXPECT_EQ(UIManager::GetInstance()->uiState, UIState::None);
}

// A display of 1600 × 900: the settings screen offers the same sizes on it.
class SmallDisplay : public Window {
 public:
  std::vector<Resolution> SupportedResolutions() const override { return {{1280, 720}, {1600, 900}}; }
};

TEST(KeyboardSettings, OffersTheWindowSizesThatTheSettingsOffer) {
  Sandbox game({.window = std::make_shared<SmallDisplay>()});
  auto& panel = *UIScreenManager::GetInstance()->CreateSetEnvironmentView().Get<UIEnvironmentPanel>();
  std::vector<std::string> offered;
  for (const Environment& option : panel.uiEnvironments[0]->environments) offered.push_back(option.desc);
  // 1366 × 768 is offered although the display does not list it. The larger sizes are cut off at
  // 1600 × 900, and full screen takes index 0.
  EXPECT_THAT(offered, ElementsAre(Lang::GetValue("UI48"), "1280 × 720", "1366 × 768", "1600 × 900"));

  // Three steps reach the last option, and the fourth must not go past it.
  Tap(game, {W, D, D, D, D});
  EXPECT_EQ(Service<Window>().Size(), (Resolution{1600, 900}));
}

TEST(KeyboardSettings, ClampsWhatWasStored) {
  Sandbox game;
  // Two values lie above their range and one below it. They are stored before the view exists, so
  // that it has to clamp them on opening.
  for (const auto& [key, value] :
       {std::pair{"OSKE_Resolution", 99}, {"OSKE_Music", 500}, {"OSKE_Vibration", -4}}) {
    SaveManager::GetInstance()->SetInt(key, value, kSaveKeySection);
  }
  auto& panel = *UIScreenManager::GetInstance()->CreateSetEnvironmentView().Get<UIEnvironmentPanel>();
  EXPECT_EQ(panel.uiEnvironments[0]->valueT->GetText(), "1920 × 1080") << "the largest that fits the display";
  EXPECT_EQ(panel.uiEnvironments[3]->valueT->GetText(), "On");
  // The stored 500 counts as 20, the top of the scale, so one step down stores 19.
  Tap(game, {S, A});
  EXPECT_EQ(Stored("OSKE_Music"), 19);
}

TEST(KeyBindings, TheHighlightRunsDownEachColumnAndRoundTheEnds) {
  Sandbox game;
  const UIHotkeyPanel& panel = OpenBindings(game);
  // Seven hotkeys: 0 to 3 at the left; 4 to 6, the defaults and the confirmation at the right.
  for (const auto& [key, line] : {std::pair{A, 0},
                                  {D, 4},
                                  {D, 4},
                                  {W, 3},
                                  {D, 7},
                                  {S, 8},
                                  {A, 8},
                                  {S, 0},
                                  {W, 8},
                                  {S, 0},
                                  {Backspace, 8}}) {
    Tap(game, {key});
    EXPECT_EQ(panel.selectIndex, line);
    EXPECT_TRUE(panel.uiHotkeys[line]->IsCursorOn());
  }
}

TEST(KeyBindings, ATakenKeyIsSwappedAndStaysSoUntilTheDefaultsAreRestored) {
  const auto saves = std::make_shared<MemoryFolder>();
  {
    Sandbox game({.saves = saves});
    UIHotkeyPanel& panel = OpenBindings(game);
    // Return makes the first line wait for a key. Neither the click nor the code 323 is accepted
    // as an answer, so it goes on waiting.
    Tap(game, {Return});
    game.Click(Vec2{10, 10});
    panel.ChangeHotKey(KeyCode{323});
    EXPECT_EQ(ShownKeys(panel).front(), "Press Button");
    Tap(game, {S});
    EXPECT_EQ(panel.selectIndex, 0) << "the answer is no command";
    // S belonged to the second line, which gets W in exchange, so no key is bound twice.
    EXPECT_THAT(ShownKeys(panel), ElementsAre("S", "W", "A", "D", "F", "K", "Space"));
    // W now leads down.
    Tap(game, {W, W, F, Escape});
  }
  Sandbox game({.saves = saves});
  const UIHotkeyPanel& panel = OpenBindings(game);
  EXPECT_THAT(ShownKeys(panel), ElementsAre("S", "W", "Esc", "D", "F", "K", "Space"));
  // K jumps to the last line, S now leads up to the defaults, and F restores them.
  Tap(game, {K, S, F});
  EXPECT_THAT(ShownKeys(panel), ElementsAre("W", "S", "A", "D", "F", "K", "Space"));
  // With the defaults back S leads down again, onto the confirmation, and Return closes the
  // screen.
  Tap(game, {S, Return});
  EXPECT_FALSE(game.FindNode("KeyBindings"));
}

}  // namespace
}  // namespace tavrin
