#pragma once

namespace tavrin {

class Skill;
class Status;
class Unit;

// A unit and the bag that a hit or a moment has worked out for it. Both are null for nobody.
struct Party {
  Unit* unit = nullptr;
  Status* status = nullptr;
};

// Writes the bags back to their units. One whose health is gone gets its Dying moment, which may restore
// it, and otherwise dies. The hero never dies as a target: he dies of losing his cards.
// True if the attacker died. The skill may be null.
bool CheckDead(Party attacker, Party target, Skill* skill);

}  // namespace tavrin
