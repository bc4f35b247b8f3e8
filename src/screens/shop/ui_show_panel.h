#pragma once

#include <vector>

#include "engine/node.h"

namespace tavrin {

struct ItemData;

// A plain list of deck entries, each with its art and name. It grows upward from its node.
class UIShowPanel : public Component {
 public:
  static constexpr Vec2 kRowSize{460, 88};

  void Init(const std::vector<ItemData>& itemDatas);
};

}  // namespace tavrin
