#pragma once

#include "engine/node.h"

namespace tavrin {

// A line of fire eats the face from the bottom up, and then `card` is destroyed. The face's parent must be
// upright and hold nothing else that should be seen.
Routine BurnCard(Ref<Node> card, Ref<Node> face, float seconds);

}  // namespace tavrin
