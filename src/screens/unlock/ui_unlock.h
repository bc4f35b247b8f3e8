#pragma once

#include <vector>

#include "engine/node.h"
#include "run/score/achieve_manager.h"

namespace tavrin {

class Text;
class UIButton;
class UIItem;

// Presents the cards that a run has unlocked, one goal at a time, and then leaves for the menu.
class UIUnlock : public Component {
 public:
  std::vector<Ref<UIItem>> uiItems;
  Ref<Text> conditionT;

  void Init(const ItemList& cards);
  void Continue();

  void Awake() override;

 private:
  void ShowCards(const UnlockInfo& unlockInfo);
  Routine ShowNext();

  std::vector<UnlockInfo> unlockInfos_;
  int index_ = 0;
  Ref<Node> rays_;
  Ref<Node> center_;
  Ref<UIButton> nextButton_;
};

}  // namespace tavrin
