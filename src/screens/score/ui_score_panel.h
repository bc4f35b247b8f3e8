#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace tavrin {

class Text;
struct Score;

// One line of the score. Pointing at it says what it was earned for, beside the ledger, which stays
// readable.
class UIScore : public Component {
 public:
  static constexpr Vec2 kSize{500, 50};

  Ref<Text> nameT;
  Ref<Text> scorePointT;

  void Init(const Score& score, const Node& ledger);
};

// The reckoning at the end of a run. It fades in over the last room, and only then can it be left.
class UIScorePanel : public Component {
 public:
  Ref<Text> titleT;
  Ref<Text> totalT;

  void Init(const std::vector<Score>& scores, int totalCount, const std::string& title);
  // Goes on to the leaderboard after a challenge, and otherwise to what the run has unlocked.
  void Return();

 private:
  Node& AddLedger(const std::vector<Score>& scores);
  void AddWitnesses(float ledgerWidth);
  Routine Deeper(Ref<Node> wayOn);
};

}  // namespace tavrin
