/*
 * Looks effects up by name in a scan from the top of the table, so the first of two equal names
 * wins.
 */
#include "presentation/effects/effect_db.h"

#include <algorithm>

#include "core/content/content.h"

namespace tavrin {

const EffectDB& EffectDB::LoadDB() { return LoadTable<EffectDB>(); }

const EffectTemplate* EffectDB::GetEffectByName(const EffectName& effect) const {
  const auto found = std::ranges::find(effects, effect.name, &EffectTemplate::name);
  return found == effects.end() ? nullptr : &*found;
}

}  // namespace tavrin
