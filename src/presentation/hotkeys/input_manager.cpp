/*
 * Works on its own copy of the hotkey table, in which customKeyCode is the player's binding: Awake
 * fills it from the settings and Bind writes each change back. The table itself keeps the factory
 * keys, which serve a reset and the return of a key to a hidden hotkey.
 */
#include "presentation/hotkeys/input_manager.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"

namespace tavrin {
namespace {

std::string BindingKey(const Hotkey& hotkey) {
  return "OSKE_CustomKeyCode" + std::to_string(HotkeyDB::LoadDB().GetKeyIndexByKeyID(hotkey.ID));
}

KeyCode FactoryKey(const Hotkey& hotkey) { return HotkeyDB::LoadDB().GetKeyByID(hotkey.ID)->customKeyCode; }

void Bind(Hotkey& hotkey, KeyCode key) {
  hotkey.customKeyCode = key;
  SaveManager::GetInstance()->SetInt(BindingKey(hotkey), static_cast<int>(key), kSaveKeySection);
}

}  // namespace

void InputManager::Awake() {
  hotkeys_ = HotkeyDB::LoadDB().hotkeys;
  for (Hotkey& hotkey : hotkeys_) {
    const int factory = static_cast<int>(hotkey.customKeyCode);
    // The factory key is passed along as the value for a hotkey that has no stored binding.
    hotkey.customKeyCode =
        KeyCode{SaveManager::GetInstance()->GetInt(BindingKey(hotkey), factory, kSaveKeySection)};
  }
}

void InputManager::Update() {
  if (!enable_ || Input::Events().empty() || InputField::IsTyping()) return;
  for (const Hotkey& hotkey : hotkeys_) {
    if (hotkey.customKeyCode == KeyCode::None) continue;
    if (Input::GetKeyDown(hotkey.customKeyCode)) EventManager::KeyDown(hotkey.defaultKeyCode);
    if (Input::GetKeyUp(hotkey.customKeyCode)) EventManager::KeyUp(hotkey.defaultKeyCode);
  }
  for (int code = 1; code < kKeyCodeLimit; ++code) {
    if (Input::GetKeyDown(KeyCode{code})) EventManager::AnyKeyDown(KeyCode{code});
  }
}

std::vector<Hotkey*> InputManager::GetShowHotkeys() {
  std::vector<Hotkey*> shown;
  for (Hotkey& hotkey : hotkeys_) {
    if (hotkey.isShow) shown.push_back(&hotkey);
  }
  return shown;
}

void InputManager::ChangeHotKey(Hotkey& hotkey, KeyCode keyCode) {
  const KeyCode old = hotkey.customKeyCode;
  if (keyCode == old) return;
  const auto holder = std::ranges::find(hotkeys_, keyCode, &Hotkey::customKeyCode);
  if (holder != hotkeys_.end()) {
    // With this hotkey on A and a shown one on B, asking for B moves the other to A here, and the
    // last line then puts this one on B.
    Bind(*holder, holder->isShow ? old : KeyCode::None);
  } else {
    // Nobody held the new key, so the old one falls free, and a hidden hotkey whose factory key it
    // is takes it back.
    ReturnToHidden(old);
  }
  Bind(hotkey, keyCode);
}

void InputManager::ReturnToHidden(KeyCode freed) {
  for (Hotkey& hotkey : hotkeys_) {
    if (!hotkey.isShow && FactoryKey(hotkey) == freed) Bind(hotkey, freed);
  }
}

void InputManager::DefaultHotKeys() {
  for (Hotkey& hotkey : hotkeys_) Bind(hotkey, FactoryKey(hotkey));
}

}  // namespace tavrin
