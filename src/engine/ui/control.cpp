/*
 * Derives one state from hover, press and whether the control is interactable, and raises signals
 * when that state, the hover or a toggle's value changes. Buttons and toggles add only what an
 * accepted click does.
 */
#include "engine/ui/control.h"

#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"
#include "engine/engine.h"

namespace tavrin {

ControlState Control::State() const {
  if (!interactable_) return ControlState::Disabled;
  if (pressed_) return ControlState::Pressed;
  return hovered_ ? ControlState::Hovered : ControlState::Normal;
}

void Control::Set(bool& flag, bool value) {
  // Comparing states rather than flags keeps masked changes silent: a pointer that leaves during a
  // press clears the hover, but the state stays Pressed.
  const ControlState before = State();
  flag = value;
  if (State() != before) stateChanged(State());
}

void Control::SetInteractable(bool interactable) { Set(interactable_, interactable); }

void Control::Awake() { GetNode().Add<HitArea>(); }

// A control that is switched off hears of no exit or release.
void Control::OnDisable() {
  Set(pressed_, false);
  SetHovered(false);
}

void Control::SetHovered(bool hovered) {
  if (hovered == hovered_) return;
  Set(hovered_, hovered);
  hoverChanged(hovered);
}

void Control::OnPointerEnter(const PointerEvent&) { SetHovered(true); }
void Control::OnPointerExit(const PointerEvent&) { SetHovered(false); }

void Control::OnPointerDown(const PointerEvent& event) {
  if (Accepts(event)) Set(pressed_, true);
}

void Control::OnPointerUp(const PointerEvent& event) {
  // Accepts is not asked, so a press also ends on a control that stopped being interactable
  // meanwhile.
  if (event.button == MouseButton::Left) Set(pressed_, false);
}

Vec2 Control::PointIn(const Node& node, const PointerEvent& event) {
  // Nodes in the world need the canvas position turned into world units before their own transform
  // is undone.
  const Camera* camera = node.IsWithin(CurrentStage().World()) ? Find<Camera>() : nullptr;
  return node.ToGlobal().Inverse()(camera ? camera->CanvasToWorld(event.position) : event.position);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) clicked();
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  // Stored before the signal, so that handlers asking IsOn get the new value.
  SetOnWithoutNotify(on);
  valueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  on_ = on;
  if (mark_) mark_->SetActive(on);
}

void Toggle::SetMark(Node& mark) {
  mark_ = &mark;
  mark.SetActive(on_);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) SetOn(!on_);
}

}  // namespace tavrin
