#pragma once

#include <vector>

#include "engine/node.h"
#include "run/saves/attribute_ui_data.h"

namespace tavrin {

class UIAttributeChoose;

// The row of one run modifier. It is selected while its mark is on.
class UIAttribute : public Component {
 public:
  AttributeUIData attributeUIData;
  Ref<Node> mark;

  // Fills the row, and makes it as tall as its text needs.
  void Init(AttributeUIData modifier, UIAttributeChoose& chooser);
  void OnClick();

 private:
  Ref<UIAttributeChoose> choosePanel_;
};

// Lets the player pick the modifiers of his next run. Nothing changes until he confirms.
class UIAttributeChoose : public Component {
 public:
  // The helpful ones first.
  std::vector<Ref<UIAttribute>> uiAttributes;

  void Init();
  // Deselects the rows that cannot go with this modifier.
  void CheckMutexType(AttributeType attributeType);
  void Sure();
  void Close() { GetNode().Destroy(); }

 private:
  // Adds a heading and its rows, `depth` below the top of the list, and answers the depth after them.
  float AddGroup(Node& list, float depth, bool positive);
};

}  // namespace tavrin
