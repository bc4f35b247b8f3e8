/*
 * Checks how raw keys become hotkey events, and how rebinding is stored and survives a change of
 * scene. Listeners write what they hear into one string, which Tap returns and empties. A hotkey
 * reports its default code whatever key it is bound to, so listeners need not know the binding;
 * the "any" event carries the raw key.
 */
#include <gtest/gtest.h>

#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "engine/driver.h"
#include "engine/ui/input_field.h"
#include "presentation/hotkeys/input_manager.h"
#include "presentation/presentation.h"
#include "support/inline_content.h"

namespace tavrin {
namespace {

// W and S are shown, Escape is hidden. The IDs differ from the indexes that bindings are stored by.
constexpr const char* kHotkeys = R"([
  {"ID": 7, "customKeyCode": 119, "defaultKeyCode": 119},
  {"ID": 0, "customKeyCode": 115, "defaultKeyCode": 115},
  {"ID": 1, "customKeyCode": 27, "defaultKeyCode": 27, "isShow": false}
])";

class HotkeyTest : public testing::Test {
 protected:
  HotkeyTest() {
    ProvideContent(engine, {{"tables/HotkeyDB.json", kHotkeys}}, {AddPresentationContent});
    EventManager::OnKeyDownEvent().Add([this](KeyCode key) { Note("down", key); });
    EventManager::OnKeyUpEvent().Add([this](KeyCode key) { Note("up", key); });
    EventManager::OnAnyKeyDownEvent().Add([this](KeyCode key) { Note("any", key); });
    // Loading this scene again makes a new InputManager, which has to find its bindings in the
    // save.
    engine.DefineScene("Main", {[](Stage& stage) { stage.Managers().Add<InputManager>(); }});
    Reload();
  }

  void Note(std::string_view event, KeyCode key) {
    heard += fmt::format("{}{} ", event, static_cast<int>(key));
  }
  void Reload() { engine.LoadSceneNow("Main"); }

  // The index counts shown hotkeys, so 0 is W, 1 is S, and Escape cannot be reached.
  static void Rebind(int shownIndex, KeyCode key) {
    InputManager& input = *InputManager::GetInstance();
    input.ChangeHotKey(*input.GetShowHotkeys().at(shownIndex), key);
  }

  // Reads the bindings by table index, not by ID; -1 stands for one that was never stored.
  static std::vector<int> Stored() {
    const auto at = [](const char* key) { return SaveManager::GetInstance()->GetInt(key, -1, "SaveKey"); };
    return {at("OSKE_CustomKeyCode0"), at("OSKE_CustomKeyCode1"), at("OSKE_CustomKeyCode2")};
  }

  std::string Tap(KeyCode key) {
    driver.Tap(key);
    return std::exchange(heard, {});
  }

  Engine engine;
  Driver driver{engine};
  std::string heard;
};

TEST_F(HotkeyTest, AReboundHotkeyReportsItsDefaultCodeInEveryLaterScene) {
  EXPECT_EQ(Tap(KeyCode::W), "down119 any119 up119 ");
  Rebind(0, KeyCode::UpArrow);
  Reload();
  // The up arrow, code 273, now acts as hotkey 119. W is bound to nothing and gives just the raw
  // event.
  EXPECT_EQ(Tap(KeyCode::UpArrow), "down119 any273 up119 ");
  EXPECT_EQ(Tap(KeyCode::W), "any119 ");

  InputManager::GetInstance()->DefaultHotKeys();
  EXPECT_EQ(Stored(), (std::vector{119, 115, 27}));
  InputManager::GetInstance()->Enable(false);
  EXPECT_EQ(Tap(KeyCode::W), "");
}

TEST_F(HotkeyTest, ShownHotkeysSwapAndAHiddenOneLendsItsKey) {
  Rebind(0, KeyCode::W);
  // Binding a hotkey to the key it already has stores nothing.
  EXPECT_EQ(Stored(), (std::vector{-1, -1, -1}));
  Rebind(0, KeyCode::S);
  // S was in use, so the two shown hotkeys trade keys.
  EXPECT_EQ(Stored(), (std::vector{115, 119, -1}));
  Rebind(0, KeyCode::Escape);
  // The hidden hotkey gets 0, meaning no key, instead of the 115 that a swap would give it.
  EXPECT_EQ(Stored(), (std::vector{27, 119, 0}));
  EXPECT_EQ(Tap(KeyCode::Escape), "down119 any27 up119 ");
  Rebind(0, KeyCode::Q);
  // Once the first hotkey moves on to Q, Escape goes back to its hidden owner.
  EXPECT_EQ(Stored(), (std::vector{113, 119, 27}));
}

TEST_F(HotkeyTest, TypingIntoAFieldGivesNoCommands) {
  auto& field = engine.GetStage().Canvas().AddChild("Name").Add<InputField>();
  field.SetFocused(true);
  EXPECT_EQ(Tap(KeyCode::W), "");
  field.SetFocused(false);
  EXPECT_EQ(Tap(KeyCode::W), "down119 any119 up119 ");
}

TEST_F(HotkeyTest, AStoredCodeThatNamesNoKeyNeverFires) {
  // The third code would land on W again if it were wrapped at the limit instead of refused.
  for (const int code : {0, -3, 119 + kKeyCodeLimit, 1 << 30}) {
    SaveManager::GetInstance()->SetInt("OSKE_CustomKeyCode0", code, "SaveKey");
    Reload();
    EXPECT_EQ(Tap(KeyCode::W), "any119 ") << code;
    // Such a code does not raise even the "any" event.
    EXPECT_EQ(Tap(KeyCode{code}), "") << code;
  }
}

}  // namespace
}  // namespace tavrin
