#pragma once

#include "engine/draw/image.h"
#include "engine/ui/control.h"

namespace tavrin {

// A value from 0 to 1, set by pressing or dragging along the node's width.
class Slider : public Control, public DragHandler {
 public:
  Signal<float> valueChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // A child that the slider anchors at the value, from its left edge to its right.
  void SetHandle(Node& handle);
  // An image whose fill amount follows the value.
  void SetFill(Image& fill);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Ref<Node> handle_;
  Ref<Image> fill_;
  float value_ = 0;
};

// An upright bar whose value runs from 0 at the bottom to 1 at the top.
class Scrollbar : public Control, public DragHandler {
 public:
  Signal<float> valueChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The share of the bar that the handle covers; it never gets too short to take hold of.
  void SetHandleShare(float share);
  // A child that the bar places and gives its height. Its width is its own.
  void SetHandle(Node& handle);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  float HandleLength() const;
  void PlaceHandle();

  Ref<Node> handle_;
  float value_ = 1;
  float share_ = 0.2f;
  // How far above the handle's centre it was taken hold of.
  float grip_ = 0;
};

}  // namespace tavrin
