/*
 * Creates the layers from back to front; the order of the member declarations, not of this list,
 * decides which comes first.
 */
#include "battle_screen/panel_layout.h"

namespace tavrin {

PanelLayout::PanelLayout(Node& panelNode)
    : panel(panelNode),
      hudT(panel.AddChild("Hud").Fill()),
      playedT(panel.AddChild("Played").Fill()),
      handT(panel.AddChild("Hand").Fill()),
      flightT(panel.AddChild("Flights").Fill()),
      pointT(panel.AddChild("Arrow").Fill()),
      loopT(panel.AddChild("Pool").Fill()) {}

}  // namespace tavrin
