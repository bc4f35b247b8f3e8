/*
 * Counts holds and, whenever one is let go, checks whether the battle may go on. A question raises
 * both counters, so it shuts the gate and also makes CardMover keep its queue waiting.
 */
#include "battle_screen/moves/move_gate.h"

#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/moves/card_flights.h"
#include "battle_screen/prompts/battle_questions.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"

namespace tavrin {

void MoveGate::Run(Routine flight) { StartRoutine(Holding(std::move(flight))); }

Routine MoveGate::Holding(Routine flight) {
  ++moveCount_;
  co_await std::move(flight);
  MoveCardEnd();
}

void MoveGate::MoveCardEnd() {
  // Kept from falling below zero, as a flight that outlasts Reset still lets go of its hold.
  moveCount_ = std::max(moveCount_ - 1, 0);
  CanPlayNextCard();
}

void MoveGate::QuestionStart() {
  ++selectOptionCount_;
  ++moveCount_;
}

void MoveGate::QuestionEnd() {
  selectOptionCount_ = std::max(selectOptionCount_ - 1, 0);
  MoveCardEnd();
}

void MoveGate::CanPlayNextCard() {
  // Shown counts change card by card during flights, so they are set right only once nothing
  // moves.
  if (!HaveCardMove() && IsActiveAndEnabled()) panel_.ShowTruePiles();
  panel_.hand.UpdateInfos();
  if (HaveCardMove()) return;

  // The free gate is what retires an answered prompt. If another waits, this opens it, and it
  // takes a hold again.
  const bool allAnswered = UIBattleManager::GetInstance()->Questions().CardOptionEnd();
  if (allAnswered && panel_.controls.IsPlayerTurn()) panel_.hand.EndChoice();
  EventManager::CardActionEnd();
  panel_.controls.Offer();
}

Routine MoveGate::CanPlayNextCardDelay() {
  co_await Seconds(0.2f * panel_.flights.TimeScale());
  CanPlayNextCard();
}

void MoveGate::Reset() {
  moveCount_ = 0;
  selectOptionCount_ = 0;
}

}  // namespace tavrin
