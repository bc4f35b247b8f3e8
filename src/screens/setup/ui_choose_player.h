#pragma once

#include <vector>

#include "core/text/text_key.h"
#include "engine/node.h"

namespace tavrin {

class Text;
class UIButton;
struct HeroData;

struct ChoosePlayerInfo {
  int unitID = 0;
  Ref<Node> selectI;
  TextKey lockKey;
  TextKey unLockKey;
  bool isUnlock = false;
};

// The heroes of the first roster side by side, with a line about the one that is picked. It starts no
// run, and the menu does not offer it.
class UIChoosePlayer : public Component {
 public:
  std::vector<ChoosePlayerInfo> choosePlayerInfos;
  Ref<Text> infoT;
  Ref<UIButton> startButton;
  int selectIndex = 0;

  void Init();
  void SelectPlayer(int index);
  void Return() { GetNode().Destroy(); }

 private:
  Node& AddHero(Node& parent, const HeroData& hero);
};

}  // namespace tavrin
