#pragma once

#include "engine/asset_name.h"
#include "engine/draw/graphic.h"

namespace tavrin {

// Draws the eye to an icon: three enlarged ghosts of its picture shrink onto the node's rectangle.
class Echo : public Graphic {
 public:
  // The ghosts start `stagger` seconds apart, and lose `shrinkSpeed` of scale in a second.
  explicit Echo(float stagger = 0.1f, float shrinkSpeed = 5) : stagger_(stagger), shrinkSpeed_(shrinkSpeed) {}

  // Nothing happens while the icon is hidden.
  void Flash(const Sprite& sprite);
  bool IsFlashing() const;

  void Draw(Painter& painter) override;

 private:
  float stagger_;
  float shrinkSpeed_;
  Sprite sprite_;
  double start_ = 0;
  double end_ = 0;
};

// Blows a number up and lets it shrink back, as a routine of `owner`.
void Throb(Component& owner, Node& number, float shrinkSpeed = 4);

}  // namespace tavrin
