#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace tavrin {

// One line of text that the player types. A press gives it the keyboard; Return, Escape or a press
// elsewhere takes it away. It knows the arrows, Home, End, Backspace, Delete and pasting.
class InputField : public Control {
 public:
  // Raised by typing and by SetText alike.
  Signal<const std::string&> valueChanged;
  // Return was pressed.
  Signal<const std::string&> submitted;
  Signal<bool> focusChanged;
  // In characters; 0 for no limit.
  int characterLimit = 0;

  // Whether any field has the keyboard, so that hotkeys can keep still.
  static bool IsTyping();

  // The text, on a child node, that shows the value. The field makes it plain, left-aligned and able to
  // shrink, and adds the caret.
  void SetLabel(Text& label);
  // The node that is active while the field is empty.
  void SetPlaceholder(Node& placeholder);

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  bool IsFocused() const { return focused_; }
  void SetFocused(bool focused);

  void Update() override;
  void OnDisable() override;
  void OnMouseButton(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void OnKey(KeyCode key);
  // Puts `typed` in the place of the characters from `from` up to `to`.
  void Replace(std::size_t from, std::size_t to, std::string_view typed);
  void MoveCaret(std::size_t index);
  void Show();
  void ShowCaret();

  Ref<Text> label_;
  Ref<Node> placeholder_;
  Ref<Node> caretMark_;
  std::string text_;
  std::u32string characters_;
  std::size_t caret_ = 0;
  double caretMovedAt_ = 0;
  bool focused_ = false;
};

}  // namespace tavrin
