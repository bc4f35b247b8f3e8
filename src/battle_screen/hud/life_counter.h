#pragma once

#include "engine/draw/graphic.h"
#include "engine/node.h"

namespace tavrin {

class Text;

// The hero's life, where others have a health bar: a heart with the number of cards he has left, and a
// row of little cards, red for the draw pile, gold for the hand and grey for those discarded.
class LifeCounter : public Graphic {
 public:
  static LifeCounter& AddTo(Node& parent);
  explicit LifeCounter(Node& node);

  int Shown() const { return library_ + hand_; }

  void LateUpdate() override;
  void Draw(Painter& painter) override;

 private:
  Node& heart_;
  Text& lifeT_;
  int library_ = 0;
  int hand_ = 0;
  int discard_ = 0;
  float swell_ = 0;
};

}  // namespace tavrin
