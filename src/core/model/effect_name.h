#pragma once

#include "engine/asset_name.h"

namespace tavrin {

// The name of a visual effect in the table of effects. In JSON, a string; empty for none.
using EffectName = AssetName<struct EffectKind>;

}  // namespace tavrin
