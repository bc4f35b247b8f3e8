#pragma once

#include <string>

#include "engine/node.h"

namespace tavrin {

class Text;

// One row of the leaderboard.
class UISubRank : public Component {
 public:
  static constexpr Vec2 kSize{640, 50};

  // The name is a stranger's: it is shown as plain text, and shortened until it fits.
  void Init(const std::string& rank, const std::string& name, const std::string& score);

 protected:
  void Awake() override;

 private:
  Ref<Text> rankT_;
  Ref<Text> nameT_;
  Ref<Text> scoreT_;
};

}  // namespace tavrin
