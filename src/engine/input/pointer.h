#pragma once

#include "engine/input/input.h"
#include "engine/math.h"

namespace tavrin {

class Node;

struct PointerEvent {
  // In canvas units.
  Vec2 position;
  // For a drag, the way since the last call, and where the button went down.
  Vec2 delta;
  Vec2 pressPosition;
  MouseButton button = MouseButton::Left;
  // Whether the button went down rather than up.
  bool pressed = false;
  // 2 for the second click of a double click.
  int clickCount = 0;
  bool touch = false;
};

// A component implements these to hear the pointer. The topmost graphic under it is the hit; a graphic
// without handlers still shields what lies beneath.

// Heard by the hit node and all its ancestors.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

// Heard, for any button, by the nearest node at or above the hit that has one.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Pressed and released on the same node, and no other node was dragged in between.
  virtual void OnPointerClick(const PointerEvent&) {}
};

// Heard, for the left button, by the nearest node at or above the press that has one.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

// The node of the topmost graphic at a point of the canvas: on the canvas, else in the world, else null.
Node* HitTest(Vec2 point);

}  // namespace tavrin
