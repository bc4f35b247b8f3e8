#include "presentation/hotkeys/hotkey_db.h"

#include <algorithm>

#include "core/content/content.h"
#include "core/text/lang.h"

namespace tavrin {

const HotkeyDB& HotkeyDB::LoadDB() { return LoadTable<HotkeyDB>(); }

int HotkeyDB::GetKeyIndexByKeyID(int ID) const {
  const Hotkey* row = GetKeyByID(ID);
  return row ? static_cast<int>(row - hotkeys.data()) : 0;
}

const Hotkey* HotkeyDB::GetKeyByID(int ID) const {
  const auto found = std::ranges::find(hotkeys, ID, &Hotkey::ID);
  return found == hotkeys.end() ? nullptr : &*found;
}

std::vector<std::string> HotkeyDB::GetKeyNames() const {
  std::vector<std::string> names;
  names.reserve(hotkeys.size());
  for (const Hotkey& hotkey : hotkeys) names.push_back(Lang::GetValue(hotkey.name));
  return names;
}

}  // namespace tavrin
