#pragma once

#include <string>

namespace tavrin {

// Takes the score of a daily challenge to the leaderboard. Found through the scene, if it is there.
class ScoreUploader {
 public:
  virtual ~ScoreUploader() = default;
  // `time` is the day of the challenge as "yyyyMMdd".
  virtual void SentScore(int score, const std::string& time) = 0;
};

}  // namespace tavrin
