#pragma once

#include "engine/input/pointer.h"
#include "engine/node.h"
#include "engine/ui/slider.h"

namespace tavrin {

// Shows a tall content through its node's rectangle, and scrolls it up and down by wheel, drag and bar.
// It moves in real time, so it works while the game stands.
class ScrollView : public Component, public DragHandler, public WheelHandler, public ClickHandler {
 public:
  // Raised with the new offset whenever it changes.
  Signal<float> scrolled;
  // Units to a notch of the wheel.
  float wheelStep = 140;

  // The parent of what scrolls: as wide as the view, with its pivot at its top centre. Pin children to its
  // kTop or kTopLeft, and say how tall they come to.
  Node& Content();
  void SetContentHeight(float height) { Content().size.y = height; }
  // The bar follows the view and moves it, and is switched off while everything fits. It must not be a
  // child of the view, which clips.
  void SetScrollbar(Scrollbar& bar);

  // How much of the content lies above the view.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  // Jumps there, within the limits, and stops any glide.
  void SetOffset(float offset);
  // 1 at the top, 0 at the bottom, as on the bar.
  float Value() const;
  void SetValue(float value) { SetOffset((1 - value) * MaxOffset()); }
  // Scrolls no further than it takes to show a node of the content.
  void Reveal(const Node& node);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnWheel(float notches) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void MoveTo(float offset);
  void Glide(float seconds);
  void SyncBar();

  Ref<Node> content_;
  Ref<Scrollbar> bar_;
  Connection barMoved_;
  float offset_ = 0;
  // The way still to go after a notch of the wheel or a fling, and how quickly it is used up.
  float glide_ = 0;
  float glideRate_ = 0;
  bool dragging_ = false;
  float draggedThisFrame_ = 0;
  float dragSpeed_ = 0;
};

}  // namespace tavrin
