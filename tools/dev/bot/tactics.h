#pragma once

#include <vector>

#include "core/model/fwd.h"

namespace tavrin {

class BattleHands;
class Unit;

// Fights the hero's turns with common sense: every card played is a card of life, so a play must save or
// earn more than that.
class Tactics {
 public:
  // Makes one move: a card, the hero's skill or the end of the turn. The last card is kept, since playing it
  // is death, unless he may play it.
  void Move(BattleHands& hands, bool mayPlayTheLastCard = false);

 private:
  struct Play {
    ItemPtr card;
    Unit* target = nullptr;
    int cost = 0;
    float worth = 0;
    bool isHeroCard = false;  // It stands beside the hero, to be fired as his skill.
  };

  std::vector<Play> Plays(const BattleHands& hands) const;
  bool BurnForEnergy(BattleHands& hands, const std::vector<Play>& plays);

  int turn_ = -1;
  int moves_ = 0;
  int heroSkillUses_ = 0;
  // Cards that came back to the hand in this turn.
  ItemList refused_;
};

}  // namespace tavrin
