#pragma once

#include <vector>

#include "core/model/effect.h"

namespace tavrin {

class EquipIcon;

// The resolver: turns lists of effects into entries of two bags, the actor's and the other side's.
// Every number that depends on a moment or a condition is worked out here. Either bag may be null,
// and both may be the same.
class Utility {
 public:
  // Applies the unconditional effects, writes the battle counters, then applies conditional effects
  // until no more hold, so one effect can enable another. `targetEffects` see the bags swapped.
  // With `triggerEquip`, the icons of the equipped cards that took part flash.
  static void AddStatusFromEffects(Status* selfStatus, const EffectList& selfEffects,
                                   Status* targetStatus = nullptr, const EffectList& targetEffects = {},
                                   bool triggerEquip = true);

  // Applies one effect without testing its conditions, and notes the icon of its card.
  static void AddStatusFromEffect(Effect& effect, Status* selfStatus, Status* targetStatus,
                                  std::vector<Ref<EquipIcon>>& triggeredEquips);

  // Writes the counts of cards, units and turns that conditions can test.
  static void AddBasicAttributeFor(Status& attributes);
};

}  // namespace tavrin
