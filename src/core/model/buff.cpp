/*
 * Carries a buff from copy to release. Clone makes an independent instance, Trigger steps it at
 * game moments and UpdateTimer counts it down by seconds; both only mark the end in isRelease,
 * which IsReleased reports. GetEffects resolves stack references on copies, so the authored
 * entries stay intact.
 */
#include "core/model/buff.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/model/combatant.h"

namespace tavrin {
namespace {

// Turns an entry that refers to the buff's stack count into the plain entry that it stands for.
void FillInStacks(Data& entry, int times) {
  if (entry.valueType != ValueType::SpecialValue) return;
  const auto rewrite = [&entry](ValueType valueType, float value) {
    entry.valueType = valueType;
    entry.value = value;
  };
  const auto stacks = static_cast<float>(times);
  switch (entry.ReferredAttribute()) {
    case AttributeType::CurBuffTimes: return rewrite(ValueType::Value, stacks);
    case AttributeType::CurBuffTimesSquare:
      // Doubles per stack: 3 stacks give 800 percent, and zero or negative stacks give 100.
      return rewrite(ValueType::ValuePercentMultiply, std::ldexp(100.0f, std::max(times, 0)));
    case AttributeType::CurBuffTimesMultiAdd:
      // Grows by 100 per stack: 3 stacks give 400 percent.
      return rewrite(ValueType::ValuePercentMultiply, stacks * 100 + 100);
    case AttributeType::CurBuffTimesToPercentAdd:
      return rewrite(ValueType::ValuePercentAdd, stacks * entry.multiple);
    default: return;
  }
}

}  // namespace

BuffPtr Buff::Clone() const {
  auto clone = std::make_shared<Buff>(*this);
  clone->timer = static_cast<float>(times);
  clone->isReleasing = false;
  // The visual stays with the original; a shared handle would tie both buffs to one node.
  clone->shownEffect = {};
  for (EffectList* list : {&clone->effects, &clone->applyEffects, &clone->releaseEffects}) {
    for (EffectPtr& effect : *list) {
      effect = effect->Clone();
      effect->ownerBuff = clone;
    }
  }
  return clone;
}

// Release is tested before reset, so a buff with the same moment for both is only stepped. Stacks
// go 2, 1, 0 or -2, -1, 0; a count already at zero is not marked for release.
bool Buff::Trigger(TriggerTime moment) {
  if (releaseTime == moment) {
    if (times != 0) {
      times += times > 0 ? -1 : 1;
      if (times == 0) isRelease = true;
    }
    return true;
  }
  if (resetTime == moment) {
    times = loopCounter;
    timer = static_cast<float>(loopCounter);
    return true;
  }
  return false;
}

bool Buff::UpdateTimer(float seconds) {
  if (timer <= 0) return false;
  timer -= seconds;
  // Rounds to the nearest second, so 1.4 shows as 1, and the buff ends once about half a second is
  // left.
  const int before = std::exchange(times, static_cast<int>(std::nearbyint(timer)));
  if (times <= 0) {
    timer = 0;
    isRelease = true;
  }
  return times != before;
}

bool Buff::IsReleased() const {
  if (isRelease) return true;
  // An empty spellcaster counts as gone only if one was set before; a buff that never had a caster
  // stays.
  return releaseWhenSpellcasterDies && (spellcaster ? spellcaster->IsDead() : hadSpellcaster_);
}

EffectList Buff::GetEffects() const {
  EffectList filled = CloneEffects(effects);
  for (const EffectPtr& effect : filled) {
    for (Data& entry : effect->status.list) FillInStacks(entry, times);
  }
  return filled;
}

float Buff::GetAttribute(AttributeType attribute) const {
  return MergeEntries(effects).GetAttribute(attribute);
}

void Buff::SetSpellcaster(Combatant* unit) {
  spellcaster = unit;
  hadSpellcaster_ = unit != nullptr;
  for (const EffectPtr& effect : effects) effect->spellcaster = unit;
}

void Buff::ShowBuffEffect(Vec2 position, Combatant& unit) {
  if (effectObject) shownEffect = unit.AttachEffect(effectObject, position);
}

bool Buff::TakeEffectFromSameType(const BuffList& buffs) {
  bool found = false;
  for (const BuffPtr& other : buffs) {
    if (other->type != type) continue;
    found = true;
    // Moves the handle rather than copying it, so the other buff no longer holds the visual.
    if (other->shownEffect) shownEffect = std::exchange(other->shownEffect, {});
  }
  return found;
}

}  // namespace tavrin
