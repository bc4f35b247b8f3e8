#pragma once

#include "battle_screen/prompts/battle_questions.h"

namespace tavrin {

class UIFightItem;
class UIFightPanel;

// Holds a card up and asks whether to take its option. It leaves the board in view, answers once, with
// CardOptionsChosen, and destroys itself. Its buttons are named "Yes" and "No".
class UISure : public Component {
 public:
  UISure(UIFightPanel& panel, CardOptionInfo option) : panel_(panel), option_(std::move(option)) {}

  void Yes() { Answer(true); }
  void No() { Answer(false); }
  void AutoChoose() { No(); }
  // Goes away without an answer.
  void Close();

  void Awake() override;

 private:
  Routine Open(Ref<Node> plate);
  void ShowCard();
  UIFightItem* TakeCardWidget();
  void Answer(bool result);

  UIFightPanel& panel_;
  CardOptionInfo option_;
  Ref<UIFightItem> specialShowCard_;  // Made for the prompt, and gone with it.
};

}  // namespace tavrin
