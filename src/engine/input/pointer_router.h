#pragma once

#include <array>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ref.h"

namespace tavrin {

// Turns raw pointer input into enters, exits, clicks and drags on the nodes under it.
class PointerRouter {
 public:
  void Route(const InputEvent& event);
  // Things move under a resting pointer too, so the hover is settled once in every frame.
  void EndOfInput();

 private:
  struct Press {
    Ref<Node> clicked;
    Ref<Node> dragged;
    Vec2 start;
    Vec2 last;
    bool dragging = false;
  };

  Node* Hover(Node* hit);
  void OnPress(PointerEvent event);
  void OnRelease(PointerEvent event);
  void Drag();

  // The hit node and its ancestors, innermost first.
  std::vector<Ref<Node>> hovered_;
  std::array<Press, 3> presses_;
  Ref<Node> lastClicked_;
  double lastClickTime_ = 0;
  int clickCount_ = 0;
};

}  // namespace tavrin
