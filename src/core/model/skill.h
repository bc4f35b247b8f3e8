#pragma once

#include <string>

#include "core/model/buff.h"
#include "core/model/card_types.h"
#include "core/model/effect.h"

namespace tavrin {

TAVRIN_ENUM(SkillType, ActiveSkill = 0, PassiveSkill = 100, EventSkill = 200)

// Whether the player, the game or nobody picks a skill's targets.
TAVRIN_ENUM(SkillSelectType, Select, AutoTarget, None)

// An action of a unit or a card: its effects, the buffs it applies, and how the battle queues it,
// aims it and shows it as an intent. Every skill in play is a clone of a row of SkillDB.
class Skill {
 public:
  ItemPtr ownerItem;  // The card the skill belongs to while it fires.
  int ID = -1;
  std::string filter;
  TextKey name;
  TextKey desc;
  TextKey intentName;
  TextKey intentDesc;
  float weight = 0;
  Sprite intentIcon;
  Sound skillAudio;
  Sound skillStartAudio;

  bool joinPool = true;
  bool fireWithPreviousSkill = false;
  bool sameSkillFillAtTheSameTime = true;
  Conditions fireConditions;
  EffectList effects;
  BuffList buffList;
  bool applyOnlyOneRandomBuff = false;
  SkillType skillType = SkillType::ActiveSkill;
  SkillSelectType skillSelectType = SkillSelectType::AutoTarget;
  float prior = 0;

  int targetCount = 1;
  UnitType skillTargetType = UnitType::Enemy;  // A class of units, or the pile that cards come from.
  CardDrawOption cardDrawOption = CardDrawOption::Random;
  Conditions targetConditions;
  bool exceptSelf = false;
  bool cardAbilityTypeNon = false;  // Inverts the category filter.
  CardAbilityType targetCardAbilityType = CardAbilityType::All;
  bool isTargetSpecificCard = false;
  int targetSpecificCardID = -1;

  float cooldown = 0;
  float curCooldown = 0;
  EffectName effectObjectOnSelf;
  EffectName effectObjectOnTarget;

  // A deep copy that belongs to no card.
  SkillPtr Clone() const;
  // Ties the skill to a card, whose equipment icon then flashes when a moment applies an effect.
  void setOwnerItem(const ItemPtr& item);

  bool HasAttributeType(AttributeType attribute) const;
  // The attribute over the entries of all effects, whatever their moments.
  float GetAttribute(AttributeType attribute) const;
  const EffectList& GetEffects() const { return effects; }
  // The effects of a moment that pass their chance draws.
  EffectList GetEffects(TriggerTime moment) const { return SelectEffects(effects, moment); }
  float GetWeight() const { return weight; }
  float GetCooldown() const { return cooldown; }
  bool isFireConditionsSatisfied(const Status* selfStatus) const;

  // Applies the buffs that belong to the moment.
  void Trigger(const Status* selfStatus, const Status* targetStatus, TriggerTime moment);
  // Gives the buff to the unit of one of the bags, if its chance and conditions allow. Always draws.
  void ApplyBuff(const Buff& buff, const Status* selfStatus, const Status* targetStatus) const;
};
TAVRIN_RECORD(Skill, ID, filter, name, desc, intentName, intentDesc, weight, intentIcon, skillAudio,
              skillStartAudio, joinPool, fireWithPreviousSkill, sameSkillFillAtTheSameTime, fireConditions,
              effects, buffList, applyOnlyOneRandomBuff, skillType, skillSelectType, prior, targetCount,
              skillTargetType, cardDrawOption, targetConditions, exceptSelf, cardAbilityTypeNon,
              targetCardAbilityType, isTargetSpecificCard, targetSpecificCardID, cooldown, effectObjectOnSelf,
              effectObjectOnTarget)

}  // namespace tavrin
