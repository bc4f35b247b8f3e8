/*
 * Answers lookups in the hotkey table through the shared row helpers. The row index found for an
 * ID also names that hotkey's stored binding.
 */
#include "presentation/hotkeys/hotkey_db.h"

#include "core/content/content.h"
#include "core/model/rows.h"

namespace tavrin {

const HotkeyDB& HotkeyDB::LoadDB() { return LoadTable<HotkeyDB>(); }

int HotkeyDB::GetKeyIndexByKeyID(int ID) const { return IndexOfRow(hotkeys, ID); }

const Hotkey* HotkeyDB::GetKeyByID(int ID) const { return FindRow(hotkeys, ID); }

std::vector<std::string> HotkeyDB::GetKeyNames() const { return NamesOf(hotkeys, &Hotkey::name); }

}  // namespace tavrin
