/*
 * Scrolls a content node by one offset, in units from the top. Wheel and fling store a distance in
 * glide_, which Update spends a little each frame, while a drag moves the content at once and the
 * bar ends any glide. Every change of the offset goes through MoveTo, which clamps it and raises
 * the signal; SyncBar then brings the bar into line without a signal.
 */
#include "engine/ui/scroll_view.h"

#include "engine/engine.h"

namespace tavrin {
namespace {

// A glide uses up this many times what is left of it in a second.
constexpr float kWheelRate = 18;
constexpr float kFlingRate = 4;
// In units. The last bit is taken in one step, as a fading glide would otherwise hardly end.
constexpr float kShortestGlide = 0.5f;
// The speed of a drag is averaged over about this long, so a finger that has stopped does not fling.
constexpr float kDragMemorySeconds = 0.05f;

}  // namespace

Node& ScrollView::Content() {
  if (!content_) {
    content_ = &GetNode().AddChild("Content").Pin(kTop);
    content_->stretch.x = 1;
  }
  return *content_;
}

void ScrollView::SetScrollbar(Scrollbar& bar) {
  bar_ = &bar;
  barMoved_ = bar.valueChanged.Connect([this](float value) { SetValue(value); });
}

float ScrollView::MaxOffset() const {
  return content_ ? std::max(0.f, content_->Size().y - GetNode().Size().y) : 0;
}

float ScrollView::Value() const { return MaxOffset() > 0 ? Clamp01(1 - offset_ / MaxOffset()) : 1; }

void ScrollView::SetOffset(float offset) {
  glide_ = 0;
  MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
  offset = std::clamp(offset, 0.f, MaxOffset());
  if (offset == offset_) return;
  offset_ = Content().position.y = offset;
  scrolled(offset);
}

void ScrollView::Reveal(const Node& node) {
  const Rect place = (Content().ToGlobal().Inverse() * node.ToGlobal())(node.LocalRect());
  // The content's top is at 0 and y falls downwards. In a view 400 high, a node from -700 to -600
  // takes offset 0 to 300. If the node is taller than the view, its top wins.
  SetOffset(std::min(std::max(offset_, -place.min.y - GetNode().Size().y), -place.max.y));
}

void ScrollView::Awake() {
  GetNode().clipsChildren = true;
  GetNode().Add<HitArea>();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  glide_ = 0;
}

void ScrollView::Update() {
  const float seconds = Time::RealDelta();
  // A frame without time would divide by zero; its movement waits for the next.
  if (dragging_ && seconds > 0) {
    dragSpeed_ =
        Lerp(dragSpeed_, std::exchange(draggedThisFrame_, 0) / seconds, seconds / kDragMemorySeconds);
  }
  Glide(seconds);
  SyncBar();
}

// Also brings the offset back within a content that has shrunk.
void ScrollView::Glide(float seconds) {
  glide_ = std::clamp(glide_, -offset_, std::max(0.f, MaxOffset() - offset_));
  // The share depends on the time passed: 140 units at rate 18 give about 36 in a sixtieth of a
  // second.
  const float step =
      std::abs(glide_) < kShortestGlide ? glide_ : glide_ * (1 - std::exp(-glideRate_ * seconds));
  glide_ -= step;
  MoveTo(offset_ + step);
}

void ScrollView::SyncBar() {
  if (!bar_) return;
  const bool needed = MaxOffset() > 0;
  if (bar_->GetNode().IsActive() != needed) bar_->GetNode().SetActive(needed);
  if (!needed) return;
  bar_->SetHandleShare(GetNode().Size().y / content_->Size().y);
  bar_->SetValueWithoutNotify(Value());
}

void ScrollView::OnWheel(float notches) {
  // What is left of a fling is dropped, while notches in a row add up.
  if (glideRate_ != kWheelRate) glide_ = 0;
  glide_ -= notches * wheelStep;
  glideRate_ = kWheelRate;
}

void ScrollView::OnPointerDown(const PointerEvent&) { glide_ = 0; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  glide_ = draggedThisFrame_ = dragSpeed_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float way = GetNode().ToGlobal().Inverse().Direction(event.delta).y;
  draggedThisFrame_ += way;
  MoveTo(offset_ + way);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  // A glide starts out at its length times its rate, so this one takes on the speed of the drag:
  // 800 units a second become 200 units.
  glide_ = dragSpeed_ / kFlingRate;
  glideRate_ = kFlingRate;
}

}  // namespace tavrin
