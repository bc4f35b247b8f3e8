#pragma once

#include "core/text/text_key.h"
#include "engine/asset_name.h"
#include "engine/node.h"

namespace tavrin {

// A picture that the player meets in the game, and what it means.
struct Legend {
  Sprite picture;
  TextKey text;
  // A square picture, such as a card's art, is set in a thin gold frame as it is on the card.
  bool framed = false;
};

// The picture at the left and the text beside it. The row grows with its text, beyond `size` if it must.
Node& AddLegend(Node& parent, const Legend& legend, Vec2 size);

// The line spacing for running text in the current language: Chinese needs more air.
float ProseLineSpacing();

}  // namespace tavrin
