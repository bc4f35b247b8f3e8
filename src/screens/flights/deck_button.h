#pragma once

#include "widgets/theme/builders.h"

namespace tavrin {

// The deck in the information bar, with the number of its cards.
class DeckButton : public Component {
 public:
  static UIButton& AddTo(Node& bar, Action onClick);

 protected:
  void Update() override;

 private:
  Ref<Text> countT_;
  int shown_ = -1;
};

}  // namespace tavrin
