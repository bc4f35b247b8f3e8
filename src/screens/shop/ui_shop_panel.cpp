#include "screens/shop/ui_shop_panel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack_manager.h"
#include "run/shop/shop_manager.h"
#include "screens/flights/ui_flights.h"
#include "screens/notices/ui_notices.h"
#include "screens/ui_run_screens.h"
#include "widgets/cards/card_face.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_info.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// A full stock and the removal fill two rows exactly.
constexpr int kColumns = 6;
constexpr int kRows = 2;
// Small enough that a card grown under the pointer, its price included, fits between the other row and the
// stall's edges.
constexpr float kCardScale = 0.78f;
constexpr float kColumnPitch = 296;
// Between the rows at rest, where the stall is tall enough for a grown card not to need more.
constexpr float kRowGap = 24;
// Between a grown card and whatever it must leave whole.
constexpr float kEdgeGap = 4;
constexpr float kAwningHeight = 84;
// Enough to span the widest canvas.
constexpr int kAwningPieces = 25;
constexpr float kAwningPitch = 160;

// How far a card reaches above and below its middle, its orb and its tag included.
struct Reach {
  float up;
  float down;
};

Reach AtRest(float scale) {
  return {scale * (CardFace::kSize.y / 2 + CardFace::kOrbOverhang),
          scale * (CardFace::kSize.y / 2 + UIItem::kTagDepth)};
}

Reach Grown(float scale) {
  const float grown = UIItem::LargeScaleOf(scale);
  return {grown * (CardFace::kSize.y / 2 + CardFace::kOrbOverhang),
          grown * CardFace::kSize.y / 2 + scale * UIItem::kTagDepth};
}

// The heights of the rows' middles in the stall, from the top row down, between `top` and `bottom`. A card
// grown in any row reaches neither the rows beside it nor those edges, if the stall is tall enough.
std::vector<float> RowHeights(int rows, float scale, float top, float bottom) {
  const Reach rest = AtRest(scale);
  const Reach grown = Grown(scale);
  const float tallest = grown.up + grown.down;
  // How high the second row may stand for a card grown in the first to fit above it, and how low the row
  // before the last may stand for a card grown in the last to fit beneath it.
  const float highestSecond = top - 2 * kEdgeGap - tallest - rest.up;
  const float lowestNextToLast = bottom + 2 * kEdgeGap + tallest + rest.down;
  float pitch = rest.up + rest.down + kRowGap;
  if (rows > 2) pitch = std::max(pitch, (tallest + rest.up + rest.down + 2 * kEdgeGap) / 2);
  if (rows == 2) pitch = std::max(pitch, lowestNextToLast - highestSecond);
  const float span = (rows - 1) * pitch;
  float middle = (top - rest.up + bottom + rest.down) / 2;
  if (rows == 2) middle = (lowestNextToLast + highestSecond) / 2;
  if (rows == 1) middle = (top - grown.up + bottom + grown.down) / 2;
  std::vector<float> heights;
  for (int row = 0; row < rows; ++row) heights.push_back(middle + span / 2 - row * pitch);
  return heights;
}

}  // namespace

// The stall keeps the top of the canvas free for the bar, so on the stall the bar stays where it lives.
void UIShopPanel::Awake() {
  publicOptionT_ = &GetNode().AddChild("PublicInfoPlace").Pin(kTop);
  shopOptionT_ = &GetNode().AddChild("ShopInfoPlace").Pin(kTop);
}

void UIShopPanel::OnEnable() { SetPublicInfoPos(*shopOptionT_); }

void UIShopPanel::OnDisable() { SetPublicInfoPos(*publicOptionT_); }

void UIShopPanel::SetPublicInfoPos(const Node& anchor) {
  if (auto* notices = UINotices::GetInstance()) notices->SetPublicInfoPos(anchor.GlobalPosition());
}

