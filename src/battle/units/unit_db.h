#pragma once

#include <string>
#include <vector>

#include "core/model/status.h"
#include "core/text/text_key.h"
#include "engine/asset_name.h"

namespace tavrin {

// Everything that is authored about a unit. A Unit on the board starts as a copy of one.
struct UnitTemplate {
  int ID = -1;
  TextKey unitName = "unit";
  TextKey desc;
  RigName figure;
  Sprite portrait;
  bool isBoss = false;
  bool isDieWithParent = true;  // When summoned, it falls with its summoner.
  float weight = 0;             // Area attacks strike heavier units first.

  Status basicStatus;
  Status skillStatus;  // An enemy's rotation of skills; a random bag is drawn from instead of walked.
  Status passiveSkillStatus;

  // For heroes.
  Sound moveSound;
  Sprite energyIcon;
  TextKey heroSkillName;
  TextKey heroSkillDescOne;
  TextKey heroSkillDescTwo;
  Sprite heroSkillNormal;
  Sprite heroSkillHighlight;
  Sprite heroSkillDisable;

  // An attribute of the unit's own entries, without buffs and passive skills.
  float GetBasicAttribute(AttributeType attribute) const { return basicStatus.GetAttribute(attribute); }
  int GetBasicCampID() const { return basicStatus.GetInt(AttributeType::CampID); }
};
TAVRIN_RECORD(UnitTemplate, ID, unitName, desc, figure, portrait, isBoss, isDieWithParent, weight,
              basicStatus, skillStatus, passiveSkillStatus, moveSound, energyIcon, heroSkillName,
              heroSkillDescOne, heroSkillDescTwo, heroSkillNormal, heroSkillHighlight, heroSkillDisable)

// The table of unit templates: heroes, enemies, minions and the Death.
struct UnitDB {
  std::vector<UnitTemplate> units;

  static const UnitDB& LoadDB();

  // Null when there is no such row.
  const UnitTemplate* GetUnitByID(int ID) const;
  // The first template of a side, or null.
  const UnitTemplate* GetPlayerTemplate(int campID) const;

  // Lookups for authoring tools. Names are localised; an absent ID has index 0.
  static const std::vector<UnitTemplate>& Load() { return LoadDB().units; }
  const UnitTemplate* GetUnitByIndex(int index) const;
  int GetIndexByUnitID(int ID) const;
  int GetMinID() const;
  std::vector<std::string> GetUnitNames() const;
};
TAVRIN_RECORD(UnitDB, units)

}  // namespace tavrin
