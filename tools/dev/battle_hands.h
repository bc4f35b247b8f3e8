#pragma once

#include <string>

#include "core/model/fwd.h"
#include "engine/driver.h"

namespace tavrin {

class UIFightItem;
class Unit;

// A player's hands in a battle: gestures made of pointer input alone, with the driver's mouse or finger.
// Each returns when the gesture is over, not when the battle has carried it out. One that cannot be made
// throws, and says why.
class BattleHands {
 public:
  explicit BattleHands(Driver& driver) : driver_(driver) {}

  // Nothing flies, slides, fires or waits to be played, and nothing is being asked.
  static bool IsIdle();
  // Idle, in the player's turn, with the end-turn button on offer.
  static bool IsPlayersMove();
  // A chooser, a choice from a pile or an option prompt waits for an answer.
  static bool IsAsking();
  // How widgets, icons and counters differ from the piles; empty if they do not. For an idle board.
  static std::string Discrepancy();

  // Whether the screen would accept a drag of this hand card, or its sacrifice for energy.
  static bool CanPlay(const ItemPtr& card);
  static bool CanConsume(const ItemPtr& card);
  // Whether a card can be aimed at the unit: it is a foe, and some of it is within the pointer's reach.
  bool CanAimAt(const Unit& unit) const;
  static bool CanUseHeroSkill();
  // A consumed card that stands beside the hero as his own, or null.
  static ItemPtr HeroCard();
  // Whether the screen would fire the hero's card as his skill.
  static bool CanFireHeroCard();

  // Rests the pointer on a hand card; a finger stays down.
  void Inspect(const ItemPtr& card);
  // Carries a hand card over the board, or aims it at `target`, and keeps hold of it.
  void Lift(const ItemPtr& card, const Unit* target = nullptr);
  // Lifts it and lets go. False if the card went back to the hand.
  bool Play(const ItemPtr& card, const Unit* target = nullptr);
  // A right click, or a double tap.
  bool Consume(const ItemPtr& card);
  void UseHeroSkill();
  // Clicks the hero's card, or drags from it to `target`. False if it was not played.
  bool FireHeroCard(const Unit* target = nullptr);
  void EndTurn();

  // Clicks a card in the chooser's hand or row.
  void Pick(const ItemPtr& card);
  void Confirm();
  void AnswerPrompt(bool yes);
  // Answers whatever is being asked. `whim` decides among the possible answers.
  void Answer(unsigned whim = 0);

 private:
  Vec2 PointOnCard(const ItemPtr& card);
  void AnswerChooser(unsigned whim);
  void AnswerGrid(unsigned whim);
  void Rest();
  void Press(const Node& button);

  Driver& driver_;
};

}  // namespace tavrin
