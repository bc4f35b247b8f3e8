#include "screens/reward/ui_choose.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack_manager.h"
#include "screens/flights/curve.h"
#include "screens/flights/ui_flights.h"
#include "widgets/cards/card_face.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_info.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kRowWidth = 1840;
constexpr float kGap = 26;
constexpr float kLargestScale = 1.15f;
// From the middle of the canvas. The row hangs just below the advice, which leaves room above the skip for
// a card's keywords: there is none beside a full row, and the title and advice must stay readable.
constexpr float kTitleHeight = 390;
constexpr float kAdviceHeight = 316;
constexpr float kSkipHeight = -440;
// From the advice's middle to the top of a card grown under the pointer.
constexpr float kBelowAdvice = 30;
// Between the keywords' tooltip and the skip.
constexpr float kAboveSkip = 12;
// In the row's own units.
constexpr Vec2 kStartPos{0, -760};
constexpr Vec2 kMiddlePos{0, 260};
constexpr float kStepSeconds = 0.01f;

}  // namespace

void UIChoose::Init(const ItemList& cards, CardUIOption cardOption) {
  if (cards.empty()) return Finish();
  cardOption_ = cardOption;
  BuildFrame();

  const auto count = static_cast<float>(cards.size());
  const float scale = std::min((kRowWidth / count - kGap) / CardFace::kSize.x, kLargestScale);
  const float pitch = CardFace::kSize.x * scale + kGap;
  const float grown = UIItem::LargeScaleOf(scale);
  row_->At({0, kAdviceHeight - kBelowAdvice - grown * (CardFace::kSize.y / 2 + CardFace::kOrbOverhang)});
  inFlight_ = static_cast<int>(cards.size());
  for (const ItemPtr& card : cards) AddCard(card, scale, {(uiItems.size() - (count - 1) / 2) * pitch, 0});
}

void UIChoose::BuildFrame() {
  Node& node = GetNode();
  node.Add<FadeIn>();
  AddDimmer(node);
  Image& light = AddPicture(node, "Light", theme::kGlow, {2200, 900});
  light.color = theme::kGold.WithAlpha(0.22f);
  ribbon_ = &AddRibbon(node, "RewardTitle").At({0, kTitleHeight});
  AddLabel(node, "Advice", "RewardAdvice", theme::kBody).GetNode().At({0, kAdviceHeight});

  jumpButton = &AddButton(node, "Skip", "RewardSkip", [this] { Over(); }, ButtonStyle::Plain, {420, 88});
  Node& skip = jumpButton->GetNode().At({0, kSkipHeight});
  if (const int coins = BackPackManager::GetInstance()->GetBackPackDB().passCoin; coins != 0) {
    jumpButton->text->GetNode().Fill({110, 12}).At({-66, 0});
    AddPicture(skip, "Coin", theme::kCoin, {44, 44}).GetNode().At({62, 1});
    AddText(skip, "Coins", fmt::format("{:+}", coins), theme::kNumber, {84, 48}).GetNode().At({126, 1});
  }
  jumpButton->SetInteractable(false);
  row_ = &node.AddChild("Row");
}

void UIChoose::AddCard(const ItemPtr& card, float scale, Vec2 place) {
  const int index = static_cast<int>(uiItems.size());
  UIItem& widget = UIItem::MakeOf(row_->AddChild(fmt::format("Card{}", index)).At(kStartPos), scale);
  widget.Init(card, index, UIItemType::UnScale, true);
  widget.SetBack(true);
  widget.clicked.Add([this, &widget] { AskToTake(widget); });
  widget.keepClear = [this] { return RowRect(); };
  widget.tooltipFloor = [this] { return jumpButton->GetNode().GlobalRect().max.y + kAboveSkip; };
  uiItems.emplace_back(&widget);
  StartRoutine(MoveToTarget(&widget, place));
}

Routine UIChoose::MoveToTarget(Ref<UIItem> uiItem, Vec2 endPos) {
  Node& card = uiItem->GetNode();
  for (Curve curve(kStartPos, endPos, kMiddlePos); !curve.HasArrived();) {
    card.position = curve.Step();
    // Half a turn about its upright axis, seen from the front.
    card.scale.x = uiItem->normalScale * std::abs(std::cos(curve.Progress() * std::numbers::pi_v<float>));
    uiItem->SetBack(curve.Progress() < 0.5f);
    co_await Seconds(kStepSeconds);
  }
  uiItem->SetRewardCount();
  if (--inFlight_ == 0) OnAllLanded();
}

void UIChoose::OnAllLanded() {
  for (UIItem* uiItem : uiItems) uiItem->SetUIItemType(UIItemType::Choose);
  jumpButton->SetInteractable(true);
  EventManager::ShowHint("UI84");
}

// The cards and their counts, which the player weighs against each other, and the title and advice above.
Rect UIChoose::RowRect() const {
  Rect row = uiItems.front()->GetNode().GlobalRect().Including(ribbon_->GlobalRect().max);
  for (const UIItem* card : uiItems) {
    const Rect face = card->GetNode().GlobalRect();
    row = row.Including(face.min).Including(face.max).Including(card->CountText().GetNode().GlobalRect().min);
  }
  return row;
}

void UIChoose::AskToTake(const UIItem& uiItem) {
  UIItemInfo& detail =
      UIManager::GetInstance()->CreateItemInfoPanel(uiItem.item, CardUIOption::Reward, uiItem.rewardCount);
  detail.confirmed.Add([chooser = Ref<UIChoose>(this), index = uiItem.index, count = uiItem.rewardCount] {
    if (chooser) chooser->OnClick(index, count);
  });
  RestartRoutine("HideSkip", HideSkipBehind(&detail));
}

// The detail's answers stand where the skip does, and the dimmer alone would let it show between them.
Routine UIChoose::HideSkipBehind(Ref<UIItemInfo> detail) {
  jumpButton->GetNode().SetActive(false);
  while (detail) co_await NextFrame();
  jumpButton->GetNode().SetActive(true);
}

void UIChoose::OnClick(int index, int count) {
  if (cardOption_ != CardUIOption::Reward || GetNode().IsDoomed()) return;
  const UIItem& picked = *uiItems.at(index);
  ItemList copies;
  for (int copy = 0; copy < count; ++copy) copies.push_back(picked.item->Clone());
  EventManager::CardSelectedOption(copies, CardUIOption::Reward);
  UIFlights::GetInstance()->ShowRewardUIItems(picked.item, count, picked.GetNode().GlobalPosition());
  Finish();
}

void UIChoose::Over() {
  if (GetNode().IsDoomed()) return;
  BackPackManager& deck = *BackPackManager::GetInstance();
  deck.SetCoin(deck.GetBackPackDB().passCoin);
  Finish();
}

void UIChoose::Finish() {
  GetNode().Destroy();
  BackPackManager::GetInstance()->RewardSelected();
}

}  // namespace tavrin
