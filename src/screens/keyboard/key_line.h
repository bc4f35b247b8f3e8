#pragma once

#include <string>

#include "core/text/text_key.h"
#include "engine/input/keys.h"
#include "engine/node.h"

// What the views that are worked with the keyboard share.
namespace tavrin {

class Text;

// What a line of these views is: a value, a key to rebind, or one of two commands.
enum class UIButtonType { Environment, Hotkey, Confire, Default };

// A line that the keyboard's highlight can rest on: a name, and perhaps a value to its right.
class KeyLine : public Component {
 public:
  Ref<Text> nameT;
  Ref<Text> valueT;

  // Dresses the component's own node. A line without a value has its name in the middle.
  void Build(Vec2 size, TextKey name, bool hasValue);
  void CursorOn() { ShowCursor(true); }
  void CursorOff() { ShowCursor(false); }
  bool IsCursorOn() const { return cursor_->IsActive(); }

 private:
  void ShowCursor(bool on);

  Ref<Node> cursor_;
};

// Whether a hotkey says "this one", or "leave".
bool IsChooseKey(KeyCode key);
bool IsBackKey(KeyCode key);

// An index that has moved by `step` in a ring of `count`.
int Wrapped(int index, int step, int count);

std::string KeyName(KeyCode key);

// A text with {up}, {down}, {left}, {right} and {choose} replaced by the keys that are bound now.
std::string WithBoundKeys(const TextKey& text);
// Adds that text along the bottom of a window's body.
Text& AddKeyAdvice(Node& body, const TextKey& text);

}  // namespace tavrin
