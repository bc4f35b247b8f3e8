/*
 * Turns presses, releases, wheel notches and movement into handler calls on nodes. Route takes the
 * place from Input rather than from the event, so the event has to be applied there first;
 * EndOfInput then settles hover and drag. Each button has a slot that OnPress fills and OnRelease
 * empties, and Drag advances the left one.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/roster.h"

namespace tavrin {
namespace {

constexpr float kDragThreshold = 12;
constexpr double kDoubleClickSeconds = 0.3;

template <class Handler>
Handler* AsHandler(const std::unique_ptr<Component>& component) {
  // A disabled or inactive component hears nothing, and does not make its node count as a handler
  // either.
  return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && !std::ranges::any_of(node->Components(), AsHandler<Handler>)) node = node->Parent();
  return node;
}

// By index: a handler may add components to its node.
template <class Handler, class Param, class Argument>
void Send(Node* node, void (Handler::*method)(Param), const Argument& argument) {
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    if (Handler* handler = AsHandler<Handler>(node->Components()[i])) (handler->*method)(argument);
  }
}

PointerEvent Here() { return {.position = Input::MousePosition(), .touch = Input::IsTouch()}; }

// An absent pointer hits nothing, which makes Hover send the exits.
Node* UnderPointer() { return Input::IsPointerPresent() ? HitTest(Input::MousePosition()) : nullptr; }

}  // namespace

void PointerRouter::Route(const InputEvent& input) {
  PointerEvent event = Here();
  event.button = input.button;
  event.pressed = input.kind == InputEvent::Kind::Press;
  switch (input.kind) {
    case InputEvent::Kind::Press: return OnPress(event);
    case InputEvent::Kind::Release: return OnRelease(event);
    case InputEvent::Kind::Wheel:
      return Send(NearestWith<WheelHandler>(UnderPointer()), &WheelHandler::OnWheel, input.wheel);
    default: return;
  }
}

void PointerRouter::EndOfInput() {
  Hover(UnderPointer());
  Drag();
}

Node* PointerRouter::Hover(Node* hit) {
  // The innermost node settles it: if that is unchanged, no handler is called.
  if (hovered_.empty() ? !hit : hit && hovered_.front() == hit) return hit;

  std::vector<Ref<Node>> chain;
  for (Node* node = hit; node; node = node->Parent()) chain.emplace_back(node);
  // Moving from button A to button B in one panel turns {A, panel} into {B, panel}: A hears the
  // exit, then B the enter, and the panel hears nothing.
  const std::vector<Ref<Node>> before = std::exchange(hovered_, chain);
  const auto holds = [](const std::vector<Ref<Node>>& nodes, Node* node) {
    return std::ranges::find(nodes, node, &Ref<Node>::Get) != nodes.end();
  };
  for (Node* node : before) {
    if (!holds(chain, node)) Send(node, &HoverHandler::OnPointerExit, Here());
  }
  for (Node* node : chain) {
    if (!holds(before, node)) Send(node, &HoverHandler::OnPointerEnter, Here());
  }
  return hit;
}

void PointerRouter::OnPress(PointerEvent event) {
  // Hover comes first, so a finger that lands on a node gives it the enter before the down.
  Node* hit = Hover(HitTest(event.position));
  Press& press = presses_[static_cast<std::size_t>(event.button)];
  press = {NearestWith<ClickHandler>(hit), NearestWith<DragHandler>(hit), event.position, event.position};

  // Each press is timed from the one before: presses on one node at 0, 0.2 and 0.4 seconds count
  // 1, 2 and 3.
  const bool again =
      press.clicked == lastClicked_.Get() && Time::RealNow() - lastClickTime_ < kDoubleClickSeconds;
  clickCount_ = again ? clickCount_ + 1 : 1;
  lastClicked_ = press.clicked;
  lastClickTime_ = Time::RealNow();

  event.pressPosition = event.position;
  event.clickCount = clickCount_;
  Send(press.clicked.Get(), &ClickHandler::OnPointerDown, event);
  Service<Roster>().MouseButton(event);
}

void PointerRouter::OnRelease(PointerEvent event) {
  Node* hit = Hover(HitTest(event.position));
  // The last stretch of movement is delivered while the slot is still filled; it may yet start a
  // drag and so take the click away.
  Drag();
  const Press press = std::exchange(presses_[static_cast<std::size_t>(event.button)], {});
  event.pressPosition = press.start;
  event.clickCount = clickCount_;

  // Worked out before OnPointerUp is sent, as that handler may change the tree.
  const bool releasedOnPressed = NearestWith<ClickHandler>(hit) == press.clicked;
  Send(press.clicked.Get(), &ClickHandler::OnPointerUp, event);
  if (releasedOnPressed) Send(press.clicked.Get(), &ClickHandler::OnPointerClick, event);
  if (press.dragging) Send(press.dragged.Get(), &DragHandler::OnEndDrag, event);
  Service<Roster>().MouseButton(event);
}

void PointerRouter::Drag() {
  Press& press = presses_[static_cast<std::size_t>(MouseButton::Left)];
  PointerEvent event = Here();
  if (!press.dragged || event.position == press.last) return;
  // Until the drag starts, last stays at the press, so the first delta covers the whole way. From
  // {0, 0}, {9, 7} is about 11.4 away and waits; {9, 8} is about 12.04 away and starts with a
  // delta of {9, 8}.
  if (!press.dragging && Distance(press.start, event.position) < kDragThreshold) return;

  event.pressPosition = press.start;
  event.delta = event.position - std::exchange(press.last, event.position);
  if (!std::exchange(press.dragging, true)) {
    // Scrolling a list by one of its buttons must not click the button.
    if (press.clicked != press.dragged.Get()) {
      // The button hears its up early, and the emptied field keeps OnRelease from sending another.
      Send(std::exchange(press.clicked, nullptr).Get(), &ClickHandler::OnPointerUp, event);
    }
    Send(press.dragged.Get(), &DragHandler::OnBeginDrag, event);
  }
  Send(press.dragged.Get(), &DragHandler::OnDrag, event);
}

}  // namespace tavrin
