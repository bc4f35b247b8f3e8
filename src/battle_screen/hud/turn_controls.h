#pragma once

#include "engine/node.h"

namespace tavrin {

class UIButton;
class UIFightPanel;
class Unit;

// The end-turn button and the hero-skill button, and the panel's own record of whose turn it is.
class TurnControls : public Component {
 public:
  explicit TurnControls(UIFightPanel& panel);

  UIButton& pass;
  UIButton& heroSkillButton;

  bool IsPlayerTurn() const { return isPlayerTurn_; }

  void Reset();
  void OnTurnStartEvent(Unit& unit);
  // Offers both controls, unless the turn is over or something is still to be answered or fired.
  void Offer();
  void Withdraw();

  void TurnPass();
  void TurnEndHint(bool hintState);

  void OnHeroSkillClick();
  // Whether the hero may use his skill now, by its button or by his card.
  bool MayUseHeroSkill() const;
  void SetHeroSkillInteractable(bool interactable);
  Routine SetHeroSkillInteractableDelay();
  void ShowHeroSkillCount(int count);
  void SetHeroSkillButtonIcon(const Unit& hero);
  // Hides the button from a hero who may not use his skill.
  void SetHeroSkillButtonState();

  void OnEnable() override;

 private:
  void OnTurnEndEvent(Unit* unit);
  void Show();
  Routine ShowTurnStart();

  UIFightPanel& panel_;
  Node& banner_;
  bool isPlayerTurn_ = false;
  int skillCount_ = 0;
};

}  // namespace tavrin
