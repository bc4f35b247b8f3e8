#pragma once

#include "engine/record.h"

// The states of the run that conditions test and events carry.
namespace tavrin {

// The type of a room.
TAVRIN_ENUM(LevelType, Unknow, NormalMonster, EliteMonster, Shop, Boss, Event, None)

TAVRIN_ENUM(DialogState, Start, Satisfied, Talked, Finish)
TAVRIN_ENUM(TaskState, Lock, Unaccepted, Accepted, Satisfied, Fail, Finish)

// Start, FarStart and Finish place or remove a prop; the others are commands to the prop itself.
TAVRIN_ENUM(InteractState, Start, Enable, Disable, Finish, Interacted, SceneLayer, FarStart)

// Loading lasts from the launch of a scene change until the scene is gone.
TAVRIN_ENUM(UIManagerState, Game, Loading)

}  // namespace tavrin
