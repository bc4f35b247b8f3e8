#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/input/keys.h"
#include "engine/math.h"

namespace tavrin {

// A finger counts as the left button.
enum class MouseButton { Left, Right, Middle };

// One thing that the player, or the system on his behalf, did.
struct InputEvent {
  enum class Kind { Move, Leave, Press, Release, Wheel, KeyDown, KeyUp, Text, Pause, Resume, Quit };

  Kind kind = Kind::Move;
  // In canvas units; for Move, Press and Release.
  Vec2 position;
  MouseButton button = MouseButton::Left;
  // A finger hovers over nothing once it is lifted.
  bool touch = false;
  // Notches; positive is away from the player.
  float wheel = 0;
  KeyCode key = KeyCode::None;
  std::string text;
};

// The state of the pointer and the keyboard. "Down" and "up" hold for the one frame in which it
// happened. A service.
class Input {
 public:
  // In canvas units. It stays where it was when the pointer leaves.
  static Vec2 MousePosition();
  static bool IsPointerPresent();
  // Whether the pointer was last worked with a finger.
  static bool IsTouch();
  static bool GetMouseButton(MouseButton button);
  static bool GetMouseButtonDown(MouseButton button);
  static bool GetMouseButtonUp(MouseButton button);

  // A code that names no key is never held.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // This frame's events in order, key repeats and typed text among them.
  static const std::vector<InputEvent>& Events();

  // Queues an event for the next frame.
  void Post(InputEvent event) { posted_.push_back(std::move(event)); }

 private:
  friend class Engine;

  template <std::size_t Count>
  struct Switches {
    std::bitset<Count> held, down, up;

    void Set(std::size_t index, bool pressed) {
      if (index >= Count || held[index] == pressed) return;
      held[index] = pressed;
      (pressed ? down : up)[index] = true;
    }
  };

  const std::vector<InputEvent>& BeginFrame();
  void Apply(const InputEvent& event);

  std::vector<InputEvent> posted_;
  std::vector<InputEvent> events_;
  Vec2 position_;
  bool present_ = false;
  bool touch_ = false;
  Switches<3> buttons_;
  Switches<kKeyCodeLimit> keys_;
};

}  // namespace tavrin
