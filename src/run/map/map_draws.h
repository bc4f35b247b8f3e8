#pragma once

#include "run/map/scene_db.h"

// The random side of the map. Each draw has its own stream and writes its outcome into the map, so that a
// step that is entered again after a reload draws nothing and comes out the same.
namespace tavrin {

struct Archive;

// Draws the four budgets of every chapter, as the run's modifiers bend them.
void DrawBudgets(SceneDB& map, const Archive& run);

// Makes the last step the boss step, and draws its room if it has none. True if it drew.
bool DrawBoss(Scene& scene);

// The room of a normal or boss step; null if it has no rooms. Avoids `lastGroupIndex` where it can.
const Room* DrawRoom(Level& level, int lastGroupIndex);

// The room of an elite step; null if the pool is empty. Every group is met before any comes again.
const Room* DrawEliteRoom(Scene& scene, Level& level);

// An event that the hero has not met, now marked as met; null if the map has no events at all.
const EventData* DrawEvent(SceneDB& map, Scene& scene);

}  // namespace tavrin
