#pragma once

#include "engine/draw/graphic.h"
#include "engine/node.h"

namespace tavrin {

class UIFightItem;
class UIFightPanel;

// The chain that arcs from an aimed card to the pointer, and reddens over a target.
class TargetArrow : public Graphic {
 public:
  explicit TargetArrow(UIFightPanel& panel) : panel_(panel) {}

  // Starts the arrow, if there is none, and sends the card to its place for aiming.
  void DrawLine(UIFightItem& card);
  void ShowPointsLight(bool showLight) { lit_ = showLight; }
  void DeletePoints();

  bool HaveLine() const { return haveLine_; }
  bool IsLit() const { return haveLine_ && lit_; }

  void Draw(Painter& painter) override;

 private:
  UIFightPanel& panel_;
  Ref<UIFightItem> card_;
  bool haveLine_ = false;
  bool lit_ = false;
};

}  // namespace tavrin
