/*
 * Animates coins and cards that come and go, and opens the choices and viewers of cards on the
 * hub. The Show methods for coins and cards start routines that run over many frames; these raise
 * the hub's moveCount at their start and lower it at their end, and CreateRewardDelay holds the
 * reward chooser back until the count is down to zero. Flying cards are widgets made by
 * AddFlyingCard and sent off by MoveToDestory, and a routine knows that they are done when its
 * references to them turn null.
 */
#include "screens/flights/ui_flights.h"

#include <fmt/format.h>

#include "battle_screen/ui_battle_manager.h"
#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "run/deck/back_pack_manager.h"
#include "screens/flights/curve.h"
#include "screens/flights/deck_button.h"
#include "screens/path/ui_path_choose.h"
#include "screens/reward/ui_choose.h"
#include "widgets/cards/card_face.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kCoinLabelDrop = 100;
constexpr float kCoinLabelRise = 100;  // A second, as is the shrinking.
constexpr float kCoinLabelShrink = 2;
constexpr float kCoinLabelFirstScale = 2.5f;
constexpr float kCoinLabelLastScale = 1.1f;
constexpr float kCoinFlashSeconds = 0.3f;

constexpr float kRowGap = 20;
constexpr float kRowStaySeconds = 1;
// As shares of the canvas.
constexpr Vec2 kRowSource{0.5f, 0};
constexpr Vec2 kRowBend{0.5f, 0.75f};

constexpr float kRemovalSeconds = 0.5f;
// Below the top of the canvas.
constexpr float kRemovalDepth = kLayoutSize.y - 713;

struct RowLayout {
  float first;
  float spacing;
};

// From the centre of the canvas. The cards of a row that does not fit overlap, half a card from either edge,
// however many there are.
RowLayout LayOutRow(int count, float canvasWidth) {
  constexpr float kWidth = CardFace::kSize.x;
  // If a card were 200 wide on a canvas of 1920, five cards would start at -440 with a spacing of
  // 220. Ten would need to start at -990, beyond the limit of 200 - 960 = -760, so they start at
  // -760 and stand 1520 / 9, about 169, apart.
  const float centred = -(count - 1) * (kWidth + kRowGap) / 2;
  const float leftmost = kWidth - canvasWidth / 2;
  // A single card is centred at 0 and leaves here as long as the canvas is at least two cards
  // wide, so the division by count - 1 below does not meet a zero.
  if (centred >= leftmost) return {centred, kWidth + kRowGap};
  return {leftmost, -2 * leftmost / static_cast<float>(count - 1)};
}

// Relies on a reference reading as null once its widget is destroyed. An empty list ends the wait
// without a frame's delay.
Routine WaitUntilGone(std::vector<Ref<UIItem>> widgets) {
  while (std::ranges::any_of(widgets, [](const UIItem* widget) { return widget != nullptr; }))
    co_await NextFrame();
}

// Fades a lost card during the second half of its stay.
Routine Wither(Ref<Node> card) {
  co_await Seconds(kRemovalSeconds / 2);
  for (float left = 1; left > 0; left -= Time::Delta() / (kRemovalSeconds / 2)) {
    card->alpha = EaseOut(left);
    co_await NextFrame();
  }
  // The loop stops before it draws a value at or below 0, so the last trace of the card is cleared
  // here.
  card->alpha = 0;
}

}  // namespace

// The button's node is kept because DeckPosition takes its centre as the place where cards land
// and from which lost ones leave. The click captures this object, which must therefore live as
// long as the button can be clicked.
UIFlights::UIFlights(UIManager& hub)
    : hub_(hub), cardGroupT_(DeckButton::AddTo(hub.publicInfoT, [this] { ShowGroupCards(); }).GetNode()) {}

void UIFlights::Start() {
  if (auto* battle = UIBattleManager::GetInstance())
    battle->buttons.emplace_back(cardGroupT_.Get<UIButton>());
}

void UIFlights::ChangeMoveCount(int change) { hub_.moveCount += change; }

// With no change to show, or while the hub's isMain is set, the number is written at once and
// moveCount stays as it is. Otherwise the old number stands until the label's flight is over.
void UIFlights::ShowCoin(int coin, int changeCoin) {
  if (changeCoin == 0 || hub_.isMain) {
    hub_.coinT->SetText(std::to_string(coin));
  } else {
    StartRoutine(CoinChange(coin, changeCoin));
  }
}

