#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/record.h"
#include "screens/help/legend.h"

namespace tavrin {

// What the hole of a mask follows.
TAVRIN_ENUM(MaskType, None, CardCost, LibraryCount, HandCards, RewardNormal, RewardAdvanced, RewardRarely,
            MarkedProp)

// A line of a hint that holds only at some moments, and is said only then.
struct Aside {
  Legend legend;
  bool (*holds)() = nullptr;
};

// One hint of the tutorial: what it says, and what it lights up.
struct MaskInfo {
  TextKey key;  // Its text, and its identity in the settings.
  TextKey title;
  std::vector<Legend> legends;
  std::vector<Aside> asides;

  MaskType maskType = MaskType::None;
  Vec2 maskSize;
  // Where the hole lies when it has nothing to follow: `maskPos` from the point `anchor` of the canvas.
  Vec2 anchor = kCenter;
  Vec2 maskPos;
  // From what it follows to the middle of the hole.
  Vec2 targetOffset;
  // The side of the hole on which the arrow and the text stand.
  Vec2 side = kTop;
  // A point of the canvas on which to centre the text instead, where beside the hole it would hide what
  // it speaks of. It keeps to the canvas all the same.
  std::optional<Vec2> boxAnchor;

  // The hint that opens when this one closes.
  std::string_view next;
};

// Null for a key that has no mask.
const MaskInfo* GetMaskInfo(std::string_view key);

// The legends, and after them the asides that hold as the screen stands now.
std::vector<Legend> LegendsNow(const MaskInfo& info);

// The hole as the screen stands now, in canvas units.
Rect FindHole(const MaskInfo& info, Vec2 canvasSize);

}  // namespace tavrin
