#include "screens/history/ui_card_data.h"

#include <fmt/format.h>

#include "core/model/item.h"
#include "core/text/lang.h"
#include "widgets/cards/card_face.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/ui_trigger.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr Vec2 kHalfGap{3, 2};
constexpr float kPreviewScale = 1.1f;
// From the middle of the line to the middle of the card that hangs beneath it.
constexpr float kPreviewDrop = (UICardData::kCellSize.y + CardFace::kSize.y * kPreviewScale) / 2 + 6;

Sprite RareIcon(CardRareType rarity) {
  switch (rarity) {
    case CardRareType::Normal: break;
    case CardRareType::Advanced: return Sprite{"history/advanced"};
    case CardRareType::Rarely: return Sprite{"history/rare"};
    case CardRareType::Boss: return Sprite{"history/boss"};
  }
  return Sprite{"history/normal"};
}

}  // namespace

UICardData& UICardData::MakeOf(Node& cell) {
  Image& plate = AddPicture(cell, "Plate", theme::kPlate);
  Node& line = plate.GetNode().Fill(kHalfGap);
  auto& row = cell.Add<UICardData>();
  row.artI_ = &AddPicture(line, "Art", {}, {68, 52});
  row.artI_->GetNode().Pin(kLeft, {11, 0});
  row.iconI_ = &AddPicture(line, "Rarity", {}, {34, 34});
  row.iconI_->GetNode().Pin(kRight, {-14, 0});
  row.nameT_ = &AddText(line, "Name", {}, theme::kBody, {220, 38});
  row.nameT_->style.align = kLeft;
  row.nameT_->GetNode().Pin(kLeft, {87, 0});

  UITrigger::AddTo(cell, [&row] { return &row.ShowItem(); }).hovered.Add([&plate](bool hovered) {
    plate.sprite = hovered ? theme::kPlateLit : theme::kPlate;
  });
  return row;
}

void UICardData::Init(ItemPtr item, int count) {
  item_ = std::move(item);
  nameT_->SetText(fmt::format("{}  x  {}", Lang::GetValue(item_->GetName()), count));
  iconI_->sprite = RareIcon(item_->GetCardRareType());
  artI_->sprite = item_->GetIcon();
}

Node& UICardData::ShowItem() const {
  Node& preview = UIManager::GetInstance()->showCardsT.AddChild("Preview").Sized(CardFace::kSize);
  preview.scale = {kPreviewScale, kPreviewScale};
  CardFace::AddTo(preview).Show(*item_, false);
  const Vec2 line = GetNode().GlobalPosition();
  preview.SetGlobalPosition(line - Vec2{0, kPreviewDrop});
  if (preview.GlobalRect().min.y < 0) preview.SetGlobalPosition(line + Vec2{0, kPreviewDrop});
  return preview;
}

}  // namespace tavrin