Routine UIFlights::CoinChange(int coin, int changeCoin) {
  // The count and the claim on time are both given back in the last two lines. A new way out of
  // this routine must do the same, or CreateRewardDelay would wait forever.
  ++hub_.moveCount;
  hub_.NeedTime();
  if (auto* audio = AudioManager::GetInstance(); audio && coin >= 1) audio->RewardCoinAudio();

  const bool isGain = changeCoin > 0;
  const std::string_view color = isGain ? "FFC11B" : "8C1902";
  // The dark red of a loss needs a light edge.
  const Color edge = isGain ? theme::kNight : theme::kParchment;
  Text& counter = *hub_.coinT;
  Text& change =
      AddText(hub_.showCardsT, "CoinChange", Colored(color, fmt::format("{:+}", changeCoin)), theme::kNumber);
  change.style.outlineColor = edge;

  Node& label = change.GetNode();
  label.SetGlobalPosition(counter.GetNode().GlobalPosition() +
                          Vec2{counter.PreferredWidth() / 2, -kCoinLabelDrop});
  // Going from 2.5 to 1.1 at 2 a second takes about 0.7 seconds, in which the label climbs about
  // 70. Scale and height move by the same fixed step, so the flight does not depend on the frame
  // rate.
  for (float scale = kCoinLabelFirstScale; scale > kCoinLabelLastScale;
       scale -= kCoinLabelShrink * Time::kFixedStep) {
    label.scale = {scale, scale};
    co_await FixedStep();
    label.position.y += kCoinLabelRise * Time::kFixedStep;
  }
  label.Destroy();

  counter.SetText(Colored(color, std::to_string(coin)));
  counter.style.outlineColor = edge;
  co_await Seconds(kCoinFlashSeconds);
  counter.SetText(std::to_string(coin));
  counter.style.outlineColor = theme::kNight;
  --hub_.moveCount;
  hub_.ReleaseTime();
}

// The index is more than a label: MoveRewardCards uses it to find a widget's place in the row and
// its curve, so callers number their cards from 0 without gaps.
UIItem& UIFlights::AddFlyingCard(const ItemPtr& card, int index, Vec2 pos) {
  UIItem& widget = UIItem::AddTo(hub_.showCardsT);
  widget.GetNode().SetGlobalPosition(pos);
  widget.Init(card, index, UIItemType::UnScale, true);
  return widget;
}

void UIFlights::ShowRewardCards(const ItemList& cards) {
  Widgets row;
  for (const ItemPtr& card : cards) {
    card->UpdateBasicStatus();
    row.emplace_back(&AddFlyingCard(card, static_cast<int>(row.size()), hub_.canvas.Size() * kRowSource));
  }
  // An empty list starts no routine, so LayOutRow is not asked for a row of none.
  if (!row.empty()) StartRoutine(MoveRewardCards(std::move(row)));
}

Routine UIFlights::MoveRewardCards(Widgets row) {
  ++hub_.moveCount;
  // The row rests across the middle of the screen, where the rooms on offer would show through it.
  Ref<UIPathChoose> path = Find<UIPathChoose>();
  if (path) path->StepAside(true);
  const Vec2 canvas = hub_.canvas.Size();
  const auto [first, spacing] = LayOutRow(static_cast<int>(row.size()), canvas.x);
  std::vector<Curve> curves;
  for (const UIItem* widget : row) {
    // Curves are added in the order of the row, which is also the order of the indices, so that
    // curves[widget->index] below is the widget's own.
    const Vec2 place = canvas / 2 + Vec2{first + widget->index * spacing, 0};
    curves.emplace_back(canvas * kRowSource, place, canvas * kRowBend);
  }
  while (!std::ranges::all_of(curves, &Curve::HasArrived)) {
    for (UIItem* widget : row) {
      Curve& curve = curves[widget->index];
      // A curve that has arrived must not step again: it would aim for waypoint 21 of 20, and
      // HasArrived, which tests for exactly 20, could turn false again. As a step passes one
      // waypoint at most, a flight lasts at least 20 frames.
      if (!curve.HasArrived()) widget->GetNode().SetGlobalPosition(curve.Step());
    }
    co_await NextFrame();
  }

  for (UIItem* widget : row) widget->MoveToDestory(DeckPosition(), kRowStaySeconds, true);
  co_await WaitUntilGone(row);
  // The path screen may have gone while the cards flew, so the reference is tested again.
  if (path) path->StepAside(false);
  --hub_.moveCount;
}

void UIFlights::ShowRewardUIItems(const ItemPtr& card, int count, Vec2 pos) {
  if (count > 0) StartRoutine(RewardUIItems(card, count, pos));
}

