#pragma once

#include "engine/math.h"
#include "engine/record.h"

namespace tavrin {

// One unit slot of a room.
struct UnitData {
  int unitID = 0;
  Vec2 unitPos;  // From the hero, in world units.
  float speed = 10;
  float overrideHP = -1;         // Carried with the room; battles do not apply it.
  bool isForSummonUnit = false;  // The slot starts empty and is free for a summons.
};
TAVRIN_RECORD(UnitData, unitID, unitPos, speed, overrideHP, isForSummonUnit)

}  // namespace tavrin
