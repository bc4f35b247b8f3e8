/*
 * Plays the shipped events and openings on a running game and checks that each combination of
 * dialog choices leaves the run at rest, with a path on offer and nothing left open. A branch is
 * replayed from its start each time: Branches holds the picks, an arrive callback rebuilds the
 * starting point, and a check callback judges where the run came to rest. Two tests stand apart,
 * one on consecutive shops and one that scans the content files for result events without playing.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "dev/sandbox.h"
#include "run/props/interact_object.h"
#include "support/run_scenario.h"

namespace tavrin {
namespace {

// Every way through a tree of choices, one after the other.
class Branches {
 public:
  // The pick at the next fork of the current way.
  size_t Pick(size_t choices) {
    // A fork met for the first time starts at pick 0, while a replay finds its earlier forks here
    // and repeats them. So each walk must meet the same forks in the same order.
    if (depth_ == forks_.size()) forks_.push_back({0, choices});
    return forks_[depth_++].picked;
  }

  // False once every way has been walked.
  bool Next() {
    // Counts like an odometer: the last fork advances, and one that has run out is dropped so that
    // the fork before it advances. Two forks of 2 choices give 0 0, 0 1, 1 0, 1 1, then an empty
    // list.
    depth_ = 0;
    while (!forks_.empty() && ++forks_.back().picked >= forks_.back().choices) forks_.pop_back();
    return !forks_.empty();
  }

  std::string Describe() const {
    std::string text = "choices";
    for (const Fork& fork : forks_) text += fmt::format(" {}", fork.picked);
    return text;
  }

 private:
  struct Fork {
    size_t picked;
    size_t choices;
  };

  std::vector<Fork> forks_;
  size_t depth_ = 0;
};

// The shipped road, walked with every choice.
class Events : public testing::Test, public RunScenario {
 protected:
  Events() : RunScenario(ShippedData().content) {}

  void WalkEveryBranch(const std::function<void()>& arrive, const std::function<void()>& check) {
    Branches branches;
    do {
      arrive();
      while (!Screens().offersPath && !HasEnded()) {
        if (Screens().dialogs.empty()) {
          Answer();
        } else {
          Say(Choose(branches));
        }
      }
      // Whatever else the branch has set going gets its time to move the run on twice.
      Wait(5);
      // Described only after the loop, since forks first met on this way were not yet recorded
      // before it.
      SCOPED_TRACE(branches.Describe());
      // A run that ended abandons the remaining branches of this event, because ASSERT returns
      // from the function; the caller goes on with the next event.
      ASSERT_FALSE(HasEnded());
      EXPECT_THAT(Screens().dialogs, testing::IsEmpty());
      EXPECT_FALSE(Screens().choice);
      EXPECT_GE(Deck().GetCoinCount(), 0);
      check();
      GoToMenu();
    } while (branches.Next());
  }

  void WalkEvent(const EventData& event, const Scene& chapter) {
    SCOPED_TRACE(event.name);
    const auto arrive = [&] {
      Begin();
      while (CurrentStage().Name() != chapter.sceneName) {
        // Cleared before moving on, because WalkEveryBranch takes a true value as the end of the
        // branch.
        Screens().offersPath = false;
        Raise("Event TranferNextLevel");
        Settle();
      }
      EnterEvent(event.ID);
    };
    WalkEveryBranch(arrive, [&] {
      // An event may carry the run into another scene, where the step count is expected to be 0
      // instead of 1.
      const bool hasStayed = CurrentStage().Name() == chapter.sceneName;
      EXPECT_EQ(Chapter().levelIndex, hasStayed ? 1 : 0);
      if (hasStayed) CollectInvestment();
    });
  }

 private:
  // A hero who lacks what a choice asks for is given exactly that much.
  static size_t Choose(Branches& branches) {
    const std::vector<Choice>& choices = Page().choices;
    // A page without choices is no fork, so no pick is recorded for it.
    if (choices.empty()) return 0;
    const size_t pick = branches.Pick(choices.size());
    // The condition's data ID is taken as an item ID, and items are added singly until the test
    // passes. With 3 held, "Item 0 > 5" takes three more.
    for (const Condition& condition : choices[pick].conditions.list) {
      const Status none;
      while (!condition.isSatisfied(&none, nullptr)) Deck().OnItemQuantityChange(condition.data.ID, 1);
    }
    return pick;
  }

  void CollectInvestment() {
    const auto isInvestment = [](ResultEvent result) {
      return result == ResultEvent::SmallInvest || result == ResultEvent::BigInvest;
    };
    // Other branches have no payoff to wait for, so they stop here.
    if (std::ranges::none_of(Screens().results, isInvestment)) return;
    const int coins = Deck().GetCoinCount();
    Screens().offersPath = false;
    Raise("Event TranferNextLevel");
    Settle();
    FinishStep();
    EXPECT_GT(Deck().GetCoinCount(), coins);
    EXPECT_EQ(Chapter().levelIndex, 0);
  }
};

TEST_F(Events, EveryBranchOfAChaptersOwnMovesTheRunOnOnce) {
  const SceneDB& table = ShippedData().content.Get<SceneDB>();
  for (const Scene& chapter : table.scenes) {
    for (const EventData& event : chapter.eventDatas) WalkEvent(event, chapter);
  }
}

TEST_F(Events, EveryBranchOfTheSharedOnesMovesTheRunOnOnce) {
  const SceneDB& table = ShippedData().content.Get<SceneDB>();
  for (const EventData& event : table.eventDatas) WalkEvent(event, table.scenes.front());
}

TEST_F(Events, EveryOpeningAndGiftLeadsToTheFirstStep) {
  using enum AttributeType;
  const auto walk = [&](int bossesReached, const std::vector<AttributeType>& modifiers) {
    const auto arrive = [&] {
      Begin(ArchiveType::Player, modifiers);
      CurrentRun().lastGameBossIndex = bossesReached;
    };
    WalkEveryBranch(arrive, [] { EXPECT_EQ(Chapter().levelIndex, 0); });
  };
  for (int bossesReached = 0; bossesReached <= 3; ++bossesReached) walk(bossesReached, {});
  walk(0, {StartWith10Select});
  walk(0, {NoStartBonus});
}

TEST_F(Events, OfTwoShopsInARowOnlyTheSecondIsOpen) {
  Begin();
  Enter(LevelType::Shop);
  WalkOn();
  Enter(LevelType::Shop);
  // ASSERT, because the lines below index both objects.
  ASSERT_THAT(Map().GetInteractObjects(), testing::SizeIs(2));
  EXPECT_FALSE(Map().GetInteractObjects()[0]->IsMarked());
  Map().GetInteractObjects()[1]->Interact();
  EXPECT_THAT(Screens().shelf, testing::SizeIs(11));
}

TEST(ResultEvents, ThoseThatOnlyTheContentCanRaiseAreAllUsed) {
  std::set<ResultEvent> used;
  ContentLoader loader = MakeContentLoader();
  loader.AddRule<Status>([&](const Status& commands, Inspection&) {
    for (const Data& entry : commands.GetDataByType(DataType::Event)) used.insert(ResultEvent{entry.ID});
  });
  // Run only so that the rule above visits the statuses; the faults it returns are not looked at.
  loader.Check(ReadContentFiles(Assets::DefaultFolder()));

  for (const int code : {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,  19,  20,
                         21, 22, 23, 29, 35, 36, 37, 39, 49, 51, 52, 56, 57, 58, 61, 62, 63, 65,  66,  73,
                         75, 76, 77, 78, 79, 80, 81, 83, 85, 86, 88, 89, 90, 91, 92, 93, 94, 107, 109, 113}) {
    EXPECT_TRUE(used.contains(ResultEvent{code})) << EnumName(ResultEvent{code});
  }
}

}  // namespace
}  // namespace tavrin
