#pragma once

#include <string>
#include <vector>

#include "engine/asset_name.h"
#include "engine/node.h"
#include "widgets/theme/theme.h"

namespace tavrin {

// One row of a tooltip or a list: an icon, a title and paragraphs on a plate that is as tall as they are.
class UIInfo : public Component {
 public:
  static constexpr float kWidth = 400;

  static UIInfo& AddTo(Node& parent, float width = kWidth);
  // For texts with dark colours in them.
  static UIInfo& AddOnParchment(Node& parent, float width = kWidth);

  // An empty name or icon takes no room.
  void Init(const std::string& name, const std::string& desc, const Sprite& icon = {});
  void Init(const std::string& name, const std::vector<std::string>& lines, const Sprite& icon = {});

 private:
  // Each adds a part `top` below the upper edge, and answers its height.
  float AddHeading(const std::string& name, const Sprite& icon, float top);
  float AddParagraph(const std::string& line, float top);
  theme::TextStyle OnGround(const theme::TextStyle& type) const;

  bool onParchment_ = false;
};

}  // namespace tavrin
