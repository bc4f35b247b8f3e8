#pragma once

#include "dev/bot/run_report.h"
#include "dev/sandbox.h"

namespace tavrin {

// Plays one whole run, from the main menu back to it, in a save folder of its own.
RunReport PlayRun(const RunPlan& plan, const GameData& data = ShippedData());

// Plays the run that is under way in this game until it has ended and its score is on screen.
// Throws a RunFault if the run stalls or breaks a rule.
void PlayToTheEnd(Sandbox& game);

}  // namespace tavrin
