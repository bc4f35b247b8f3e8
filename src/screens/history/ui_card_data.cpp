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
constexpr float kArtLeft = 11;
constexpr Vec2 kArtSize{68, 52};
constexpr float kNameLeft = 87;
constexpr float kRarityRight = 14;
constexpr Vec2 kRaritySize{34, 34};
// A long name is shrunk to fit its line, and still keeps this far from the mark of its rarity.
constexpr float kNameGap = 12;
constexpr float kNameWidth =
    UICardData::kCellSize.x - 2 * kHalfGap.x - kNameLeft - kNameGap - kRaritySize.x - kRarityRight;
constexpr float kPreviewScale = 1.1f;
constexpr Vec2 kPreviewSize = CardFace::kSize * kPreviewScale;
// From the middle of the line to the middle of the card that stands beside it.
constexpr float kPreviewOffset = (UICardData::kCellSize.x + kPreviewSize.x) / 2;

Sprite RareIcon(CardRareType rarity) {
  switch (rarity) {
    case CardRareType::Normal: break;
    case CardRareType::Advanced: return Sprite{"history/advanced"};
    case CardRareType::Rarely: return Sprite{"history/rare"};
    case CardRareType::Boss: return Sprite{"history/boss"};
  }
  return Sprite{"history/normal"};
}

// Where the card stands beside a line at `line`: on its right if there is room inside `bounds`, else on
// its left, and as high as the line where it can be.
Vec2 PreviewPlace(Vec2 line, const Rect& bounds) {
  const float right = line.x + kPreviewOffset;
  const bool fitsRight = right + kPreviewSize.x / 2 <= bounds.max.x;
  const float lowest = bounds.min.y + kPreviewSize.y / 2;
  const float highest = bounds.max.y - kPreviewSize.y / 2;
  const float y = lowest <= highest ? std::clamp(line.y, lowest, highest) : bounds.Center().y;
  return {fitsRight ? right : line.x - kPreviewOffset, y};
}

}  // namespace

UICardData& UICardData::MakeOf(Node& cell, const Node& bounds) {
  Image& plate = AddPicture(cell, "Plate", theme::kPlate);
  Node& line = plate.GetNode().Fill(kHalfGap);
  auto& row = cell.Add<UICardData>();
  row.bounds_ = &bounds;
  row.artI_ = &AddPicture(line, "Art", {}, kArtSize);
  row.artI_->GetNode().Pin(kLeft, {kArtLeft, 0});
  row.iconI_ = &AddPicture(line, "Rarity", {}, kRaritySize);
  row.iconI_->GetNode().Pin(kRight, {-kRarityRight, 0});
  row.nameT_ = &AddText(line, "Name", {}, theme::kBody, {kNameWidth, 38});
  row.nameT_->style.align = kLeft;
  row.nameT_->GetNode().Pin(kLeft, {kNameLeft, 0});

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
  preview.SetGlobalPosition(PreviewPlace(GetNode().GlobalPosition(), bounds_->GlobalRect()));
  return preview;
}

}  // namespace tavrin
