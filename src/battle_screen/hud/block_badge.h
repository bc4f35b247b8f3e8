#pragma once

#include "engine/node.h"

namespace tavrin {

class Echo;
class Text;

// A shield with a unit's block on it. It is hidden without block, and flashes as the block grows.
class BlockBadge : public Component {
 public:
  static BlockBadge& AddTo(Node& parent);
  explicit BlockBadge(Node& node);

  void Show(int block);
  int Shown() const { return block_; }

 private:
  Text& defenseT_;
  Echo& echo_;
  int block_ = 0;
};

}  // namespace tavrin
