#pragma once

#include "core/model/fwd.h"
#include "engine/ref.h"

namespace tavrin {

class Unit;

// One play of a card, waiting or in progress.
struct PlayingCard {
  ItemPtr card;
  Ref<Unit> target;
  bool consumeCardsToGainEnergy = false;  // The card is burnt for energy instead.
  bool isHeroSkill = false;               // Such a play is not counted as a card played.
};

}  // namespace tavrin
