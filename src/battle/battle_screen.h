#pragma once

#include <string>

#include "core/model/fwd.h"

namespace tavrin {

class Unit;
class UnitView;

// What a battle needs of the screen that shows it. One component of the scene implements this.
//
// The rest of the contract travels on the event bus: the screen answers every MoveCard with the
// completion event of its destination, SelectCard with CardSelected, CardOptions with CardOptionsChosen
// and the automatic plays with PlayCard.
class BattleScreen {
 public:
  virtual ~BattleScreen() = default;

  // Whether a card is in flight, or a choice or prompt is open. The battle waits while it is.
  virtual bool HaveCardMove() const = 0;
  // Whether a played card still lies in the play area.
  virtual bool HavePlayedCards() const = 0;
  // Whether any card of the hand glows as playable.
  virtual bool HavePlayableCard() const = 0;

  virtual void OnBattleStart() = 0;
  virtual void OnTurnStart(Unit& unit) = 0;
  // Re-checks whether the turn controls may be offered again.
  virtual void CanPlayNextCard() = 0;
  // Answers every open choice and prompt for the player.
  virtual void AutoChooseUI() = 0;
  virtual void TurnEndHint(bool hintState) = 0;
  virtual void DisableButtonPass() = 0;

  virtual void ShowCardsCount() = 0;
  // Refreshes the texts and glows of the hand.
  virtual void UpdateCardsInfo() = 0;
  // The hand was exchanged in place: its widgets take the new cards.
  virtual void RefreshHandCards() = 0;
  virtual void ShowHeroSkillCount(int count) = 0;
  // The count beside an equipped card's icon. Called every frame for the cards that have one.
  virtual void UpdateEquipTimes(const ItemPtr& item, const std::string& times) = 0;

  // Makes the widget of a unit that was just spawned. The caller stores it in `unit.uiFightUnit`.
  virtual UnitView& CreateUIUnit(Unit& unit) = 0;
  // Dresses the energy orb and the hero-skill button for the hero.
  virtual void SetEnergyIcon(Unit& hero) = 0;
};

}  // namespace tavrin
