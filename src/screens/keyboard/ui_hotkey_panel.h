#pragma once

#include <vector>

#include "screens/keyboard/key_line.h"

namespace tavrin {

struct Hotkey;

// Not yet listening, moving between lines, or waiting for the new key.
enum class UIHotkeyStatus { None, Hotkey, Choosing };

// A line of the rebinding view: a hotkey with its key, or a command.
class UIHotkey : public KeyLine {
 public:
  UIButtonType uiButtonType = UIButtonType::Hotkey;
  // The input manager's own. Null for a command.
  Hotkey* hotkey = nullptr;
  int row = 0;
  int col = 0;

  void SetOrder(int toRow, int toCol);
  // Shows the key that is bound.
  void SetHotKey();
  // Asks for a key, blinking, and stops asking.
  void FlashOn();
  void FlashOff();

 private:
  Routine Flash();
};

// Lists the hotkeys in two columns and rebinds them, all from the keyboard.
class UIHotkeyPanel : public Component {
 public:
  static constexpr int kMaxCol = 2;

  // The hotkeys, down each column, then the lines that restore the defaults and that confirm.
  std::vector<Ref<UIHotkey>> uiHotkeys;
  UIHotkeyStatus uiStatus = UIHotkeyStatus::None;
  int selectIndex = 0;

  void Init();
  // Moves along the list, round its ends; or else to the same row of another column.
  void CursorMove(int row, int col);
  void MoveToClose() { Highlight(static_cast<int>(uiHotkeys.size()) - 1); }
  void OnChoose();
  // Binds the highlighted hotkey.
  void ChangeHotKey(KeyCode key);
  void ShowHotKeys();

 protected:
  void OnEnable() override;

 private:
  UIHotkey& AddLine(Node& body, std::string name, TextKey caption, UIButtonType type, int row, int col);
  void Highlight(int index);
  Routine SetState(UIHotkeyStatus uiState);
  void OnKeyDownEvent(KeyCode key);
  void OnAnyKeyDownEvent(KeyCode key);
  void Close();

  Ref<Text> adviceT_;
};

}  // namespace tavrin
