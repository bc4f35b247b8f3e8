/*
 * Loads perk levels for the current save slot, sums them and writes each rise back. LoadPerks
 * copies the table and lays the stored levels over it, and PerkLevelUp stores under the same
 * LevelKey, so the next load finds the new level.
 */
#include "run/lore/perk_manager.h"

#include "core/content/content.h"
#include "core/model/rows.h"
#include "run/lore/save_slot.h"
#include "run/menu_screens.h"
#include "run/saturate.h"

namespace tavrin {
namespace {

std::string EnableKey(int slot) { return SaveSlotKey(slot, "EnableUsePerk"); }
std::string LevelKey(int slot, int perkID) { return SaveSlotKey(slot, fmt::format("Perk{}_Level", perkID)); }

}  // namespace

const PerkDB& PerkDB::LoadDB() { return LoadTable<PerkDB>(); }
const Perk* PerkDB::GetPerkByIndex(int index) const { return RowAt(perks, index); }
int PerkDB::GetIndexByPerkID(int ID) const { return IndexOfRow(perks, ID); }
std::vector<std::string> PerkDB::GetPerkNames() const { return NamesOf(perks, &Perk::perkName); }

void PerkManager::Awake() {
  // A slot without the key reads as 1, so perks are on until 0 or less is stored.
  if (SaveManager::GetInstance()->GetInt(EnableKey(CurrentSaveSlot()), 1, kSaveKeySection) > 0) LoadPerks();
}

void PerkManager::LoadPerks() {
  const int slot = CurrentSaveSlot();
  // Replaces the whole list, so a Perk reference taken earlier must not be used after it.
  perks = PerkDB::Load();
  for (Perk& perk : perks) {
    const int stored = SaveManager::GetInstance()->GetInt(LevelKey(slot, perk.ID), 0, kSaveKeySection);
    perk.currentLevel = std::max(stored, 0);
  }
}

int PerkManager::GetLevel() const {
  // Summed in 64 bits: two levels of 1,500,000,000 make 3,000,000,000, which a 32-bit int cannot
  // hold.
  int64_t sum = 0;
  for (const Perk& perk : perks) sum += perk.currentLevel;
  return Saturate(sum);
}

void PerkManager::PerkLevelUp(Perk& perk) {
  ++perk.currentLevel;
  SaveManager::GetInstance()->SetInt(LevelKey(CurrentSaveSlot(), perk.ID), perk.currentLevel,
                                     kSaveKeySection);
  if (auto* screen = Find<PerkScreen>()) screen->InitPerkPanel();
}

void PerkManager::DeleteArchive(int archiveID) {
  SaveManager& saves = *SaveManager::GetInstance();
  for (const Perk& perk : PerkDB::Load()) saves.DeleteKey(LevelKey(archiveID, perk.ID), kSaveKeySection);
  saves.DeleteKey(EnableKey(archiveID), kSaveKeySection);
}

}  // namespace tavrin
