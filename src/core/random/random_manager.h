#pragma once

#include <vector>

#include "engine/record.h"

namespace tavrin {

// The streams, by purpose. Any other code is a stream too: each skill has one, see SkillSeedKey.
// clang-format off
TAVRIN_ENUM(SeedKey,
    RewardCard = 100, RewardGold = 200, Level = 300, EliteLevel = 400, Shop = 500, Event = 600,
    EventResultChance = 700, Boss = 800, MonsterAIChance = 1700, MoveCard = 1800, SkillFireEffect = 2000,
    RoomCount = 5000, UITip = 5100, Dodge = 5200, CriticalHit = 5300, ChallengeMode = 5400, None = 6000)
// clang-format on

// The stream of a skill's random targets and picks.
constexpr SeedKey SkillSeedKey(int skillID) {
  return SeedKey{static_cast<int>(SeedKey::SkillFireEffect) + skillID};
}

// A stream as it is saved.
struct RandomSeed {
  int key = 0;
  int buf = 0;  // Draws made.

  bool operator==(const RandomSeed&) const = default;
};
TAVRIN_RECORD(RandomSeed, key, buf)

// The source of every random choice. The n-th draw of a stream depends only on the root seed, the
// stream's key and n, so a run that is saved with its draw counts goes on exactly as it would have.
// Lives as long as the application.
class RandomManager {
 public:
  static RandomManager* GetInstance();

  // From 0 to |max| - 1. Outside a daily challenge, MoveCard and SkillFireEffect are not seeded.
  int RandomRange0(int max, SeedKey seedKey);
  // An unrepeatable 16-bit draw below `max`; a `max` below 1 is returned as it is.
  static int CreateRandomNumber(int max);

  // Closes every stream and draws a new root seed.
  void CreateRandomSeed();
  // Closes every stream and takes the seed that all players of the day share.
  void SetChallengeRootSeed(int newSeed);
  // Goes back to a saved state.
  void SetRandomSeed(int newSeed, const std::vector<RandomSeed>& randomSeeds);

  int GetRootSeed() const { return rootSeed_; }
  // The open streams, in the order of their first draws.
  std::vector<RandomSeed> GetRandomSeed() const { return streams_; }

 private:
  void Restart(int newSeed, const std::vector<RandomSeed>& randomSeeds);
  RandomSeed& Open(int key);

  int rootSeed_ = 0;
  std::vector<RandomSeed> streams_;
};

}  // namespace tavrin
