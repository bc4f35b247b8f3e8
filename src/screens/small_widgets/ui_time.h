#pragma once

#include "engine/node.h"

namespace tavrin {

class Text;

// A countdown in whole seconds of game time.
class UITime : public Component {
 public:
  // A clock on a node named "Countdown".
  static UITime& AddTo(Node& parent);

  Ref<Text> timeT;
  int duration = 0;

  void Init(int startTime) { duration = startTime; }
  // Counts until it has shown the second after 0.
  Routine TimeDown();
};

}  // namespace tavrin
