#pragma once

#include "engine/component.h"

namespace tavrin {

class UIFightPanel;

// Counts what the battle has to wait for: flights, choices and prompts. Each holds the gate while it lasts,
// and when the last lets go the battle is told and the player gets his controls back.
class MoveGate : public Component {
 public:
  explicit MoveGate(UIFightPanel& panel) : panel_(panel) {}

  bool HaveCardMove() const { return moveCount_ > 0; }
  bool HaveQuestion() const { return selectOptionCount_ > 0; }

  // Starts a routine and holds the gate until it ends.
  void Run(Routine flight);
  void ChangeMoveCount(int changeCount) { moveCount_ += changeCount; }
  void MoveCardEnd();
  // A choice or a prompt holds the gate, and also holds back the moves that are announced meanwhile.
  void QuestionStart();
  void QuestionEnd();

  // Refreshes the hand and, if nothing holds the gate, opens it.
  void CanPlayNextCard();
  Routine CanPlayNextCardDelay();
  void Reset();

 private:
  Routine Holding(Routine flight);

  UIFightPanel& panel_;
  int moveCount_ = 0;
  int selectOptionCount_ = 0;
};

}  // namespace tavrin
