#pragma once

#include "engine/node.h"

namespace tavrin {

// The layers of the battle panel and the places between which cards fly. Every layer fills the canvas and
// every place is a point of it, worked out when asked for, so the window may change shape at any time.
class PanelLayout {
 public:
  explicit PanelLayout(Node& panelNode);

  // Back to front.
  Node& panel;
  Node& hudT;
  Node& playedT;
  Node& handT;
  Node& flightT;
  Node& pointT;
  Node& loopT;  // Parked widgets.

  // Measured from the bottom corners.
  static constexpr Vec2 kLibraryOffset{100, 108};
  static constexpr Vec2 kDiscardOffset{-100, 108};

  Vec2 Size() const { return panel.Size(); }
  Vec2 Center() const { return Size() / 2; }

  Vec2 Library() const { return kLibraryOffset; }
  Vec2 Discard() const { return Vec2{Size().x, 0} + kDiscardOffset; }
  // Flights to and from a pile bend toward this point above it.
  Vec2 Bend(Vec2 pile) const { return {Lerp(pile.x, Center().x, 0.3f), Center().y + 160}; }

  // Where cards from outside the piles appear.
  Vec2 Play() const { return Center() + Vec2{0, 120}; }
  // Where played cards lie while they act: high between the hero and his foes, clear of his blows.
  Vec2 Played() const { return Center() + Vec2{-110, 220}; }
  // While the player picks cards they are held up at this height, between what flanks them at either edge:
  // the cards in play, which asked, and the answer.
  float ChoiceLine() const { return Center().y + 140; }
  static constexpr float kChoiceFlank = 210;
  Vec2 PlayedAside() const { return {kChoiceFlank, ChoiceLine()}; }
  // The height at which cards are held up to be seen, and at which those from a pile burn.
  float ShowLine() const { return Center().y + 90; }
  float BurnLine() const { return Size().y * 713 / 1080; }

  // The middle of the fan, and how much higher it sits on a canvas as square as a tablet's.
  Vec2 Hand() const { return {Center().x, 150 + HandLift()}; }
  bool IsSquarish() const { return Size().x < 1.4f * Size().y; }
  float HandLift() const { return IsSquarish() ? 70 : 0; }
  // The height of a card that is enlarged under the pointer.
  float GetLargePos() const { return 292 + HandLift(); }
  // Carrying a card above the first height offers it for play; dropping to the second takes it back.
  float LeaveHeight() const { return 330 + HandLift(); }
  float ReturnHeight() const { return 290 + HandLift(); }
  // Where a card waits while it is aimed.
  Vec2 Aim() const { return Hand() + Vec2{0, 50}; }
};

}  // namespace tavrin
