#pragma once

#include <vector>

#include "screens/keyboard/key_line.h"

namespace tavrin {

enum class SetType { Environment, Control, Light, Language, Exit };

class UISetButton : public KeyLine {
 public:
  SetType setType = SetType::Environment;
};

// A column of the kinds of settings, with a highlight for its owner to move.
class UISet : public Component {
 public:
  // A menu on a node named "SetMenu".
  static UISet& AddTo(Node& parent);

  std::vector<Ref<UISetButton>> uiSetButtons;
  int selectIndex = 0;

  void Init() { Highlight(0); }
  // Moves by `i` buttons, round the ends.
  void CursorChange(int i);

 private:
  void AddButtonFor(SetType type, TextKey caption);
  void Highlight(int index);
};

}  // namespace tavrin
