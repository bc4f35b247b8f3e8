#pragma once

#include <string>

#include "engine/asset_name.h"
#include "engine/node.h"

// What stands behind the screens that fill the whole canvas.
namespace tavrin {

class Animator;

// A picture that keeps its shape, covers its parent whatever the window's shape, and stops the pointer.
Node& AddCoverPicture(Node& parent, const Sprite& picture);

// A figure that stands on the new node's position and breathes even while game time stands.
Animator& AddFigure(Node& parent, std::string name, const RigName& rig, float scale);

}  // namespace tavrin
