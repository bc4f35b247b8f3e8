#pragma once

#include <vector>

#include "engine/engine.h"
#include "presentation/hotkeys/hotkey_db.h"

namespace tavrin {

// The game's one reader of the keyboard. It raises KeyDown and KeyUp with a hotkey's default code, so that
// listeners never learn of a rebinding, and AnyKeyDown with the very key that was pressed.
// It keeps still while a text field has the keyboard.
class InputManager : public Manager<InputManager> {
 public:
  // The hotkeys that the player may rebind. They live as long as the manager.
  std::vector<Hotkey*> GetShowHotkeys();
  // Binds and stores a key. A shown hotkey that held it gets the old key in exchange; a hidden one goes
  // without until its factory key is free again.
  void ChangeHotKey(Hotkey& hotkey, KeyCode keyCode);
  // Binds and stores every factory key.
  void DefaultHotKeys();
  void Enable(bool enable) { enable_ = enable; }

  void Awake() override;
  void Update() override;

 private:
  void ReturnToHidden(KeyCode freed);

  std::vector<Hotkey> hotkeys_;
  bool enable_ = true;
};

}  // namespace tavrin
