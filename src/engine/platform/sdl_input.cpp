/*
 * Turns one SDL event into at most one input event of the game. The event's type decides the
 * branch; keys and buttons are mapped by helpers, and positions are scaled from the window to the
 * canvas. Nothing is kept between calls, so the caller passes both sizes each time.
 */
#include "engine/platform/sdl_input.h"

namespace tavrin {
namespace {

using Kind = InputEvent::Kind;

// clang-format off
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_PAUSE, KeyCode::Pause},             {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_KP_0, KeyCode::Keypad0},            {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},  {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},              {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},        {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_HOME, KeyCode::Home},               {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},           {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_RSHIFT, KeyCode::RightShift},       {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},      {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},           {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_INSERT, KeyCode::Insert},           {SDLK_AC_BACK, KeyCode::Escape},
};
// clang-format on

KeyCode ToKeyCode(SDL_Keycode key) {
  const auto after = [](KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
  };
  // SDL numbers the keys up to Delete by their ASCII codes. This range and the two below need
  // KeyCode to run in the same order: SDLK_F3 lies two past SDLK_F1 and gives F1 plus 2. Keypad 0
  // is in the table because SDL numbers it after keypad 9.
  if (key <= SDLK_DELETE) return after(KeyCode::None, key);
  if (key >= SDLK_F1 && key <= SDLK_F12) return after(KeyCode::F1, key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return after(KeyCode::Keypad1, key - SDLK_KP_1);
  const auto named = std::ranges::find(kNamedKeys, key, &std::pair<SDL_Keycode, KeyCode>::first);
  // An unlisted key still makes an event, with None as its key.
  return named == std::end(kNamedKeys) ? KeyCode::None : named->second;
}

std::optional<MouseButton> ToMouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 windowSize, Vec2 canvasSize) {
  // Half a pixel is added to aim at the pixel's centre, and y is turned over because SDL counts
  // down from the top. With a window of 800 by 600 and a canvas of 1600 by 1200, pixel 0, 0 lands
  // on 1, 1199.
  const auto onCanvas = [&](int x, int y) {
    return canvasSize * Vec2{(x + 0.5f) / windowSize.x, 1 - (y + 0.5f) / windowSize.y};
  };
  // SDL itself reports the first finger as a mouse.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{.kind = Kind::Move,
                        .position = onCanvas(event.motion.x, event.motion.y),
                        .touch = event.motion.which == SDL_TOUCH_MOUSEID};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::optional<MouseButton> button = ToMouseButton(event.button.button);
      // Side buttons are dropped here, press and release alike.
      if (!button) return std::nullopt;
      return InputEvent{.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                        .position = onCanvas(event.button.x, event.button.y),
                        .button = *button,
                        .touch = event.button.which == SDL_TOUCH_MOUSEID};
    }
    case SDL_MOUSEWHEEL: return InputEvent{.kind = Kind::Wheel, .wheel = event.wheel.preciseY};
    case SDL_KEYDOWN: return InputEvent{.kind = Kind::KeyDown, .key = ToKeyCode(event.key.keysym.sym)};
    case SDL_KEYUP: return InputEvent{.kind = Kind::KeyUp, .key = ToKeyCode(event.key.keysym.sym)};
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    // Finger events end here too, so a touch is not counted again beside its mouse event.
    default: return std::nullopt;
  }
}

}  // namespace tavrin
