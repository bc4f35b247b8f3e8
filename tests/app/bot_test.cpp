/*
 * Plays whole runs of the game through PlayRun and checks the report that comes back. A RunPlan
 * sets the seed and options, and a second argument can swap in other GameData. The first tests
 * expect a finished run and an exact replay. The last two damage a copy of the shipped data and
 * expect a Stall or a Violation, while the middle one drives a practice battle by pointer instead.
 */
#include "dev/bot/bot.h"

#include <gmock/gmock.h>

#include "battle/units/unit_db.h"
#include "battle_screen/practice_battle.h"
#include "engine/animation/rig.h"

namespace tavrin {
namespace {

using testing::HasSubstr;

constexpr int kWarden = 86;
constexpr float kNever = 1e6;

class WholeRunTest : public testing::TestWithParam<RunPlan> {};

TEST_P(WholeRunTest, EndsInAWinOrALoss) {
  const RunReport report = PlayRun(GetParam());
  EXPECT_TRUE(report.Finished()) << EnumName(report.outcome) << ": " << report.detail;
}

INSTANTIATE_TEST_SUITE_P(Plans, WholeRunTest,
                         testing::Values(RunPlan{.seed = 1}, RunPlan{.seed = 2, .level = 8},
                                         RunPlan{.seed = 3, .tutorial = true},
                                         RunPlan{.seed = 4, .monkey = true},
                                         RunPlan{.seed = 5, .monkey = true},
                                         RunPlan{.seed = 6, .interrupt = true}),
                         [](const auto& plan) { return fmt::format("Seed{}", plan.param.seed); });

TEST(BotTest, ASeedReplaysItsRun) {
  const RunPlan plan{.seed = 7, .level = 8, .monkey = true};
  // Both runs get the same plan, monkey included, so its random acts must come from the seed as
  // well.
  const RunReport first = PlayRun(plan);
  const RunReport second = PlayRun(plan);
  EXPECT_EQ(first.gameSeconds, second.gameSeconds);
  EXPECT_EQ(first.detail, second.detail);
}

// Let go between the hand and the board, a card stays on the pointer and keeps the others out of reach.
TEST(BotTest, PutsBackACardThatAFumbleLeftOnThePointer) {
  using namespace practice;
  Battle battle({kGuard, kStrike});
  const PanelLayout& layout = battle.panel.layout;
  battle.hands.Lift(battle.InHand(kGuard));
  // Halfway between the two heights the card is neither back in the hand nor out on the board, so
  // Release leaves it selected.
  battle.Glide({900, (layout.ReturnHeight() + layout.LeaveHeight()) / 2});
  battle.Release();
  ASSERT_TRUE(battle.screen.GetSelectedUICard());

  EXPECT_TRUE(battle.hands.Play(battle.InHand(kStrike), &battle.Foe()));
  battle.Settle();
}

TEST(BotTest, AHitFrameThatNeverComesIsReportedAsAStall) {
  // Assets is copied because Put below replaces the rig; writing to the shared ShippedData would
  // leave the broken figure to later tests.
  const GameData data{std::make_shared<Assets>(*ShippedData().assets), ShippedData().content};
  const RigName& figure = data.content.Get<UnitDB>().GetUnitByID(kWarden)->figure;
  Rig rig = *data.assets->Get(figure);
  for (auto& [name, clip] : rig.clips) {
    // The clip keeps its name but reaches its only AttackStart event after a million seconds.
    if (name.starts_with("skill_"))
      clip = {.name = name, .seconds = kNever, .events = {{kNever, "AttackStart"}}};
  }
  data.assets->Put(figure, std::move(rig));

  const RunReport report = PlayRun({.hero = kWarden}, data);
  EXPECT_EQ(report.outcome, RunOutcome::Stall);
  EXPECT_THAT(report.detail, HasSubstr("no progress"));
}

TEST(BotTest, AMissingTextIsReportedAsAViolation) {
  ContentFiles files = ReadContentFiles(ShippedData().assets->Folder());
  // erase returns the number of entries removed, so a renamed file fails here and not as a
  // puzzling clean run.
  ASSERT_EQ(files.erase("text/en/cards.xml"), 1);
  const GameData data{ShippedData().assets, MakeContentLoader().Load(files)};

  const RunReport report = PlayRun({}, data);
  EXPECT_EQ(report.outcome, RunOutcome::Violation);
  EXPECT_THAT(report.detail, HasSubstr("Miss Value"));
}

}  // namespace
}  // namespace tavrin
