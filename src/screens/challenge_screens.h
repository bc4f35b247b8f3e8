#pragma once

namespace tavrin {

// What the menus need of the daily challenge. A component of the online layer implements it.
class ChallengeScreens {
 public:
  virtual ~ChallengeScreens() = default;

  // Opens the day's challenge and its leaderboard. The menu's buttons have been hidden; bringing them back,
  // or leaving a chapter for the menu, is the screen's own business when it closes.
  virtual void OpenChallenge() = 0;
  // Asks for the name that the player goes by on the leaderboard.
  virtual void OpenNameWindow() = 0;
};

}  // namespace tavrin
