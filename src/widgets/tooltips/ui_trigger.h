#pragma once

#include <functional>

#include "engine/input/pointer.h"
#include "engine/node.h"

namespace tavrin {

class UIButton;

// A hover area that keeps a tooltip open for as long as the pointer is on it.
class UITrigger : public Component, public HoverHandler {
 public:
  // Makes the node take the pointer. `open` may answer null.
  static UITrigger& AddTo(Node& area, std::function<Node*()> open = {});

  std::function<Node*()> openTooltip;
  // True as the pointer comes, false as it goes.
  Signal<bool> hovered;
  // A button that lights up with the area. While it is disabled, so is the area.
  Ref<UIButton> uiButton;
  bool interactable = true;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void OnDisable() override { OnPointerExit({}); }

 private:
  bool IsInteractable() const;

  bool entered_ = false;
  Ref<Node> info_;
};

}  // namespace tavrin
