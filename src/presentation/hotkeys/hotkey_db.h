#pragma once

#include <string>
#include <vector>

#include "core/text/text_key.h"
#include "engine/input/keys.h"
#include "engine/record.h"

namespace tavrin {

// A command of the keyboard, and the key that gives it.
struct Hotkey {
  TextKey name;
  int ID = -1;
  // The key that is bound; in the table, the factory binding.
  KeyCode customKeyCode = KeyCode::A;
  // What listeners are told, whatever key is bound.
  KeyCode defaultKeyCode = KeyCode::A;
  // Listed for rebinding. A hidden hotkey gives up its key to a shown one.
  bool isShow = true;

  Hotkey Clone() const { return *this; }
};
TAVRIN_RECORD(Hotkey, name, ID, customKeyCode, defaultKeyCode, isShow)

// The table of hotkeys. Bindings are stored by row index, so rows may only ever be appended.
struct HotkeyDB {
  std::vector<Hotkey> hotkeys;

  static const HotkeyDB& LoadDB();

  // 0 for an unknown ID.
  int GetKeyIndexByKeyID(int ID) const;
  // Null for an unknown ID.
  const Hotkey* GetKeyByID(int ID) const;
  const Hotkey& GetKeyByIndex(int index) const { return hotkeys.at(index); }
  // The labels in the current language.
  std::vector<std::string> GetKeyNames() const;
};
TAVRIN_RECORD(HotkeyDB, hotkeys)

}  // namespace tavrin