void UIShopPanel::Init(const ItemList& items) {
  BuildStall();
  const int slots = static_cast<int>(items.size()) + (isDeathShop_ ? 0 : 1);
  const int rows = std::max((slots + kColumns - 1) / kColumns, 1);
  const int columns = std::max((slots + rows - 1) / rows, 1);
  const float fit = std::min(static_cast<float>(kRows) / rows, 1.f);
  scale_ = kCardScale * fit;
  const float half = GetNode().Size().y / 2;
  rowHeights_ = RowHeights(rows, scale_, half - theme::kTopBarHeight - kAwningHeight, -half);
  columns_ = columns;
  const auto placeOf = [&](int slot) {
    return Vec2{(slot % columns - (columns - 1) / 2.f) * kColumnPitch * fit, rowHeights_[slot / columns]};
  };

  for (const ItemPtr& item : items) AddOffer(item, placeOf(static_cast<int>(uiItems.size())), scale_);
  if (!isDeathShop_) AddRemoval(placeOf(slots - 1), scale_);
}

// Below the stall's awning and above the floor, between the rows beside its own.
Rect UIShopPanel::GrowRoom(int row) const {
  const Rect stall = GetNode().GlobalRect();
  const Reach rest = AtRest(scale_);
  const float middle = stall.Center().y;
  const int last = static_cast<int>(rowHeights_.size()) - 1;
  const float top = row > 0 ? middle + rowHeights_[row - 1] - rest.down
                            : stall.max.y - theme::kTopBarHeight - kAwningHeight;
  const float bottom = row < last ? middle + rowHeights_[row + 1] + rest.up : stall.min.y;
  return {{stall.min.x + kEdgeGap, bottom + kEdgeGap}, {stall.max.x - kEdgeGap, top - kEdgeGap}};
}

// The tops of the prices of the row.
float UIShopPanel::PricesTop(int row) const {
  const float tagTop = CardFace::kSize.y / 2 + UIItem::kTagDepth - UIItem::kTagSize.y;
  return GetNode().GlobalRect().Center().y + rowHeights_[row] - scale_ * tagTop - kEdgeGap;
}

void UIShopPanel::BuildStall() {
  Node& node = GetNode();
  node.Add<FadeIn>();
  AddBackdrop(node);
  Image& light = AddPicture(node, "Light", theme::kGlow, {2400, 1300});
  light.color = (isDeathShop_ ? theme::kPlayableGlow : theme::kSpecialGlow).WithAlpha(0.14f);

  Node& awning = node.AddChild("Awning").Sized({0, kAwningHeight}).Pin(kTop, {0, -theme::kTopBarHeight});
  const Sprite cloth{isDeathShop_ ? "ui/shop/awning_death" : "ui/shop/awning"};
  for (int piece = -kAwningPieces / 2; piece <= kAwningPieces / 2; ++piece) {
    AddPicture(awning, "Cloth", cloth).GetNode().At({piece * kAwningPitch, 0});
  }
  AddRibbon(awning, isDeathShop_ ? "ShopDeathTitle" : "ShopTitle").At({0, -10});
  // Within the awning, where no grown card reaches.
  AddButton(node, "Leave", "ShopLeave", [this] { Close(); }, ButtonStyle::Primary, {280, kAwningHeight})
      .GetNode()
      .Pin(kTopRight, {-40, -theme::kTopBarHeight});
  cardT_ = &node.AddChild("Offers");
}

void UIShopPanel::AddOffer(const ItemPtr& item, Vec2 place, float scale) {
  const int index = static_cast<int>(uiItems.size());
  UIItem& slot = UIItem::MakeOf(cardT_->AddChild(fmt::format("Offer{}", index)).At(place), scale);
  slot.index = index;
  slot.clicked.Add([this, &slot] { AskToBuy(slot); });
  const int row = index / columns_;
  slot.growRoom = [this, row] { return GrowRoom(row); };
  slot.tooltipFloor = [this, row] { return PricesTop(row); };
  uiItems.emplace_back(&slot);
  ShowOffer(slot, item);
}

