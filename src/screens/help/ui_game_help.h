#pragma once

#include <vector>

#include "engine/node.h"

namespace tavrin {

class Image;
class UIButton;
class UIToggle;

// The rules of the game on a few illustrated pages, with a tab for each.
class UIGameHelp : public Component {
 public:
  void Init() { OnClick(0); }
  // Turns to a page.
  void OnClick(int index);
  void Return() { GetNode().Destroy(); }

 protected:
  void Awake() override;

 private:
  struct Page {
    Ref<UIButton> tab;
    Ref<Node> sheet;
    Ref<Image> picture;
  };

  void AddPage(Node& body, int index);

  std::vector<Page> showHelps_;
  Ref<Node> selectHelp_;
  Ref<UIToggle> tabs_;
};

}  // namespace tavrin
