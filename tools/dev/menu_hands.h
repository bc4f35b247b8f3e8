#pragma once

#include <string_view>

#include "dev/sandbox.h"

// The ways between the menu and a run, taken by pointer as a player takes them.
namespace tavrin {

// Waits until the scene of that name is on the stage and has started.
void AwaitScene(Sandbox& game, std::string_view name);

// From the setup screen into the first chapter.
void SetOut(Sandbox& game);

// From the menu, with no run in progress, into the first chapter with the first hero.
void StartFirstRun(Sandbox& game);

// Leaves whatever is on the stage for the menu.
void ReturnToMenu(Sandbox& game);

}  // namespace tavrin
