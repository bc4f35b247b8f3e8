#pragma once

#include "battle/units/unit.h"
#include "engine/component.h"

namespace tavrin {

class GameManager;

// Hears that cards have landed on a pile, and runs that pile's moment for the hero and for each card.
// The arrival of the card that was being played lets the next play start.
class PileArrivals : public Component {
 public:
  explicit PileArrivals(GameManager& game) : game_(game) {}

  void OnEnable() override;

 private:
  void OnMoveCardEvent(const ItemList& cards, UnitType cardFrom, AttributeType destination);
  void OnDrawCardEndEvent(const ItemList& cards);
  void OnHandCardEndEvent(const ItemList& cards);
  void OnDisCardEndEvent(const ItemPtr& card);
  void OnDestoryEndEvent(const ItemList& cards);
  void OnEquipCardEndEvent(const ItemList& cards);
  void OnLibraryCardEndEvent(const ItemPtr& card);
  void OnSacrificeCardEndEvent(const ItemPtr& card);

  bool IsFighting() const;
  // Counts cards off as no longer in flight. False if there is no battle for them to matter in.
  bool CountLanded(AttributeType counter, size_t cards);
  void StepHeroBuffs(const Status& against, TriggerTime moment);
  // Fires the skills that the card and the hero have for the moment, as skills of the card.
  void FireMomentSkills(const ItemPtr& card, TriggerTime moment, const Status& heroStatus, bool cardSeesHero);
  void RunHandMoment(const ItemPtr& card, TriggerTime moment);
  void RunFinalMoment(const ItemPtr& card, TriggerTime moment);

  GameManager& game_;
};

}  // namespace tavrin
