#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/node.h"
#include "online/challenge_draw.h"

namespace tavrin {

class ChallengeSheet;
class RankingBoard;
class Text;
class UIButton;

// The daily challenge's screen. It asks the server for the day's seed, draws the challenge from it, shows
// it beside the leaderboard, and starts the run. Until the seed comes there is only the way back.
class UIChallenge : public Component {
 public:
  // Nothing until the seed has come.
  const std::optional<Challenge>& GetChallenge() const { return challenge_; }

  // Asks for a name first if none is stored. The run is always that of the server's day.
  void StartGame();
  void Return();

  // For whoever runs a server with --accept-seeds: uploads seeds for the days to come, chosen so that no
  // day has the hero or a modifier of the day before. Nothing in the game starts it.
  Routine RandomNewSeed();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void BuildNotice(Node& page);
  void BuildFooter(Node& page);
  void OnSocketMessageSeedReceived(int root, const std::string& time, const std::string& startDay);
  void OnSocketMessageNameReceived(const std::string& result);
  void OnDisconnected();
  void Init(int minTimePage);
  Routine UpdateTimer();

  Ref<Node> notice_;
  Ref<Text> noticeT_;
  Ref<Text> adviceT_;
  Ref<ChallengeSheet> sheet_;
  Ref<RankingBoard> board_;
  Ref<Text> lastTimeT_;
  Ref<UIButton> startButton_;

  std::optional<Challenge> challenge_;
  std::chrono::sys_seconds serverTime_;  // As it was when the seed came.
  std::chrono::seconds offsetTime_{};    // How far the server's clock is ahead of this machine's.
  bool isLeaving_ = false;
};

}  // namespace tavrin
