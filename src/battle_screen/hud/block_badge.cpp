/*
 * Keeps a shield picture that is visible only while the block is above zero. Show takes the
 * current value and acts only on a change.
 */
#include "battle_screen/hud/block_badge.h"

#include "battle_screen/battle_theme.h"
#include "battle_screen/hud/echo.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

const Sprite kShield{"battle/block"};

}  // namespace

BlockBadge& BlockBadge::AddTo(Node& parent) {
  Node& node = AddPicture(parent, "Block", kShield, {66, 73}).GetNode();
  node.SetActive(false);
  return node.Add<BlockBadge>(node);
}

BlockBadge::BlockBadge(Node& node)
    : defenseT_(AddText(node, "Count", {}, theme::kBadgeNumber, {58, 44})),
      echo_(node.AddChild("Echo").Fill().Add<Echo>(0)) {
  defenseT_.GetNode().At({0, 3});
}

void BlockBadge::Show(int block) {
  const int before = std::exchange(block_, block);
  if (block == before) return;
  // Activation comes before the flash, since Echo ignores a flash while inactive; so a rise from 0
  // to 5 flashes too, while a fall to 3 only changes the number.
  GetNode().SetActive(block > 0);
  defenseT_.SetText(std::to_string(block));
  if (block > before && !echo_.IsFlashing()) echo_.Flash(kShield);
}

}  // namespace tavrin
