#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/settings/save_manager.h"

// Reports and perks are stored for each save slot, in the section of the run list.
namespace tavrin {

inline int CurrentSaveSlot() {
  return SaveManager::GetInstance()->GetInt("OSKE_ArchiveID", 0, kSaveKeySection);
}

inline std::string SaveSlotKey(int slot, std::string_view name) {
  return fmt::format("OSKE_Archive{}_{}", slot, name);
}

}  // namespace tavrin
