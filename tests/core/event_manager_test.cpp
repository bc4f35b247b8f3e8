/*
 * Checks who hears an event: subscriptions follow a component's enabled state, a raise works on
 * the subscribers it began with, and handlers last as long as the engine.
 */
#include "core/events/event_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavrin {
namespace {

using testing::ElementsAre;

struct Listener : Component {
  std::vector<int> heard;

  void OnEnable() override { Listen(EventManager::OnUnlockCardEvent(), &Listener::OnUnlockCardEvent); }
  void OnUnlockCardEvent(int itemID) { heard.push_back(itemID); }
};

// Enabling again runs OnEnable and subscribes anew. Had disabling left the old subscription in
// place, 4 would be heard twice.
TEST(EventManager, AListenerHearsOnlyItsOwnEventAndOnlyWhileEnabled) {
  Engine engine;
  auto& listener = engine.GetStage().Managers().Add<Listener>();
  EventManager::UnlockCard(1);
  EventManager::UnlockUnit(2);
  listener.SetEnabled(false);
  EventManager::UnlockCard(3);
  listener.SetEnabled(true);
  EventManager::UnlockCard(4);
  EXPECT_THAT(listener.heard, ElementsAre(1, 4));
}

// The first raise gives "ab": b still runs although a has just disconnected it, and the handlers
// added meanwhile wait. The second raise runs a, then the thrower, whose exception reaches the
// caller and keeps c from running, hence "aba".
TEST(EventManager, ARaiseCallsThoseSubscribedWhenItBeganUntilOneFails) {
  Engine engine;
  std::string calls;
  auto& event = EventManager::OnBattleEndEvent();
  Connection second;
  event.Add([&] {
    calls += 'a';
    second = {};
    event.Add([] { throw std::runtime_error("late"); });
    event.Add([&] { calls += 'c'; });
  });
  second = event.Connect([&] { calls += 'b'; });

  EventManager::BattleEnd();
  EXPECT_THROW(EventManager::BattleEnd(), std::runtime_error);
  EXPECT_EQ(calls, "aba");
}

TEST(EventManager, HandlersOutliveSceneLoadsButNotTheApplication) {
  int calls = 0;
  {
    Engine engine;
    EventManager::OnGameOverEvent().Add([&] { ++calls; });
    engine.DefineScene("Next", {[](Stage&) {}});
    engine.LoadSceneNow("Next");
    EventManager::GameOver();
  }
  // A new engine starts without the old handlers, so the count stays at 1.
  Engine next;
  EventManager::GameOver();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tavrin
