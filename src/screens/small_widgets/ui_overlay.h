#pragma once

#include <string>

#include "engine/node.h"

namespace tavrin {

// A line of text that rises for a second of game time, and is gone.
class UIOverlay : public Component {
 public:
  // A widget on a node named "Overlay".
  static UIOverlay& AddTo(Node& parent);

  void Init(const std::string& msg);

 private:
  Routine Move();
};

}  // namespace tavrin
