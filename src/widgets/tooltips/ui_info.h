#pragma once

#include <string>
#include <vector>

#include "engine/asset_name.h"
#include "engine/node.h"

namespace tavrin {

// One row of a tooltip or a list: an icon, a title and paragraphs on a plate that is as tall as they are.
class UIInfo : public Component {
 public:
  static constexpr float kWidth = 400;

  static UIInfo& AddTo(Node& parent, float width = kWidth);

  // An empty name or icon takes no room.
  void Init(const std::string& name, const std::string& desc, const Sprite& icon = {});
  void Init(const std::string& name, const std::vector<std::string>& lines, const Sprite& icon = {});
};

}  // namespace tavrin
