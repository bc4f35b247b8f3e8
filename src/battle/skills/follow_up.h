#pragma once

namespace tavrin {

class Status;
class Unit;

// Carries out the commands that a resolved bag holds for a unit: summons and skills of other units, its
// own skills in order of `prior`, and new cards for the hero.
void FollowUpEffect(Unit& unit, const Status& status);

}  // namespace tavrin
