#pragma once

#include "battle/skills/skill_info.h"
#include "battle/units/unit.h"

// One firing of a skill: its conditions, its special commands and the choice of its targets.
namespace tavrin {

// A firing in progress.
struct Firing {
  Unit& attacker;
  SkillPtr skill;  // A clone of the row, which the firing may adjust.
  Unit* target;
  ItemPtr card;
  // The skill's effects on top of the hero's numbers, whoever fires: all skills may ask about him.
  Status status;
};

// Fires the entry's skill once. False if it did not get as far as its targets.
bool FireOnce(const SkillInfo& entry);

// How many times a Skill entry fires: its value, or the attacker's attribute that its value names.
int CountFirings(const Unit& attacker, const Data& entry);

// A skill's always-on effects, then those of its attack.
EffectList FiringEffects(const Skill& skill);

// The units of its own side that a skill for teammates picks.
UnitList PickTeammates(const Unit& attacker, const Skill& skill);

}  // namespace tavrin
