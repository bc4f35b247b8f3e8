#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "dev/bot/wayfarer.h"
#include "dev/sandbox.h"
#include "run/saves/archive.h"

namespace tavrin {

class UIMask;

// The bot's player, taken one stretch at a time: for tests and pictures of the tutorial and the history.
// Each stretch throws if it does not come to its end.
class Novice {
 public:
  explicit Novice(Sandbox& game);

  // In a fight he only ends his turns.
  bool dawdles = false;

  // From the menu into the first chapter, whether or not the hero was unlocked.
  void SetOut(int hero);
  // Dismisses the hints that he meets on the way.
  void PlayUntil(std::string_view what, const std::function<bool()>& condition);
  // Leaves the mask open.
  const UIMask& PlayUntilHint();
  // Waits for a hint, and touches nothing.
  const UIMask& AwaitHint();
  void Dismiss() { game_.Click("Hint/Dismiss"); }

  // Plays a run, and returns to the menu. If he lives to step `steps` of a chapter, he is handed the win
  // there, or dawdles until he is dead. The run's root seed is drawn afresh unless `rootSeed` is given.
  void FinishRun(int hero, int steps, GameOverState outcome, const std::vector<AttributeType>& modifiers = {},
                 std::optional<int> rootSeed = {});

  // Null while no mask is open.
  static const UIMask* OpenMask();

 private:
  bool IsLookingAround() const;

  Sandbox& game_;
  Wayfarer wayfarer_;
  double lastHintAt_ = 0;
  Connection hints_;
};

}  // namespace tavrin
