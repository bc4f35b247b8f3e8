/*
 * Copies effects, picks those that apply at a given moment and merges their entries. SelectEffects
 * may draw random numbers, whereas CertainEffects never does, so repeated refreshes leave the
 * random stream where it was.
 */
#include "core/model/effect.h"

#include "core/random/random_manager.h"

namespace tavrin {

EffectPtr Effect::Clone() const {
  auto clone = std::make_shared<Effect>(*this);
  clone->status.removeOthers = false;
  clone->isAuthored = false;
  return clone;
}

bool DrawChance(float chance) {
  return static_cast<float>(RandomManager::GetInstance()->RandomRange0(kCertain, SeedKey::None)) <= chance;
}

EffectList CloneEffects(const EffectList& effects) {
  EffectList clones;
  clones.reserve(effects.size());
  for (const EffectPtr& effect : effects) clones.push_back(effect->Clone());
  return clones;
}

EffectList SelectEffects(const EffectList& effects, TriggerTime moment) {
  EffectList selected;
  for (const EffectPtr& effect : effects) {
    if (effect->triggerTime != moment) continue;
    // The moment is tested first and a chance of exactly 100 skips the draw, so neither case moves
    // the random stream. The result shares the effects with the source list; it holds no clones.
    if (effect->chance == kCertain || DrawChance(effect->chance)) selected.push_back(effect);
  }
  return selected;
}

EffectList CertainEffects(const EffectList& effects, TriggerTime moment) {
  EffectList certain;
  for (const EffectPtr& effect : effects) {
    if (effect->IsCertainAt(moment)) certain.push_back(effect);
  }
  return certain;
}

Status MergeEntries(const EffectList& effects) {
  Status bag;
  for (const EffectPtr& effect : effects) bag.AddRange(effect->status);
  return bag;
}

}  // namespace tavrin
