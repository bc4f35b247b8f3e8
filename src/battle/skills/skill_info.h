#pragma once

#include "core/model/fwd.h"
#include "core/model/status.h"
#include "engine/ref.h"

namespace tavrin {

class Unit;

// One entry of the skill pool: a skill to fire, or a card's option to ask about.
struct SkillInfo {
  Ref<Unit> attacker;
  Data skill;  // Its ID names the skill and its value says how many times it fires.
  Ref<Unit> target;
  ItemPtr card;
  Ref<Unit> lastAttacker;  // Who had attacked last when the entry was queued.
  bool option = false;
  bool answerMovesCard = true;  // For an option: the answer also sends the card to its pile.
};

}  // namespace tavrin
