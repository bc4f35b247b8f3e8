#pragma once

#include <random>
#include <string_view>

#include "dev/battle_hands.h"
#include "dev/bot/tactics.h"

namespace tavrin {

class UIItemPanel;

// A sensible player. He looks at what the screen offers and answers it with the pointer alone.
class Wayfarer {
 public:
  Wayfarer(Driver& driver, std::uint32_t seed) : driver_(driver), hands_(driver), whim_(seed) {}

  // From the main menu, through the setup screen, into the loading screen of a new run.
  void SetOut(int hero, int level, int modifierCount);
  // Makes the next move of a run or of its last screens, if the game is waiting for one.
  void Act();

 private:
  // The node, if it is within reach and not a disabled button.
  Node* Offered(std::string_view path) const;
  bool Offers(const Node* node) const;
  bool ClickIfOffered(std::initializer_list<std::string_view> paths);
  int Roll(int sides) { return static_cast<int>(whim_() % sides); }
  void ChooseModifiers(int count);
  void ScrollTo(const Node& row);

  void Answer();
  void Fight();
  // Each is true if it was its screen's turn.
  bool ChooseFromList();
  bool TakeReward();
  bool Shop();
  bool Talk();
  bool VisitProp();
  bool ChoosePath();

  void ClickSlot(UIItemPanel& list, int slot);

  Driver& driver_;
  BattleHands hands_;
  Tactics tactics_;
  std::minstd_rand whim_;
  // Since the last fork in the road.
  int purchases_ = 0;
  bool hasShopped_ = false;
};

}  // namespace tavrin
