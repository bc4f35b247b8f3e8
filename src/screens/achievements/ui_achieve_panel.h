#pragma once

#include <vector>

#include "engine/node.h"

namespace tavrin {

class Text;
struct Achieve;

// A medal with its name and what it is given for, dulled while it is still to be won.
class UIAchieve : public Component {
 public:
  static constexpr Vec2 kSize{740, 148};

  void Init(const Achieve& achieve);
};

// Every achievement, and how many of them have been won.
class UIAchievePanel : public Component {
 public:
  Ref<Text> precentT;

  void Init(const std::vector<Achieve>& achieves);
  void Return() { GetNode().Destroy(); }

 private:
  void AddTally(Node& body, int won, int count);
};

}  // namespace tavrin
