#pragma once

#include <string>
#include <vector>

#include "engine/asset_name.h"
#include "engine/node.h"
#include "widgets/theme/theme.h"

namespace tavrin {

class Text;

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
  // Wraps the texts again at another width; the height follows.
  void SetWidth(float width);

 private:
  void AddHeading(const std::string& name, const Sprite& icon);
  void AddParagraph(const std::string& line);
  // Sets the texts one below the other at the row's width, and the row's height around them.
  void Arrange();
  theme::TextStyle OnGround(const theme::TextStyle& type) const;

  bool onParchment_ = false;
  Ref<Text> heading_;
  Ref<Node> icon_;
  std::vector<Ref<Text>> paragraphs_;
};

}  // namespace tavrin
