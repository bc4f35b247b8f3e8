#pragma once

#include "engine/asset_name.h"
#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"

namespace tavrin {

// A sprite stretched over its node's rectangle, or plain colour without one. A sprite that has borders
// is drawn as a nine-slice. It lets the pointer through unless `raycastTarget` is set.
class Image : public Graphic {
 public:
  // How a partly filled image grows. Radial fills start at the top.
  enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

  explicit Image(Sprite shown = {}, Color tint = {}) : sprite(std::move(shown)) { color = tint; }

  Sprite sprite;
  BlendMode blend = BlendMode::Alpha;
  bool flipX = false;
  bool flipY = false;
  // Shrinks the picture along one axis, about the rectangle's centre, to keep its shape.
  bool preserveAspect = false;
  // Multiplies the width of a nine-slice's borders.
  float borderScale = 1;
  // The share that is shown; the rest is cut off.
  float fillAmount = 1;
  Fill fill = Fill::LeftToRight;
  // An image of the same widget, drawn after this one within the same parent, that hides it where its sprite
  // is wholly opaque. While both are drawn at full strength, upright to each other and with no clip between
  // them, what it hides of this one is left out.
  const Image* hiddenBehind = nullptr;

  // Gives the node the sprite's own size, in world units if it stands in the world.
  Image& SetNativeSize();

  void Draw(Painter& painter) override;

 private:
  // Where `hiddenBehind` hides this image's `rect`, in fractions of it; empty if it cannot be said.
  Rect HiddenPart(const Painter& painter, const Rect& rect) const;
};

}  // namespace tavrin
