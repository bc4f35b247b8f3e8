#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/record.h"

namespace tavrin {

// What the bot is to play. The same plan gives the same run.
struct RunPlan {
  std::uint32_t seed = 1;
  // Without one, the seed picks among the heroes of both rosters.
  int hero = -1;
  // Both the difficulty level and the death level.
  int level = 1;
  // Picks run modifiers, and clicks and drags anywhere between sensible moves.
  bool monkey = false;
  // Drops the application at random frames and continues from its files.
  bool interrupt = false;
  bool tutorial = false;
  // Where to save a picture of the screen if the run fails.
  std::string picture;
};

TAVRIN_ENUM(RunOutcome, Won, Lost, Stall, Violation, Crash)

struct RunReport {
  RunOutcome outcome = RunOutcome::Crash;
  int hero = -1;
  // Where the run ended, and what went wrong if something did.
  std::string detail;
  float gameSeconds = 0;

  bool Finished() const { return outcome == RunOutcome::Won || outcome == RunOutcome::Lost; }
};
TAVRIN_RECORD(RunReport, outcome, hero, detail, gameSeconds)

// Thrown by the bot's watchers to end a run that has gone wrong.
struct RunFault : std::runtime_error {
  RunFault(RunOutcome kind, const std::string& message) : std::runtime_error(message), outcome(kind) {}

  RunOutcome outcome;
};

}  // namespace tavrin
