#pragma once

#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "engine/engine.h"

namespace tavrin {

class BattleQuestions;
class FloatingTexts;
class UIButton;
class UIFightItem;
class UIFightPanel;
class UIFightUnit;
class UIManager;

// The battle's half of the interface hub: what the rules call, and where the battle's widgets find each
// other. It switches the battle panel on and off and knows which card the player holds.
//
// Whatever move the rules announce, the screen ends up showing the true piles and the rules get their answer.
class UIBattleManager : public Manager<UIBattleManager>, public BattleScreen {
 public:
  // Builds the panel, switched off, on the hub's layers.
  UIBattleManager(Node& managers, UIManager& uiManager);

  UIManager& hub;
  Node& uiFightUnitT;
  UIFightPanel& uiFightPanel;
  FloatingTexts& floatingTexts;
  // Switched off together while a card is held.
  std::vector<Ref<UIButton>> buttons;

  // The choices and prompts that wait for the player.
  BattleQuestions& Questions() const { return questions_; }
  // Whether one of those, or a list of cards, is open.
  bool HavePopWindow() const;
  void ShowLibraryCards();
  void ShowDiscardCards();

  // The card that is being carried or aimed.
  UIFightItem* GetSelectedUICard() const { return selectUIItem_; }
  void SetSelectUICard(UIFightItem* uiFightItem);
  // Sends that card back to the hand.
  void ReturnSelectedCard();
  // Aims that card at a unit, or at none.
  void SetSelectUnit(UIFightUnit* uiFightUnit);
  UIFightItem* GetPointerEnterUICard() const { return pointerEnterUIItem_; }
  void SetPointerEnterUICard(UIFightItem* uiFightItem);
  void SetButtonsEnable(bool enable);

  // An empty widget for the card that stands beside the hero, and where on the canvas it stands.
  UIFightItem& CreatePlayerCard();
  Vec2 GetPlayerCardPosition() const;

  bool IsUIUnitHide(const Unit& unit) const;
  void ShowUnitDialog(Unit& unit, const std::string& text);
  // Counts one more flight in for a positive amount, and otherwise ends one.
  void ChangeMoveCount(int changeCount);

  // Hides the panel, and so ends every flight, before the scene is left.
  void StopMoveCard();

  bool HaveCardMove() const override;
  bool HavePlayedCards() const override;
  bool HavePlayableCard() const override;
  void OnBattleStart() override;
  void OnTurnStart(Unit& unit) override;
  void CanPlayNextCard() override;
  void AutoChooseUI() override;
  void TurnEndHint(bool hintState) override;
  void DisableButtonPass() override;
  void ShowCardsCount() override;
  void UpdateCardsInfo() override;
  void RefreshHandCards() override;
  void ShowHeroSkillCount(int count) override;
  void UpdateEquipTimes(const ItemPtr& item, const std::string& times) override;
  UnitView& CreateUIUnit(Unit& unit) override;
  void SetEnergyIcon(Unit& hero) override;

  void OnEnable() override;

 private:
  void OnBattleEndEvent();

  BattleQuestions& questions_;
  Ref<UIFightItem> selectUIItem_;
  Ref<UIFightItem> pointerEnterUIItem_;
};

// Adds the battle screen to a stage that is being built, after the battle's managers and the hub.
UIBattleManager& AddBattleScreen(Stage& stage, UIManager& hub);

}  // namespace tavrin
