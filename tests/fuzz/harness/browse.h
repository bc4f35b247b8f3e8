#pragma once

#include "dev/sandbox.h"
#include "engine/draw/painter.h"

namespace tavrin::fuzz {

// Long frames get further into the game for the same work.
inline constexpr float kFrameSeconds = 0.1f;

// Some faults, such as the name of a sprite that does not exist, show only when they are drawn.
inline void Look() {
  DrawList picture;
  PaintStage(CurrentStage(), kLayoutSize / 4, picture);
}

// Clicks those of the controls that are within reach when their turn comes.
inline void Browse(Sandbox& game, std::initializer_list<std::string_view> controls) {
  for (const std::string_view path : controls) {
    const Node* control = game.FindNode(path);
    if (!control || !game.PointOn(*control)) continue;
    game.Click(*control);
    game.Step(2);
    Look();
  }
}

}  // namespace tavrin::fuzz
