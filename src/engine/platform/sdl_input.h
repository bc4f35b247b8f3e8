#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/platform/sdl.h"

namespace tavrin {

// What an event of the pointer or the keyboard means to the game; nothing for any other. The first finger
// works the pointer as the left button does, and further fingers are ignored.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 windowSize, Vec2 canvasSize);

}  // namespace tavrin
