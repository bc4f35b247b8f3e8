/*
 * Copies skills, answers questions about their effects and cooldown, and hands out their buffs.
 * Trigger picks the buffs that are due at a moment and passes them to ApplyBuff, which settles
 * chance, conditions and receiver before the unit takes the buff. Effects are not applied here;
 * they are only copied, tied to a card and queried.
 */
#include "core/model/skill.h"

#include <algorithm>

#include "core/model/combatant.h"
#include "core/random/list_extension.h"
#include "core/text/lang.h"
#include "engine/log.h"

namespace tavrin {

SkillPtr Skill::Clone() const {
  auto clone = std::make_shared<Skill>(*this);
  clone->ownerItem = nullptr;
  // A clone starts with its full cooldown, so a skill with cooldown 2 is not ready at once.
  clone->curCooldown = cooldown;
  clone->effects = CloneEffects(effects);
  // The copied list still points at the source's buffs until each is replaced.
  for (BuffPtr& buff : clone->buffList) buff = buff->Clone();
  return clone;
}

void Skill::setOwnerItem(const ItemPtr& item) {
  ownerItem = item;
  for (const EffectPtr& effect : effects) {
    if (effect->triggerTime != kAlwaysOn) effect->ownerItem = item;
  }
}

bool Skill::HasAttributeType(AttributeType attribute) const {
  return std::ranges::any_of(effects, [=](const EffectPtr& effect) {
    return effect->status.ContainsData(DataType::Attribute, static_cast<int>(attribute));
  });
}

float Skill::GetAttribute(AttributeType attribute) const {
  return MergeEntries(effects).GetAttribute(attribute);
}

bool Skill::isFireConditionsSatisfied(const Status* selfStatus) const {
  return curCooldown <= 0 && fireConditions.isTriggerConditionsSatisfied(selfStatus, nullptr);
}

void Skill::Trigger(const Status* selfStatus, const Status* targetStatus, TriggerTime moment) {
  if (skillType != SkillType::PassiveSkill && moment.Equals(UnitType::Self, TriggerState::Attack)) {
    curCooldown = cooldown;
  }
  const auto applyIfDue = [&](const BuffPtr& buff) {
    if (buff && buff->applyTime == moment) ApplyBuff(*buff, selfStatus, targetStatus);
  };
  if (applyOnlyOneRandomBuff) {
    // The draw covers the whole list before the moment is compared, so drawing a buff of another
    // moment applies nothing.
    applyIfDue(ListExtension::GetRandom(buffList, SeedKey::None));
  } else {
    // A buff's own effects can take this skill from its unit, so the list is copied.
    std::ranges::for_each(BuffList(buffList), applyIfDue);
  }
}

void Skill::ApplyBuff(const Buff& buff, const Status* selfStatus, const Status* targetStatus) const {
  LogDebug("ApplyBuff ");
  if (!DrawChance(buff.applyChance)) return;
  if (!buff.applyConditions.isTriggerConditionsSatisfied(selfStatus, targetStatus)) return;

  // All targets but Self mean the target's bag. A missing bag or unit ends the call quietly.
  const Status* receiver = buff.applyTarget == TargetType::Self ? selfStatus : targetStatus;
  if (!receiver || !receiver->unit || receiver->unit->cannotAddNewBuff) return;
  Combatant& unit = *receiver->unit;
  LogDebug("Skill {} add buff {} to {}", name.name, Lang::GetValue(buff.name),
           Lang::GetValue(unit.GetName()));
  const Status nobody;
  unit.AddBuff(buff, selfStatus ? *selfStatus : nobody);
}

}  // namespace tavrin
