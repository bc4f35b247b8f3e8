/*
 * Edits one line of text as UTF-32, so that the caret index counts characters and not bytes, and
 * keeps a UTF-8 copy for callers. Typing, pasting, deleting and SetText all go through Replace,
 * which refreshes the label, moves the caret and then tells the listeners. A shared Focus record
 * names the field that has the keyboard, and Update acts on input events while that is its own.
 */
#include "engine/ui/input_field.h"

#include "engine/draw/image.h"
#include "engine/engine.h"
#include "engine/ui/rich_text.h"
#include "engine/window.h"

namespace tavrin {
namespace {

constexpr double kBlinkSeconds = 1.1;
constexpr float kCaretWidth = 2;
constexpr float kSmallestShare = 0.4f;

// Which field has the keyboard. A service.
struct Focus {
  Ref<InputField> field;
  // The key that ends the typing is not a hotkey either.
  long lostInFrame = -1;
};

bool IsControlCharacter(char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); }

}  // namespace

bool InputField::IsTyping() {
  const Focus& focus = Service<Focus>();
  return focus.field || focus.lostInFrame == Time::Frame();
}

void InputField::SetLabel(Text& label) {
  label_ = &label;
  // Typed tags must show as they are, and one unwrapped line keeps caret indices in step with what
  // CharacterX measures.
  label.style.richText = label.style.wrap = false;
  label.style.align = kLeft;
  if (label.style.minSize == 0) label.style.minSize = label.style.size * kSmallestShare;
  caretMark_ = &label.GetNode().AddChild("Caret").Pin(kLeft).Sized({kCaretWidth, label.style.size});
  caretMark_->Add<Image>(Sprite{}, label.color);
  Show();
}

void InputField::SetPlaceholder(Node& placeholder) {
  placeholder_ = &placeholder;
  Show();
}

void InputField::SetText(std::string_view text) { Replace(0, characters_.size(), text); }

// The field that had the keyboard lets go first, since its own call clears the shared record and
// the text input that this call then sets. Asking for the present state does nothing.
void InputField::SetFocused(bool focused) {
  if (focused == focused_) return;
  Focus& focus = Service<Focus>();
  if (focused && focus.field) focus.field->SetFocused(false);
  focus = {focused ? this : nullptr, Time::Frame()};
  focused_ = focused;
  Service<Window>().SetTextInput(focused);
  MoveCaret(characters_.size());
  focusChanged(focused);
}

void InputField::Update() {
  if (!IsInteractable()) SetFocused(false);
  for (const InputEvent& event : Input::Events()) {
    // Return or Escape may end the focus halfway through the list; the events after it are
    // dropped.
    if (!focused_) return;
    if (event.kind == InputEvent::Kind::Text) Replace(caret_, caret_, event.text);
    if (event.kind == InputEvent::Kind::KeyDown) OnKey(event.key);
  }
  if (focused_) ShowCaret();
}

void InputField::OnKey(KeyCode key) {
  const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
  const std::size_t after = std::min(caret_ + 1, characters_.size());
  switch (key) {
    case KeyCode::LeftArrow: return MoveCaret(before);
    case KeyCode::RightArrow: return MoveCaret(after);
    case KeyCode::Home: return MoveCaret(0);
    case KeyCode::End: return MoveCaret(characters_.size());
    case KeyCode::Backspace: return Replace(before, caret_, {});
    case KeyCode::Delete: return Replace(caret_, after, {});
    case KeyCode::Escape: return SetFocused(false);
    case KeyCode::Return:
    case KeyCode::KeypadEnter: SetFocused(false); return submitted(std::string(text_));
    case KeyCode::V:
      if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)) {
        Replace(caret_, caret_, Service<Window>().Clipboard());
      }
      return;
    default: return;
  }
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view typed) {
  std::u32string added = DecodeUtf8(typed);
  std::erase_if(added, IsControlCharacter);
  characters_.erase(from, to - from);
  // The replaced characters are gone by now, so they make room. With a limit of 5 and "abcd" in
  // place, pasting "xyz" at the end adds just "x".
  if (characterLimit > 0)
    added = added.substr(0, std::max<long>(0, characterLimit - std::ssize(characters_)));
  characters_.insert(from, added);

  const std::string before = std::exchange(text_, EncodeUtf8(characters_));
  Show();
  // The caret moves before the signal, since after a handler that sets a shorter text this index
  // could lie past the end.
  MoveCaret(from + added.size());
  // A copy, since a handler may well set the text again.
  if (text_ != before) valueChanged(std::string(text_));
}

// Restarts the blink, so the caret shows for the first 0.55 seconds after a move.
void InputField::MoveCaret(std::size_t index) {
  caret_ = index;
  caretMovedAt_ = Time::RealNow();
  ShowCaret();
}

void InputField::Show() {
  if (label_) label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty());
  ShowCaret();
}

void InputField::ShowCaret() {
  if (!label_) return;
  const bool lit = focused_ && std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
  caretMark_->alpha = lit ? 1 : 0;
  if (lit) caretMark_->position.x = label_->CharacterX(caret_);
}

void InputField::OnDisable() {
  Control::OnDisable();
  SetFocused(false);
}

void InputField::OnMouseButton(const PointerEvent& event) {
  if (event.pressed && !IsHovered()) SetFocused(false);
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!Accepts(event)) return;
  SetFocused(true);
  if (!label_) return;
  // CharacterX counts from the label's left edge, so the press is brought to the same zero.
  const float x = PointIn(label_->GetNode(), event).x - label_->GetNode().LocalRect().min.x;
  std::size_t index = 0;
  // Finds the nearer side of a character: one from 10 to 20 is passed once x is beyond 15.
  while (index < characters_.size() && x > (label_->CharacterX(index) + label_->CharacterX(index + 1)) / 2)
    ++index;
  MoveCaret(index);
}

}  // namespace tavrin
