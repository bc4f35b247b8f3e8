/*
 * Answers for the scene's hero and piles even where no manager exists.
 */
#include "core/model/queries.h"

#include "engine/engine.h"

namespace tavrin {

Combatant* FindHero() {
  const BattleQuery* battle = Find<BattleQuery>();
  return battle ? battle->GetHero() : nullptr;
}

const ItemList& FindPile(UnitType pile) {
  // Static, so that the returned reference stays valid after the call.
  static const ItemList kNoCards;
  const PileQuery* piles = Find<PileQuery>();
  return piles ? piles->GetPile(pile) : kNoCards;
}

}  // namespace tavrin
