#pragma once

#include "battle/units/unit.h"
#include "engine/engine.h"
#include "engine/routine.h"

namespace tavrin {

// The enemies' minds. As the hero's turn starts, each enemy takes the next skill of its authored
// rotation and shows it as an intent; on its own turn it fires that skill. There is no other decision.
class AIManager : public Manager<AIManager> {
 public:
  // Advances the intent of every enemy that has yet to act in this round, at the end of the frame.
  void SetEnemySkillIntent();
  // Works out the numbers of the shown intents again.
  void UpdateEnemySkillIntent();
  // Previews an entry of a rotation and shows it on the unit. Changes nothing else.
  void ShowEnemyIntent(Unit& unit, const Data& data);
  // Takes the unit's turn, and ends it once the board is idle.
  void SetActionUnit(Unit& unit);
  // Forgets the turn and the intents that are under way.
  void Reset();

 private:
  Routine SetEnemyIntent();
  Routine Delay(Ref<Unit> unit);
};

}  // namespace tavrin
