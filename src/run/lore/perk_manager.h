#pragma once

#include <string>
#include <vector>

#include "core/model/status.h"
#include "core/text/text_key.h"
#include "engine/engine.h"

namespace tavrin {

TAVRIN_ENUM(PerkType, HealthPointMax, StaminaMax, Defense, AttackDamage, RowAttackDamage, BloodArrow,
            Puncture, Charge)

// Whether the panel shows a number of the level's status, or the description.
TAVRIN_ENUM(ShowType, Value, Desc)

struct SubLevel {
  int level = 0;
  Status status;
};
TAVRIN_RECORD(SubLevel, level, status)

// A lasting upgrade with levels.
struct Perk {
  TextKey perkName;
  int ID = -1;
  TextKey desc;
  int currentLevel = 0;
  int maxLevel = 0;
  bool isInitiative = true;  // The player may raise it.
  PerkType perkType = PerkType::HealthPointMax;
  ShowType showType = ShowType::Value;
  std::vector<SubLevel> subLevels;
};
TAVRIN_RECORD(Perk, perkName, ID, desc, currentLevel, maxLevel, isInitiative, perkType, showType, subLevels)

struct PerkDB {
  std::vector<Perk> perks;

  static const PerkDB& LoadDB();

  // Lookups for authoring tools.
  static const std::vector<Perk>& Load() { return LoadDB().perks; }
  const Perk* GetPerkByIndex(int index) const;
  const Perk* GetArchivePerkByIndex(int index) const { return GetPerkByIndex(index); }
  int GetIndexByPerkID(int ID) const;
  std::vector<std::string> GetPerkNames() const;
};
TAVRIN_RECORD(PerkDB, perks)

// Keeps the stored level of every perk. Only the perk panel reads them; they have no effect on play.
class PerkManager : public Manager<PerkManager> {
 public:
  // Empty when the save slot has perks switched off.
  std::vector<Perk> perks;

  void LoadPerks();
  // The sum of all levels.
  int GetLevel() const;
  // Checks no limit; the panel does.
  void PerkLevelUp(Perk& perk);
  // Deletes the stored levels of a save slot.
  static void DeleteArchive(int archiveID);

 protected:
  void Awake() override;
};

}  // namespace tavrin
