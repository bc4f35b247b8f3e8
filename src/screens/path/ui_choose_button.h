#pragma once

#include "core/model/run_types.h"
#include "engine/asset_name.h"
#include "engine/node.h"

namespace tavrin {

class Text;
class UIButton;

// The mark of a type of room.
Sprite RoomIcon(LevelType levelType);

// One type of room on offer, with how many of them the chapter has left.
class UIChooseButton : public Component {
 public:
  static constexpr Vec2 kSize{440, 132};

  // On a node named after the type: "PathShop".
  static UIChooseButton& AddTo(Node& parent, LevelType type);

  LevelType levelType = LevelType::None;
  int count = 0;
  Ref<UIButton> uiButton;
  Ref<Text> countT;

  void ShowCount(int left);
};

}  // namespace tavrin
