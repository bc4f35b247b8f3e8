/*
 * Dresses a line that a keyboard highlight can rest on, and turns key codes into the names a
 * player reads. Build must come first, because the cursor methods write to the nodes it makes.
 * Advice texts go through WithBoundKeys, which hands each token to BoundKeyName; that finds the
 * hotkey and names its present key with KeyName.
 */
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

// Named keys are read in the player's language; letters, digits and signs stand as they are.
constexpr std::pair<KeyCode, std::string_view> kKeyNames[] = {
    {Backspace, "KeyLabelBackspace"},
    {Tab, "KeyLabelTab"},
    {Return, "KeyLabelReturn"},
    {Pause, "KeyLabelPause"},
    {Escape, "KeyLabelEscape"},
    {Space, "KeyLabelSpace"},
    {Delete, "KeyLabelDelete"},
    {KeypadPeriod, "KeyLabelKeypadPeriod"},
    {KeypadDivide, "KeyLabelKeypadDivide"},
    {KeypadMultiply, "KeyLabelKeypadMultiply"},
    {KeypadMinus, "KeyLabelKeypadMinus"},
    {KeypadPlus, "KeyLabelKeypadPlus"},
    {KeypadEnter, "KeyLabelKeypadEnter"},
    {KeypadEquals, "KeyLabelKeypadEquals"},
    {UpArrow, "KeyLabelUpArrow"},
    {DownArrow, "KeyLabelDownArrow"},
    {RightArrow, "KeyLabelRightArrow"},
    {LeftArrow, "KeyLabelLeftArrow"},
    {Insert, "KeyLabelInsert"},
    {Home, "KeyLabelHome"},
    {End, "KeyLabelEnd"},
    {PageUp, "KeyLabelPageUp"},
    {PageDown, "KeyLabelPageDown"},
    {CapsLock, "KeyLabelCapsLock"},
    {RightShift, "KeyLabelRightShift"},
    {LeftShift, "KeyLabelLeftShift"},
    {RightControl, "KeyLabelRightControl"},
    {LeftControl, "KeyLabelLeftControl"},
    {RightAlt, "KeyLabelRightAlt"},
    {LeftAlt, "KeyLabelLeftAlt"},
};

// A token is tied to the default key of its hotkey, which stays a fixed mark when the player
// rebinds it. If the hotkey with default W is now on I, {up} still finds it through W and reads
// "I".
constexpr std::pair<std::string_view, KeyCode> kKeyTokens[] = {
    {"{up}", W}, {"{down}", S}, {"{left}", A}, {"{right}", D}, {"{choose}", F}};

std::string BoundKeyName(std::string_view token) {
  for (const auto& [name, command] : kKeyTokens) {
    for (const Hotkey* hotkey : InputManager::GetInstance()->GetShowHotkeys()) {
      if (name == token && hotkey->defaultKeyCode == command) return KeyName(hotkey->customKeyCode);
    }
  }
  // A token without a matching hotkey stays in the text as it was written.
  return std::string(token);
}

}  // namespace

void KeyLine::Build(Vec2 size, TextKey name, bool hasValue) {
  Node& line = GetNode().Sized(size);
  line.Add<Image>(theme::kWell);
  cursor_ = &AddPicture(line, "Cursor", theme::kPlateLit).GetNode().Fill();
  AddPicture(*cursor_, "Arrow", theme::kArrow, {34, 34}).GetNode().Pin(kLeft, {20, 0});

  const Vec2 room{size.x - 2 * kIndent, size.y - 16};
  // The name and the value take half the room each. A line of 900 by 84 has room for 772 by 68, so
  // each box is 386 wide.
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
  // A line built without a value has no valueT to colour.
  if (valueT) valueT->color = nameT->color;
}

bool IsChooseKey(KeyCode key) { return key == Return || key == F; }

bool IsBackKey(KeyCode key) { return key == Backspace || key == Escape || key == K || key == Delete; }

// A step past either end lands on the opposite end, and any excess is dropped. In a ring of 5,
// index 4 with step 1 gives 0, and index 0 with step -1 gives 4.
int Wrapped(int index, int step, int count) {
  const int moved = index + step;
  return moved < 0 ? count - 1 : moved >= count ? 0 : moved;
}

std::string KeyName(KeyCode key) {
  if (key == None) return "—";
  for (const auto& [code, name] : kKeyNames) {
    if (code == key) return Lang::GetValue(name);
  }
  const auto after = [key](KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); };
  // Letters are named by their distance from A, so D, three further on, gives "D". The braces make
  // a string of that one character.
  if (key >= A && key <= Z) return {static_cast<char>('A' + after(A))};
  // Both bounds are left out because Space and Delete have names in the table above. Codes between
  // them are used directly as characters.
  if (key > Space && key < Delete) return {static_cast<char>(key)};
  if (key >= Keypad0 && key <= Keypad9)
    return fmt::format("{} {}", Lang::GetValue("KeyLabelKeypad"), after(Keypad0));
  if (key >= F1 && key <= F12) return fmt::format("F{}", after(F1) + 1);
  // A key that fits no case still gets a readable mark, made from its number.
  return fmt::format("#{}", static_cast<int>(key));
}

std::string WithBoundKeys(const TextKey& text) { return ReplaceTokens(Lang::GetValue(text), BoundKeyName); }

Text& AddKeyAdvice(Node& body, const TextKey& text) {
  Text& advice = AddText(body, "Advice", WithBoundKeys(text), theme::kNote, {body.Size().x, 40});
  advice.GetNode().Pin(kBottom);
  return advice;
}

}  // namespace tavrin
