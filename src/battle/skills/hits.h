#pragma once

#include <optional>

#include "battle/units/unit.h"

// A hit is one skill against one unit. It works on copies of the two units' basic bags: effects are
// resolved into them, dodge and critical hit are rolled, block is spent and health taken. CheckDead then
// writes the results back.
namespace tavrin {

struct HitOptions {
  bool checkCriticalHit = true;
  bool setCriticalHit = false;      // Doubles the damage without a roll.
  std::optional<int> sharedDamage;  // What a partner in divided damage takes, whatever the effects say.
};

// One hit; attacker and target may be null. True if it rolled a critical hit.
bool AttackStart(Unit* attacker, Skill& skill, Unit* target, const HitOptions& options = {});

// A skill whose target is its own user. The damage is his TakeDamage.
void SkillFireToSelf(Unit& unit, Skill& skill);

// A volley: widens the targets for area and divided damage, and strikes them, heaviest first. The critical
// hit is rolled once for all. Answers the units, lightest first.
UnitList GetChangeToAOEAttackTarget(Unit& attacker, Skill& skill, const UnitList& expectTargets,
                                    const ItemPtr& card);

// Only skills with a Damage entry count as attacks, and set off Attack and UnderAttack.
bool IsDamageSkill(const Skill& skill);
// The effects that each side brings to a hit.
EffectList AttackerEffects(const Skill& skill, const Unit* attacker);
EffectList TargetEffects(const Skill& skill, const Unit& target);

// Rolls the bag's Dodge, and shows a success on the unit.
bool RollDodge(Unit& unit, const Status& status);

}  // namespace tavrin
