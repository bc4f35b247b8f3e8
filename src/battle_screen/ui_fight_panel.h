#pragma once

#include "battle_screen/panel_layout.h"
#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class CardDisplays;
class CardFlights;
class CardMover;
class EquipmentBar;
class HandFan;
class HeroHud;
class MoveGate;
class PileCounters;
class PlayArea;
class TargetArrow;
class TurnControls;

// All that is on screen only during a battle. It is switched on for each battle and hears the bus only
// then. The work is done by its parts, which reach each other through it.
class UIFightPanel : public Component {
 public:
  // A panel that is switched off.
  static UIFightPanel& AddTo(Node& layer);
  explicit UIFightPanel(Node& node);

  const PanelLayout layout;
  MoveGate& gate;
  HeroHud& hud;
  PileCounters& piles;
  TurnControls& controls;
  EquipmentBar& equipment;
  HandFan& hand;
  PlayArea& played;
  TargetArrow& arrow;
  CardFlights& flights;
  CardDisplays& displays;
  CardMover& mover;

  void BattleStart();
  // Drops every card widget, icon, flight and count. Only the pool is kept.
  void BattleEnd();

  // Makes widgets, icons and counters equal to the piles. Only while nothing is in flight.
  void ShowTruePiles();

  void LateUpdate() override;
};

}  // namespace tavrin
