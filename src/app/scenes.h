#pragma once

namespace tavrin {

class Engine;

// Defines the menu scene, the clearing scene, and a scene for each chapter of the engine's content.
void DefineScenes(Engine& engine);

}  // namespace tavrin
