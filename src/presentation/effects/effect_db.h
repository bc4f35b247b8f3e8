#pragma once

#include <string>
#include <vector>

#include "core/model/effect_name.h"
#include "engine/asset_name.h"
#include "engine/record.h"

namespace tavrin {

inline constexpr int kEffectPoolCount = 100;
inline constexpr int kNeverPooled = -1;

// One layer of a visual effect: a rig that plays its clip "appear".
struct EffectLayer {
  RigName rig;
  // Seconds from the start of the effect.
  float delay = 0;
};
TAVRIN_RECORD(EffectLayer, rig, delay)

// What a visual effect is made from.
struct EffectTemplate {
  std::string name;
  // The pool that finished copies wait in.
  int id = kNeverPooled;
  float scale = 1;
  // World units above the point that it is shown at.
  float offsetY = 0;
  std::vector<EffectLayer> animations;

  bool IsPooled() const { return id >= 0 && id < kEffectPoolCount; }
};
TAVRIN_RECORD(EffectTemplate, name, id, scale, offsetY, animations)

// The table of visual effects, which skills and buffs refer to by name.
struct EffectDB {
  std::vector<EffectTemplate> effects;

  static const EffectDB& LoadDB();

  // Null for an unknown name.
  const EffectTemplate* GetEffectByName(const EffectName& effect) const;
};
TAVRIN_RECORD(EffectDB, effects)

}  // namespace tavrin
