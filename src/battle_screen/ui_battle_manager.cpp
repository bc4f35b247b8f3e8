/*
 * Connects the battle's rules and the battle's widgets. Calls from the rules are mostly passed
 * straight to the part of the panel, or to the questions, that handles them. The state kept here
 * is the held card and the card under the pointer; holding a hand card also locks the buttons.
 * OnBattleStart and OnBattleEndEvent frame a battle, and the second closes open questions before
 * it ends the panel they work on.
 */
#include "battle_screen/ui_battle_manager.h"

#include <algorithm>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/target_arrow.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/block_badge.h"
#include "battle_screen/hud/equipment_bar.h"
#include "battle_screen/hud/hero_hud.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/moves/move_gate.h"
#include "battle_screen/prompts/battle_questions.h"
#include "battle_screen/ui_fight_panel.h"
#include "battle_screen/units/ui_fight_unit.h"
#include "core/events/event_manager.h"
#include "engine/draw/camera.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/ui_button.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kPlayerCardScale = 0.5f;

// For the hub's nodes that may be null; those are skipped.
void SetActiveIfThere(Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

// The managers' node is passed twice: as the place for this component, and to its constructor,
// which puts BattleQuestions on the same node.
UIBattleManager& AddBattleScreen(Stage& stage, UIManager& hub) {
  return stage.Managers().Add<UIBattleManager>(stage.Managers(), hub);
}

// Members are built in the order of their declaration. uiFightPanel has to come before buttons,
// which point into its piles, and questions_ comes last because it is handed this object, whose
// other references are set by then.
UIBattleManager::UIBattleManager(Node& managers, UIManager& uiManager)
    : hub(uiManager),
      uiFightUnitT(hub.worldLayer.AddChild("Units").Fill()),
      uiFightPanel(UIFightPanel::AddTo(hub.hudLayer)),
      floatingTexts(hub.cardCanvas.AddChild("FloatingTexts").Fill().Add<FloatingTexts>()),
      buttons{&uiFightPanel.piles.library.button, &uiFightPanel.piles.discard.button},
      questions_(managers.Add<BattleQuestions>(*this)) {
  uiFightPanel.piles.library.button.clicked.Add([this] { ShowLibraryCards(); });
  uiFightPanel.piles.discard.button.clicked.Add([this] { ShowDiscardCards(); });
}

void UIBattleManager::OnEnable() {
  Listen(EventManager::OnBattleEndEvent(), &UIBattleManager::OnBattleEndEvent);
}

void UIBattleManager::OnBattleStart() {
  SetActiveIfThere(hub.jumpOver, false);
  SetActiveIfThere(hub.pathPanel, false);
  uiFightPanel.BattleStart();
}

void UIBattleManager::OnBattleEndEvent() {
  // The battle can end with no hero, or with one that has no widget. The cast holds because
  // CreateUIUnit makes every view it returns a UIFightUnit.
  if (const Unit* hero = GameManager::GetInstance()->player; hero && hero->uiFightUnit) {
    auto& widget = static_cast<UIFightUnit&>(*hero->uiFightUnit);
    widget.HideInfos();
    widget.StopCreateInfo();
  }
  // Goes before the panel's own BattleEnd, since closing a choice hands picked cards back to the
  // panel's hand.
  questions_.BattleEnd();
  uiFightPanel.BattleEnd();
  floatingTexts.Clear();
  // Drops the held card and, by passing null, also switches the buttons on again.
  SetSelectUICard(nullptr);
  uiFightPanel.hud.ShowEnergy(0);
  uiFightPanel.hud.block.Show(0);
  SetActiveIfThere(hub.pathPanel, true);
}

void UIBattleManager::StopMoveCard() { uiFightPanel.GetNode().SetActive(false); }

// Chooser and Prompt turn null as soon as they are answered, so a question that is only waiting to
// be destroyed does not count.
bool UIBattleManager::HavePopWindow() const {
  return questions_.Chooser() || questions_.Prompt() || hub.uiItemPanel || hub.cardGroup;
}

void UIBattleManager::ShowLibraryCards() {
  const ItemList cards = CardManager::GetInstance()->GetLibraryCardsForUI();
  hub.ShowCards(cards, CardUIOption::None, CardList::DrawPile, 0, MergeType::All).SetReturnButton(true);
}

void UIBattleManager::ShowDiscardCards() {
  const ItemList& cards = CardManager::GetInstance()->discardCards;
  hub.ShowCards(cards, CardUIOption::None, CardList::DiscardPile, 0, MergeType::All).SetReturnButton(true);
}

// Only a card of type Fight locks the buttons. Taking up another type, such as HeroSkill, leaves
// them as they were, while letting go always unlocks them.
void UIBattleManager::SetSelectUICard(UIFightItem* uiFightItem) {
  selectUIItem_ = uiFightItem;
  if (!uiFightItem) {
    SetButtonsEnable(true);
  } else if (uiFightItem->uiItemType == UIItemType::Fight) {
    SetButtonsEnable(false);
  }
}

// Does nothing when no card is held, so it can be called at any time, as UIFightChoose::AutoChoose
// does before it fills the row.
void UIBattleManager::ReturnSelectedCard() {
  if (selectUIItem_) selectUIItem_->ReturnHand();
}

// Ignored while no card is held. Null takes the target away again and turns the arrow's light off.
void UIBattleManager::SetSelectUnit(UIFightUnit* uiFightUnit) {
  if (!selectUIItem_) return;
  selectUIItem_->uiFightUnit = uiFightUnit;
  uiFightPanel.arrow.ShowPointsLight(uiFightUnit != nullptr);
}

void UIBattleManager::SetPointerEnterUICard(UIFightItem* uiFightItem) { pointerEnterUIItem_ = uiFightItem; }

// The hero skill belongs to the turn controls and is not in the list, so it is switched
// separately. Entries can be null and are passed over.
void UIBattleManager::SetButtonsEnable(bool enable) {
  for (UIButton* button : buttons) {
    if (button) button->SetInteractable(enable);
  }
  uiFightPanel.controls.SetHeroSkillInteractable(enable);
}

// The widget hangs on the card canvas, not in the hand. Both scales are equal, so it keeps its
// size under the pointer. No card is set here, which is left to the caller, and the player must
// exist because the position is taken from it.
UIFightItem& UIBattleManager::CreatePlayerCard() {
  UIFightItem& widget = UIFightItem::AddTo(hub.cardCanvas, uiFightPanel);
  widget.normalScale = widget.largeScale = kPlayerCardScale;
  widget.SetUIItemType(UIItemType::HeroSkill);
  widget.SetInteractive(true);
  widget.GetNode().position = GetPlayerCardPosition();
  return widget;
}

// Uses the hero's card if there is one and the middle of the body otherwise. The point is
// converted with the camera as it is now, so it has to be asked for again after either has moved.
Vec2 UIBattleManager::GetPlayerCardPosition() const {
  const Unit& hero = *GameManager::GetInstance()->player;
  return Find<Camera>()->WorldToCanvas(hero.playerCard ? hero.playerCard->GlobalPosition()
                                                       : hero.GetBodyCentre());
}

UnitView& UIBattleManager::CreateUIUnit(Unit& unit) { return UIFightUnit::AddTo(uiFightUnitT, *this, unit); }

void UIBattleManager::SetEnergyIcon(Unit& hero) {
  uiFightPanel.hud.SetEnergyIcon(hero.energyIcon);
  uiFightPanel.controls.SetHeroSkillButtonIcon(hero);
}

// The unit must already have its view, as the pointer is not tested.
bool UIBattleManager::IsUIUnitHide(const Unit& unit) const {
  return static_cast<const UIFightUnit&>(*unit.uiFightUnit).IsHide();
}

void UIBattleManager::ShowUnitDialog(Unit& unit, const std::string& text) {
  unit.uiFightUnit->ShowDialog(text, false);
}

// Only the sign matters: 3 starts one flight just as 1 does, and 0 ends one just as -1 does.
// Several flights therefore need one call each, for the start and for the end.
void UIBattleManager::ChangeMoveCount(int changeCount) {
  changeCount > 0 ? uiFightPanel.gate.ChangeMoveCount(1) : uiFightPanel.gate.MoveCardEnd();
}

bool UIBattleManager::HaveCardMove() const { return uiFightPanel.gate.HaveCardMove(); }
bool UIBattleManager::HavePlayedCards() const { return !uiFightPanel.played.Cards().empty(); }

// Judged by the widgets in the hand and whether their cursor is active, not by asking the rules.
// An empty hand gives false.
bool UIBattleManager::HavePlayableCard() const {
  return std::ranges::any_of(uiFightPanel.hand.Cards(),
                             [](const UIFightItem* widget) { return widget->IsCursorActive(); });
}

// From here on the calls are handed over without any check or state of their own.
void UIBattleManager::OnTurnStart(Unit& unit) { uiFightPanel.controls.OnTurnStartEvent(unit); }
void UIBattleManager::CanPlayNextCard() { uiFightPanel.gate.CanPlayNextCard(); }
void UIBattleManager::AutoChooseUI() { questions_.AutoChooseUI(); }
void UIBattleManager::TurnEndHint(bool hintState) { uiFightPanel.controls.TurnEndHint(hintState); }
void UIBattleManager::DisableButtonPass() { uiFightPanel.controls.pass.GetNode().SetActive(false); }
void UIBattleManager::ShowCardsCount() { uiFightPanel.piles.ShowCardsCount(); }
void UIBattleManager::UpdateCardsInfo() { uiFightPanel.hand.UpdateInfos(); }
void UIBattleManager::RefreshHandCards() { uiFightPanel.hand.RefreshHandCards(); }
void UIBattleManager::ShowHeroSkillCount(int count) { uiFightPanel.controls.ShowHeroSkillCount(count); }

void UIBattleManager::UpdateEquipTimes(const ItemPtr& item, const std::string& times) {
  uiFightPanel.equipment.UpdataEquipTimes(item, times);
}

}  // namespace tavrin
