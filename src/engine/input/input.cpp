/*
 * Keeps the pointer and keyboard state that the static getters read from the shared service.
 * Posted events wait in a list of their own until BeginFrame makes them the current frame's and
 * wipes the old edges; Apply then folds an event into the state. BeginFrame has to come before the
 * frame's Apply calls, or the edges they set would be lost.
 */
#include "engine/input/input.h"

#include "engine/engine.h"

namespace tavrin {
namespace {

template <std::size_t Count, class Code>
bool IsSet(const std::bitset<Count>& bits, Code code) {
  // A negative code becomes a huge index here and fails the range test like one that is too large.
  const auto index = static_cast<std::size_t>(code);
  return index < Count && bits[index];
}

}  // namespace

Vec2 Input::MousePosition() { return Service<Input>().position_; }
bool Input::IsPointerPresent() { return Service<Input>().present_; }
bool Input::IsTouch() { return Service<Input>().touch_; }
bool Input::GetMouseButton(MouseButton button) { return IsSet(Service<Input>().buttons_.held, button); }
bool Input::GetMouseButtonDown(MouseButton button) { return IsSet(Service<Input>().buttons_.down, button); }
bool Input::GetMouseButtonUp(MouseButton button) { return IsSet(Service<Input>().buttons_.up, button); }
bool Input::GetKey(KeyCode key) { return IsSet(Service<Input>().keys_.held, key); }
bool Input::GetKeyDown(KeyCode key) { return IsSet(Service<Input>().keys_.down, key); }
bool Input::GetKeyUp(KeyCode key) { return IsSet(Service<Input>().keys_.up, key); }
const std::vector<InputEvent>& Input::Events() { return Service<Input>().events_; }

const std::vector<InputEvent>& Input::BeginFrame() {
  // Only held is carried over. A press and a release within one frame leave both down and up set,
  // with held false.
  buttons_ = {.held = buttons_.held};
  keys_ = {.held = keys_.held};
  events_.swap(posted_);
  posted_.clear();
  return events_;
}

void Input::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  if (event.kind == Move || event.kind == Press || event.kind == Release) {
    position_ = event.position;
    touch_ = event.touch;
    // A released mouse button leaves the pointer in place, while a lifted finger takes it away
    // until the next Move or Press.
    present_ = !(event.touch && event.kind == Release);
  }
  if (event.kind == Leave) present_ = false;
  if (event.kind == Press || event.kind == Release) {
    buttons_.Set(static_cast<std::size_t>(event.button), event.kind == Press);
  }
  if ((event.kind == KeyDown || event.kind == KeyUp) && event.key != KeyCode::None) {
    keys_.Set(static_cast<std::size_t>(event.key), event.kind == KeyDown);
  }
}

}  // namespace tavrin
