/*
 * Checks when routines started on a component resume and when they end. Counter makes their
 * progress visible in count, while Driver lets frames and time pass.
 */
#include <gtest/gtest.h>

#include "engine/driver.h"

namespace tavrin {
namespace {

class Counter : public Component {
 public:
  Routine CountAfter(Wait wait) {
    co_await wait;
    ++count;
  }
  Routine CountForEver() {
    while (true) co_await CountAfter(Seconds(1));
  }
  // Restarting ends the running routine at its next co_await, so only the last of the chain adds
  // 100: from 3, the count becomes 3 + 100 = 103.
  Routine RestartItself(int times) {
    co_await NextFrame();
    ++count;
    if (times > 1) RestartRoutine("self", RestartItself(times - 1));
    co_await NextFrame();
    count += 100;
  }
  Routine SwitchOffThenCount() {
    GetNode().SetActive(false);
    co_await CountAfter(NextFrame());
  }

  int count = 0;
};

class RoutineTest : public testing::Test {
 protected:
  Engine engine;
  Driver driver{engine};
  Node& node = engine.GetStage().World().AddChild("counter");
  Counter& counter = node.Add<Counter>();
};

TEST_F(RoutineTest, GameSecondsStandWhileRealSecondsRun) {
  counter.StartRoutine(counter.CountAfter(Seconds(0.5f)));
  counter.StartRoutine(counter.CountAfter(RealSeconds(0.5f)));
  Time::SetScale(0);
  driver.Run(2);
  EXPECT_EQ(counter.count, 1);

  Time::SetScale(1);
  // Half a second is 30 steps of a sixtieth each. The pause used up none of them, so the 30th ends
  // the wait.
  driver.Step(29);
  EXPECT_EQ(counter.count, 1);
  driver.Step();
  EXPECT_EQ(counter.count, 2);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
  counter.StartRoutine(counter.CountForEver());
  driver.Run(2.5f);
  node.SetActive(false);
  counter.StartRoutine(counter.CountForEver());
  node.SetActive(true);
  driver.Run(5);
  EXPECT_EQ(counter.count, 2);

  const auto local = std::make_shared<int>();
  // The pointer is passed as an argument because arguments are copied into the coroutine's frame,
  // while captures would die with the temporary lambda. The count falls back to 1 only once that
  // frame is destroyed.
  counter.StartRoutine([](std::shared_ptr<int>) -> Routine { co_await Seconds(100); }(local));
  EXPECT_EQ(local.use_count(), 2);
  node.Destroy();
  driver.Step();
  EXPECT_EQ(local.use_count(), 1);
}

TEST_F(RoutineTest, ARoutineCanRestartItselfByName) {
  counter.StartRoutine("self", counter.RestartItself(3));
  driver.Step(10);
  EXPECT_EQ(counter.count, 103);
  EXPECT_FALSE(counter.IsRoutineRunning("self"));
}

TEST_F(RoutineTest, ARoutineThatSwitchesItsOwnerOffGoesNoFurther) {
  counter.StartRoutine(counter.SwitchOffThenCount());
  node.SetActive(true);
  driver.Step(3);
  EXPECT_EQ(counter.count, 0);
}

}  // namespace
}  // namespace tavrin