void UIShopPanel::ShowOffer(UIItem& slot, const ItemPtr& item) {
  item->itemState = ItemState::Unlock;
  slot.Init(item, slot.index, UIItemType::Choose, true);
  slot.ShowTag(std::to_string(item->coin), isDeathShop_ ? theme::kCardToken : theme::kCoin);
  ColorPrice(slot.CountText(), item->coin);
}

void UIShopPanel::AddRemoval(Vec2 place, float scale) {
  Node& slot = cardT_->AddChild("RemovalSlot").At(place);
  slot.scale = {scale, scale};
  removal_ = &AddPictureButton(slot, "Remove", {"ui/card/service"}, [this] { RemoveCard(); });
  Node& face = removal_->GetNode();
  AddLabel(face, "Name", "ShopRemove", theme::kHeading, {240, 48}).GetNode().At({0, -50});
  AddLabel(face, "Description", "ShopRemoveDesc", theme::kBody, {236, 110}).GetNode().At({0, -128});
  Node& tag = AddPicture(face, "Tag", theme::kPlate, {150, 56}).GetNode().Pin(kBottom, {0, -60});
  AddPicture(tag, "Icon", theme::kCoin, {42, 42}).GetNode().Pin(kLeft, {16, 0});
  removeCostT_ = &AddText(tag, "Count", std::to_string(ShopManager::kRemovalCost), theme::kNumber);
  removeCostT_->GetNode().At({22, 0});
}

void UIShopPanel::ColorPrice(Text& label, int price) const {
  label.color = price > funds_ ? theme::kBad : theme::kNumber.color;
}

void UIShopPanel::UpdateCostColor(int allCount) {
  funds_ = allCount;
  for (const UIItem* slot : uiItems) {
    if (slot) ColorPrice(slot->CountText(), slot->item->coin);
  }
  if (removeCostT_) ColorPrice(*removeCostT_, ShopManager::kRemovalCost);
}

void UIShopPanel::AskToBuy(const UIItem& slot) {
  if (!ShopManager::GetInstance()->EnableBuyCard(slot.item)) return;
  UIItemInfo& detail =
      UIManager::GetInstance()->CreateItemInfoPanel(slot.item, CardUIOption::Shop, slot.item->coin);
  detail.confirmed.Add([shop = Ref<UIShopPanel>(this), index = slot.index] {
    if (shop) shop->Buy(index);
  });
}

void UIShopPanel::Buy(int index) {
  if (!uiItems.at(index)) return;
  chooseIndex_ = index;
  // A copy of the handle: the purchase rebinds the slot before it returns.
  const ItemPtr offer = uiItems[index]->item;
  ShopManager::GetInstance()->Buy(offer);
}

void UIShopPanel::BuyEnd(const ItemPtr& item) {
  Ref<UIItem>& slot = uiItems.at(chooseIndex_);
  if (!slot) return;
  Node& node = slot->GetNode();
  UIFlights::GetInstance()->ShowRewardUIItems(slot->item, 1, node.GlobalPosition());
  if (item) return ShowOffer(*slot, item);

  Node& gap = AddPicture(*cardT_, "SoldOut", theme::kWell, CardFace::kSize * slot->normalScale)
                  .GetNode()
                  .At(slot->RestPlace());
  AddLabel(gap, "Label", "ShopSoldOut", theme::kHeading.In(theme::kMuted), {gap.size.x - 40, 60});
  node.Destroy();
  slot = nullptr;
}

void UIShopPanel::RemoveCard() {
  if (!BackPackManager::GetInstance()->HaveEnoughCoin(ShopManager::kRemovalCost)) return;
  EventManager::ResultEvent(ResultEvent::RemoveAnyCountCard, 0);
  // Closing the card list is what brings the shop back.
  if (UIManager::GetInstance()->uiItemPanel) GetNode().SetActive(false);
}

// The event comes last: if it leads on to the next step, that must find the skip button there to hide.
void UIShopPanel::Close() {
  GetNode().SetActive(false);
  UIRunScreens::GetInstance()->ShowJumpOver(true);
  EventManager::ResultEvent(ResultEvent::ShopOver, 0);
}

}  // namespace tavrin
