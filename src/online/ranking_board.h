#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/node.h"

namespace tavrin {

class Text;
class UIButton;
class UISubRank;

// The right half of the challenge screen: one day's leaderboard, ten rows at a time, and the player's
// own place in it. It asks the server for whatever it is turned to.
class RankingBoard : public Component {
 public:
  static constexpr Vec2 kSize{740, 850};

  // Turns to the first page of the server's day. Days back to `minTimePage` days from it can be visited.
  void Init(std::chrono::sys_seconds serverTime, int minTimePage);
  void ChangeTime(int change);
  void ChangeRanking(int change);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void CreateRanking(Node& rankRect);
  void ShowRanking(const std::vector<std::string>& nameList, const std::vector<int>& scoreList);
  void OnSocketMessageMyScoreReceived(int score, int rank, int count);
  std::string ShownDay(std::string_view pattern) const;

  Ref<Text> rankTimeT_;
  Ref<Text> myScoreT_;
  Ref<Node> emptyNote_;
  Ref<UIButton> timeL_, timeR_;
  Ref<UIButton> rankL_, rankR_;
  std::vector<Ref<UISubRank>> subRanks_;

  std::chrono::sys_seconds serverTime_;
  int timePage_ = 0;  // In days from the server's: 0 is today, -1 yesterday.
  int minTimePage_ = 0;
  int rankPage_ = 0;
  int maxRankPage_ = 0;  // -1 for a day without entries.
};

}  // namespace tavrin
