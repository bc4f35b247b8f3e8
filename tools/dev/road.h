#pragma once

#include <vector>

#include "core/model/fwd.h"
#include "dev/sandbox.h"
#include "run/saves/attribute_ui_data.h"

// Short cuts into a run, for tests and pictures of the screens between battles.
namespace tavrin {

// From the main menu to the first choice of a path with the first hero, past the opening dialog.
void StandAtFirstFork(Sandbox& game, std::vector<AttributeUIData> modifiers = {});

// Sets the purse, and waits until it is shown.
void HoldCoins(Sandbox& game, int coins);
void AwaitFlights(Sandbox& game);

// Fresh copies of the game's cards in table order, starting over when they run out.
ItemList SomeCards(int count);

}  // namespace tavrin
