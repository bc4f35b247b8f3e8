/*
 * Turns pointer positions into values from 0 to 1 for a level slider and an upright scrollbar.
 * SetValue places the handle and then raises the signal if the clamped value is new;
 * SetValueWithoutNotify places it in silence, for owners that would otherwise hear their own
 * change. A press moves the slider at once, while the bar first notes where its handle was
 * gripped.
 */
#include "engine/ui/slider.h"

#include "engine/node.h"

namespace tavrin {
namespace {

constexpr float kShortestHandle = 64;

}  // namespace

void Slider::SetValue(float value) {
  if (Clamp01(value) == value_) return;
  SetValueWithoutNotify(value);
  valueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp01(value);
  if (handle_) handle_->anchor = Vec2{value_, 0.5f};
  if (fill_) fill_->fillAmount = value_;
}

void Slider::SetHandle(Node& handle) {
  handle_ = &handle;
  SetValueWithoutNotify(value_);
}

void Slider::SetFill(Image& fill) {
  fill_ = &fill;
  SetValueWithoutNotify(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = GetNode().LocalRect();
  if (Accepts(event) && track.Size().x > 0)
    SetValue((PointIn(GetNode(), event).x - track.min.x) / track.Size().x);
}

void Scrollbar::SetValue(float value) {
  if (Clamp01(value) == value_) return;
  SetValueWithoutNotify(value);
  valueChanged(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  value_ = Clamp01(value);
  PlaceHandle();
}

void Scrollbar::SetHandleShare(float share) {
  share_ = Clamp01(share);
  PlaceHandle();
}

void Scrollbar::SetHandle(Node& handle) {
  handle_ = &handle;
  PlaceHandle();
}

float Scrollbar::HandleLength() const {
  const float length = GetNode().Size().y;
  // A bar of 400 with a share of 0.1 gets 64 rather than 40. A bar of 100 gets at least 50, so a
  // small share still leaves room to travel.
  return std::max(length * share_, std::min(kShortestHandle, length / 2));
}

void Scrollbar::PlaceHandle() {
  if (!handle_) return;
  // With its pivot at its anchor, the handle stays inside the bar at both ends.
  handle_->Pin({0.5f, value_});
  handle_->stretch.y = 0;
  handle_->size.y = HandleLength();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!Accepts(event)) return;
  const Rect bar = GetNode().LocalRect();
  const float half = HandleLength() / 2;
  // The centre stays half a handle from either end. A press on the handle keeps this distance and
  // moves nothing; one beside it centres the handle there, as far as the ends allow.
  grip_ = PointIn(GetNode(), event).y - Lerp(bar.min.y + half, bar.max.y - half, value_);
  if (std::abs(grip_) <= half) return;
  grip_ = 0;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const Rect bar = GetNode().LocalRect();
  const float travel = bar.Size().y - HandleLength();
  if (!Accepts(event) || travel <= 0) return;
  // On a bar from 0 to 400 with a handle of 100, gripped 30 above its centre, a pointer at 260
  // gives (260 - 30 - 50) / 300 = 0.6.
  SetValue((PointIn(GetNode(), event).y - grip_ - bar.min.y - HandleLength() / 2) / travel);
}

}  // namespace tavrin
