/*
 * Stacks one plate per entry, the first at the node's own position, with its icon pinned left and
 * its name right.
 */
#include "screens/shop/ui_show_panel.h"

#include "core/model/item.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack.h"
#include "widgets/theme/builders.h"

namespace tavrin {

void UIShowPanel::Init(const std::vector<ItemData>& itemDatas) {
  float y = 0;
  for (const ItemData& entry : itemDatas) {
    Node& row = AddPicture(GetNode(), "Entry", theme::kPlate, kRowSize).GetNode().At({0, y});
    AddPicture(row, "Art", entry.item->GetIcon(), {89, 68}).GetNode().Pin(kLeft, {12, 0});
    AddLabel(row, "Name", entry.item->GetName(), theme::kSmallCaption, {330, 60})
        .GetNode()
        .Pin(kRight, {-16, 0});
    // Steps by exactly one row height, so plates touch: the third stands at 2 * 88 = 176.
    y += kRowSize.y;
  }
}

}  // namespace tavrin
