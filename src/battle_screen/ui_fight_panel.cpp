/*
 * Builds the battle screen's panel as one node whose parts are components that share the layout's
 * nodes and reach each other through the panel. BattleStart() switches it on and BattleEnd()
 * switches it off and empties it. In between, LateUpdate() brings widgets and counters in line
 * with the piles on frames when the gate reports no card move.
 */
#include "battle_screen/ui_fight_panel.h"

#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/target_arrow.h"
#include "battle_screen/hud/equipment_bar.h"
#include "battle_screen/hud/hero_hud.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/moves/card_displays.h"
#include "battle_screen/moves/card_flights.h"
#include "battle_screen/moves/card_mover.h"
#include "battle_screen/moves/move_gate.h"
#include "widgets/motion.h"

namespace tavrin {

UIFightPanel& UIFightPanel::AddTo(Node& layer) {
  Node& node = layer.AddChild("FightPanel").Fill();
  node.SetActive(false);
  return node.Add<UIFightPanel>(node);
}

// Members are built in the order of their declaration: layout comes first because the parts take
// their nodes from it. A part is handed the panel half built, so its constructor may not use a
// part declared after it.
UIFightPanel::UIFightPanel(Node& node)
    : layout(node),
      gate(node.Add<MoveGate>(*this)),
      hud(node.Add<HeroHud>(layout.hudT)),
      piles(node.Add<PileCounters>(layout)),
      controls(node.Add<TurnControls>(*this)),
      equipment(node.Add<EquipmentBar>(*this)),
      hand(node.Add<HandFan>(*this)),
      played(node.Add<PlayArea>(*this)),
      arrow(layout.pointT.Add<TargetArrow>(*this)),
      flights(node.Add<CardFlights>(*this)),
      displays(node.Add<CardDisplays>(*this)),
      mover(node.Add<CardMover>(*this)) {
  layout.hudT.Add<FadeIn>(0.4f);
}

void UIFightPanel::BattleStart() {
  controls.Reset();
  GetNode().SetActive(true);
}

void UIFightPanel::BattleEnd() {
  // Switching off ends every routine of every part.
  GetNode().SetActive(false);
  arrow.DeletePoints();
  hand.Clear();
  played.Clear();
  layout.flightT.DestroyChildren();
  equipment.Clear();
  controls.Reset();
  mover.Reset();
  gate.Reset();
}

void UIFightPanel::ShowTruePiles() {
  played.DropStrays();
  hand.RefreshHandCards();
  equipment.RefreshEquips();
  piles.ShowCardsCount();
}

// Some skills exchange the contents of a pile without a word.
void UIFightPanel::LateUpdate() {
  // While a card moves, its pile has already changed but its widget has not arrived, so the true
  // state waits.
  if (!gate.HaveCardMove()) ShowTruePiles();
}

}  // namespace tavrin
