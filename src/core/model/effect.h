#pragma once

#include <memory>

#include "core/model/conditions.h"
#include "core/model/fwd.h"
#include "core/model/status.h"
#include "core/model/trigger_time.h"

namespace tavrin {

// The chance, in percent, of something that always happens.
inline constexpr int kCertain = 100;

// What happens, when, if, and how likely. Cards, skills and buffs are lists of these.
struct Effect {
  float chance = kCertain;
  TriggerTime triggerTime;
  Conditions triggerConditions;  // Tested by the resolver, not when the effect is selected.
  Status status;

  Ref<Combatant> spellcaster;     // The caster of `ownerBuff`.
  std::weak_ptr<Item> ownerItem;  // The card whose skill carries the effect.
  std::weak_ptr<Buff> ownerBuff;
  bool isAuthored = false;  // Part of a table row, which nothing may write to.

  // A copy with the same owners.
  EffectPtr Clone() const;
  // Whether a refresh at this moment takes the effect. Refreshes never draw.
  bool IsCertainAt(TriggerTime moment) const { return chance >= kCertain && triggerTime == moment; }
  void OnRead() { isAuthored = true; }
};
TAVRIN_RECORD(Effect, chance, triggerTime, triggerConditions, status)

// Reads "30% on Attack if Defense > 0: Target Damage 6"; see docs/content.md.
bool ReadShorthand(std::string_view text, Effect& effect, RecordReader& reader);

// Draws from 0 to 99 on the None stream and passes up to and including the chance: 30 passes 31 draws.
bool DrawChance(float chance);

EffectList CloneEffects(const EffectList& effects);

// The effects of a moment that pass their chance; each that is not exactly certain costs one draw.
EffectList SelectEffects(const EffectList& effects, TriggerTime moment);

// The effects that a refresh at this moment takes.
EffectList CertainEffects(const EffectList& effects, TriggerTime moment);

// One bag with every entry of the effects, whatever their moments and conditions.
Status MergeEntries(const EffectList& effects);

}  // namespace tavrin
