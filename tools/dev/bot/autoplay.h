#pragma once

#include "dev/bot/run_report.h"

namespace tavrin {

struct AutoplayOptions {
  // The plan of the first run; each further run takes the next seed.
  RunPlan plan;
  int runs = 1;
  int jobs = 1;
  // Prints a line for every run, not only for those that fail.
  bool verbose = false;
};

// Plays the runs, each in a process of its own so that a crash ends only that run, and prints a
// summary whose last line is JSON. False if any run stalled, crashed or broke a rule.
bool Autoplay(const AutoplayOptions& options);

}  // namespace tavrin
