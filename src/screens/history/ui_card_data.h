#pragma once

#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class Image;
class Text;

// A line of a past run's deck: one card and its copies. Pointing at it shows the whole card.
class UICardData : public Component {
 public:
  // With the gap to its neighbours.
  static constexpr Vec2 kCellSize{362, 84};

  // The card that a line shows stays inside `bounds`, beside the line, so that it covers no control.
  static UICardData& MakeOf(Node& cell, const Node& bounds);

  void Init(ItemPtr item, int count);

 private:
  Node& ShowItem() const;

  ItemPtr item_;
  Ref<const Node> bounds_;
  Ref<Text> nameT_;
  Ref<Image> iconI_;
  Ref<Image> artI_;
};

}  // namespace tavrin
