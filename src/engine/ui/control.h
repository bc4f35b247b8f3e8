#pragma once

#include "engine/component.h"
#include "engine/input/pointer.h"
#include "engine/signal.h"

namespace tavrin {

enum class ControlState { Normal, Hovered, Pressed, Disabled };

// Something the player works with the pointer. A control is behaviour only: whoever builds it adds the
// graphics and dresses them on `stateChanged`. It takes the pointer over its node's whole rectangle.
class Control : public Component, public HoverHandler, public ClickHandler {
 public:
  Signal<ControlState> stateChanged;
  // The pointer came or left, whether or not the control is interactable.
  Signal<bool> hoverChanged;

  ControlState State() const;
  bool IsHovered() const { return hovered_; }
  // A control that is not interactable still shields what lies beneath it.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }

  void Awake() override;
  void OnDisable() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  // Whether the event is one that works the control.
  bool Accepts(const PointerEvent& event) const { return interactable_ && event.button == MouseButton::Left; }
  // Where the event lies in a node's own units.
  static Vec2 PointIn(const Node& node, const PointerEvent& event);

 private:
  void Set(bool& flag, bool value);
  void SetHovered(bool hovered);

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

class Button : public Control {
 public:
  Signal<> clicked;

  void OnPointerClick(const PointerEvent& event) override;
};

// A tick box: a click turns it on or off.
class Toggle : public Control {
 public:
  Signal<bool> valueChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);
  // The node that is active while the toggle is on.
  void SetMark(Node& mark);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  Ref<Node> mark_;
  bool on_ = false;
};

}  // namespace tavrin