// The card is taken by value, since the routine goes on after its caller has returned.
Routine UIFlights::RewardUIItems(ItemPtr card, int count, Vec2 pos) {
  ++hub_.moveCount;
  card->UpdateBasicStatus();
  Widgets copies;
  for (int copy = 0; copy < count; ++copy) copies.emplace_back(&AddFlyingCard(card, copy, pos));
  // The copies all appear at once on the same spot and share one card. Setting off one fixed step
  // apart draws them out into a stream.
  for (UIItem* copy : copies) {
    copy->MoveToDestory(DeckPosition(), 0, true);
    co_await FixedStep();
  }
  co_await WaitUntilGone(copies);
  --hub_.moveCount;
}

void UIFlights::ShowRemoveCards(const ItemList& cards) {
  if (!cards.empty()) StartRoutine(RemoveCards(cards));
}

Routine UIFlights::RemoveCards(ItemList cards) {
  BackPackManager& deck = *BackPackManager::GetInstance();
  // Asked once, before the first wait, and remembered, so that the end of the routine gives the
  // buttons back only if this removal took them away.
  const bool disabledButtons = deck.WillDeath();
  if (disabledButtons) EventManager::Interactable(false);
  ++hub_.moveCount;
  hub_.NeedTime();

  Widgets lost;
  for (const ItemPtr& card : cards) {
    UIItem& widget = AddFlyingCard(card, static_cast<int>(lost.size()), DeckPosition());
    lost.emplace_back(&widget);
    // The card heads for a point straight above or below the deck button. On a canvas as high as
    // the layout, its y is 713.
    widget.MoveToDestory({DeckPosition().x, hub_.GetCanvasHeight() - kRemovalDepth}, kRemovalSeconds, false);
    widget.StartRoutine(Wither(&widget.GetNode()));
    // The next card appears only after this one's half second, so three cards take about one and a
    // half seconds.
    co_await Seconds(kRemovalSeconds);
  }
  co_await WaitUntilGone(lost);

  --hub_.moveCount;
  hub_.ReleaseTime();
  // A hero who lives on with an empty deck is about to draft another, and needs his buttons back.
  if (!deck.CheckDeath() && disabledButtons) EventManager::Interactable(true);
}

void UIFlights::OnSelectCardOptionEvent(const ItemList& cards, int count, CardUIOption cardOption) {
  // A request that comes while the hub is loading is dropped, not kept for later.
  if (hub_.uiManagerState == UIManagerState::Loading) return;
  if (cardOption == CardUIOption::Reward) {
    StartRoutine(CreateRewardDelay(cards, cardOption));
  } else {
    ShowGroupCards(cards, cardOption, count);
  }
}

// Anything that holds moveCount above zero delays the chooser, including changes made through
// ChangeMoveCount. The cards are copied because the caller's list may be gone by then.
Routine UIFlights::CreateRewardDelay(ItemList cards, CardUIOption cardOption) {
  while (hub_.moveCount > 0) co_await NextFrame();
  if (hub_.uiItemPanel) hub_.uiItemPanel->Hide();
  chooseRewardPanel = &hub_.Open<UIChoose>("Reward", false);
  chooseRewardPanel->Init(cards, cardOption);
}

void UIFlights::ShowGroupCards(const ItemList& cards, CardUIOption cardUIOption, int count) {
  if (BackPackManager::GetInstance()->CheckDeath()) return;
  hub_.ShowCards(cards, cardUIOption, CardList::Deck, count, MergeType::None).GetNode().name = "CardChoice";
}

void UIFlights::ShowGroupCards() {
  // The same click opens and closes: while the hub still refers to a viewer, that one is told to
  // return and no second one is made.
  if (hub_.cardGroup) return hub_.cardGroup->Return();
  auto& viewer = hub_.Open<UIItemPanel>("Deck", false, CardList::Deck);
  hub_.cardGroup = &viewer;
  viewer.Init(BackPackManager::GetInstance()->GetBackpackCards(), CardUIOption::None, 0,
              MergeType::OnlyNeighbor);
  hub_.Pause(viewer.GetNode());
  if (auto* audio = AudioManager::GetInstance()) audio->OpenUIAudio();
}

void UIFlights::CreateIllustration() {
  // The compendium goes into the hub's uiItemPanel, the panel that CreateRewardDelay hides before
  // a reward chooser opens.
  hub_.uiItemPanel = &hub_.Open<UIItemPanel>("Compendium", false, CardList::Compendium);
  hub_.uiItemPanel->Init();
}

}  // namespace tavrin
