#include "screens/keyboard/key_line.h"

#include <fmt/format.h>

#include "core/text/lang.h"
#include "core/text/tokens.h"
#include "presentation/hotkeys/input_manager.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

using enum KeyCode;

constexpr float kIndent = 64;

constexpr std::pair<KeyCode, std::string_view> kKeyNames[] = {{None, "—"},
                                                              {Backspace, "Backspace"},
                                                              {Tab, "Tab"},
                                                              {Return, "Return"},
                                                              {Pause, "Pause"},
                                                              {Escape, "Esc"},
                                                              {Space, "Space"},
                                                              {Delete, "Delete"},
                                                              {KeypadPeriod, "Keypad ."},
                                                              {KeypadDivide, "Keypad /"},
                                                              {KeypadMultiply, "Keypad *"},
                                                              {KeypadMinus, "Keypad -"},
                                                              {KeypadPlus, "Keypad +"},
                                                              {KeypadEnter, "Keypad Enter"},
                                                              {KeypadEquals, "Keypad ="},
                                                              {UpArrow, "Up Arrow"},
                                                              {DownArrow, "Down Arrow"},
                                                              {RightArrow, "Right Arrow"},
                                                              {LeftArrow, "Left Arrow"},
                                                              {Insert, "Insert"},
                                                              {Home, "Home"},
                                                              {End, "End"},
                                                              {PageUp, "Page Up"},
                                                              {PageDown, "Page Down"},
                                                              {CapsLock, "Caps Lock"},
                                                              {RightShift, "Right Shift"},
                                                              {LeftShift, "Left Shift"},
                                                              {RightControl, "Right Ctrl"},
                                                              {LeftControl, "Left Ctrl"},
                                                              {RightAlt, "Right Alt"},
                                                              {LeftAlt, "Left Alt"}};

constexpr std::pair<std::string_view, KeyCode> kKeyTokens[] = {
    {"{up}", W}, {"{down}", S}, {"{left}", A}, {"{right}", D}, {"{choose}", F}};

std::string BoundKeyName(std::string_view token) {
  for (const auto& [name, command] : kKeyTokens) {
    for (const Hotkey* hotkey : InputManager::GetInstance()->GetShowHotkeys()) {
      if (name == token && hotkey->defaultKeyCode == command) return KeyName(hotkey->customKeyCode);
    }
  }
  return std::string(token);
}

}  // namespace

void KeyLine::Build(Vec2 size, TextKey name, bool hasValue) {
  Node& line = GetNode().Sized(size);
  line.Add<Image>(theme::kWell);
  cursor_ = &AddPicture(line, "Cursor", theme::kPlateLit).GetNode().Fill();
  AddPicture(*cursor_, "Arrow", theme::kArrow, {34, 34}).GetNode().Pin(kLeft, {20, 0});

  const Vec2 room{size.x - 2 * kIndent, size.y - 16};
  const Vec2 box = hasValue ? room * Vec2{0.5f, 1} : room;
  nameT = &AddLabel(line, "Name", std::move(name), theme::kCaption, box);
  if (hasValue) {
    nameT->style.align = kLeft;
    nameT->GetNode().Pin(kLeft, {kIndent, 0});
    valueT = &AddText(line, "Value", {}, theme::kStrong, box);
    valueT->style.align = kRight;
    valueT->GetNode().Pin(kRight, {-kIndent / 2, 0});
  }
  CursorOff();
}

void KeyLine::ShowCursor(bool on) {
  cursor_->SetActive(on);
  nameT->color = on ? theme::kPaleGold : theme::kMuted;
  if (valueT) valueT->color = nameT->color;
}

bool IsChooseKey(KeyCode key) { return key == Return || key == F; }

bool IsBackKey(KeyCode key) { return key == Backspace || key == Escape || key == K || key == Delete; }

int Wrapped(int index, int step, int count) {
  const int moved = index + step;
  return moved < 0 ? count - 1 : moved >= count ? 0 : moved;
}

std::string KeyName(KeyCode key) {
  for (const auto& [code, name] : kKeyNames) {
    if (code == key) return std::string(name);
  }
  const auto after = [key](KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); };
  if (key >= A && key <= Z) return {static_cast<char>('A' + after(A))};
  if (key > Space && key < Delete) return {static_cast<char>(key)};
  if (key >= Keypad0 && key <= Keypad9) return fmt::format("Keypad {}", after(Keypad0));
  if (key >= F1 && key <= F12) return fmt::format("F{}", after(F1) + 1);
  return fmt::format("#{}", static_cast<int>(key));
}

std::string WithBoundKeys(const TextKey& text) { return ReplaceTokens(Lang::GetValue(text), BoundKeyName); }

Text& AddKeyAdvice(Node& body, const TextKey& text) {
  Text& advice = AddText(body, "Advice", WithBoundKeys(text), theme::kNote, {body.Size().x, 40});
  advice.GetNode().Pin(kBottom);
  return advice;
}

}  // namespace tavrin
