/*
 * Fixes the exact numbers of the seeded random streams and how picks from lists spend them. Each
 * key has its own stream, saved as a pair of key number and draws made, so restoring those pairs
 * continues the sequence. Changes to the generator or to the number of draws a pick takes would
 * alter saved runs, which is why literal values are expected.
 */
#include <climits>

#include "board.h"
#include "core/random/list_extension.h"
#include "engine/log.h"
#include "engine/system.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RandomTest : public BoardTest {
 protected:
  std::vector<int> Draw(int count, int max, SeedKey key) {
    std::vector<int> draws(count);
    for (int& draw : draws) draw = random.RandomRange0(max, key);
    return draws;
  }

  RandomManager& random = *RandomManager::GetInstance();
};

TEST_F(RandomTest, StreamsGiveTheirKnownDraws) {
  EXPECT_THAT(Draw(5, 100, SeedKey::None), ElementsAre(48, 60, 69, 19, 37));
  EXPECT_THAT(Draw(5, 10, SeedKey::RewardCard), ElementsAre(3, 1, 5, 8, 3));
  // A maximum of 0 yields 0 but still counts as a draw, as the pair {800, 1} shows.
  EXPECT_THAT(Draw(1, 0, SeedKey::Boss), ElementsAre(0));
  EXPECT_THAT(random.GetRandomSeed(),
              ElementsAre(RandomSeed{6000, 5}, RandomSeed{100, 5}, RandomSeed{800, 1}));

  // Root and key number are summed: 5900 + 100 gives 6000, the sum behind the first stream under
  // root 0, so the same 48, 60, 69 appear. A negative maximum acts like its magnitude.
  random.SetChallengeRootSeed(5900);
  EXPECT_THAT(Draw(3, -100, SeedKey::RewardCard), ElementsAre(48, 60, 69));
}

// The later count of 3 for key 6000 replaces the 1, so drawing resumes with the fourth number, 19.
TEST_F(RandomTest, ARestoredStreamGoesOnAndItsLastMentionWins) {
  random.SetRandomSeed(0, {{6000, 1}, {100, 2}, {6000, 3}});
  EXPECT_THAT(Draw(2, 100, SeedKey::None), ElementsAre(19, 37));
  EXPECT_THAT(random.GetRandomSeed(), ElementsAre(RandomSeed{6000, 5}, RandomSeed{100, 2}));
}

// INT_MAX + 101 wraps to INT_MIN + 100, so both set-ups must give one sequence. The counts also
// pass INT_MAX while drawing, and INT_MIN has no positive counterpart in an int; still no draw may
// be negative.
TEST_F(RandomTest, SeedsAndCountsWrapAround) {
  random.SetRandomSeed(INT_MAX, {{101, INT_MAX}});
  const std::vector<int> wrapped = Draw(3, INT_MIN, SeedKey{101});
  random.SetRandomSeed(INT_MIN, {{100, INT_MAX}});
  EXPECT_EQ(Draw(3, INT_MIN, SeedKey{100}), wrapped);
  EXPECT_THAT(wrapped, testing::Each(testing::Ge(0)));
}

TEST_F(RandomTest, TheShuffleIsSeededOnlyInAChallenge) {
  struct Stuck : Entropy {
    std::uint32_t Next() override { return 0xABCD'FFFF; }
  };
  engine.Provide<Entropy>(std::make_shared<Stuck>());
  // Outside a challenge MoveCard uses the entropy source: its low sixteen bits are 65535, and
  // 65535 % 1000 = 535. Such draws leave no stream to save.
  EXPECT_EQ(random.RandomRange0(1000, SeedKey::MoveCard), 535);
  EXPECT_EQ(random.RandomRange0(-5, SeedKey::SkillFireEffect), -5);
  EXPECT_THAT(random.GetRandomSeed(), IsEmpty());

  // The skill key is recorded even before the challenge begins, MoveCard only once it is on.
  random.RandomRange0(10, SkillSeedKey(1));
  board.isChallenge = true;
  random.RandomRange0(10, SeedKey::MoveCard);
  EXPECT_THAT(random.GetRandomSeed(), ElementsAre(RandomSeed{2001, 1}, RandomSeed{1800, 1}));

  random.CreateRandomSeed();
  EXPECT_EQ(random.GetRootSeed(), 65535);
  EXPECT_THAT(random.GetRandomSeed(), IsEmpty());
}

// Taking all three values, or choosing from an empty list, costs nothing. With repeats allowed,
// five values can come from a list of three, at one draw each.
TEST_F(RandomTest, PicksDrawOnlyWhenThereIsAChoice) {
  const std::vector<int> three = {7, 8, 9};
  EXPECT_EQ(ListExtension::GetRandom(three, 3, SeedKey::None), three);
  EXPECT_EQ(ListExtension::GetRandom(ItemList(), SeedKey::None), nullptr);
  EXPECT_THAT(ListExtension::GetRandom(ItemList(), 2, SeedKey::None, true), IsEmpty());
  EXPECT_EQ(DrawsMade(), 0);
  EXPECT_EQ(ListExtension::GetRandom(three, 5, SeedKey::None, true).size(), 5);
  EXPECT_EQ(DrawsMade(), 5);
}

// The stream's draws below 10 are 8, 0, 9, 9 and 7.
TEST_F(RandomTest, ARepeatedPickIsDrawnAgainAndEqualValuesDoNotHang) {
  // The second 9 is rejected and drawn again, so four values cost five draws.
  const std::vector<int> digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_THAT(ListExtension::GetRandom(digits, 4, SeedKey::None), ElementsAre(8, 0, 9, 7));
  EXPECT_EQ(DrawsMade(), 5);
  // Rejecting by value alone would never finish on a list of equal values.
  EXPECT_THAT(ListExtension::GetRandom(std::vector{1, 1, 1}, 2, SeedKey::None), ElementsAre(1, 1));
}

TEST_F(RandomTest, ARestoreAndAPickOfARoomAreLogged) {
  SetDebugLog(true);
  testing::internal::CaptureStderr();
  random.CreateRandomSeed();
  random.SetRandomSeed(5, {});
  ListExtension::GetRandom(std::vector{7, 8}, SeedKey::Level);
  ListExtension::GetRandom(std::vector{7, 8}, SeedKey::EliteLevel);
  const std::string log = testing::internal::GetCapturedStderr();
  SetDebugLog(false);
  // The pattern must match the whole output, so creating a seed logs nothing and only one of the
  // two picks adds a line.
  EXPECT_THAT(log, testing::MatchesRegex("[^\n]*SetRandomSeed = 5\n[^\n]*GetRandomnumber[01]\n"));
}

}  // namespace
}  // namespace tavrin
