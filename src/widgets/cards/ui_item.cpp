/*
 * Makes a card face into a widget that grows under the pointer, shows a tooltip, reports clicks
 * and can fly to a place. MakeOf builds the nodes and Init binds a card and a role, which later
 * decides whether hovering and clicking do something. Enlarge and Shrink drive the same "Scale"
 * routine, so growing and shrinking replace each other; the tooltip opens once the growth is done.
 * restPlace_ holds the position from before the growth for as long as the card is off its normal
 * scale.
 */
#include "widgets/cards/ui_item.h"

#include <limits>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "engine/clock.h"
#include "engine/draw/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "widgets/cards/card_face.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/motion.h"
#include "widgets/recycled_list.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"

namespace tavrin {
namespace {

constexpr float kHoverGrowth = 1.14f;
// Body text reads at this size once the pointer or a finger rests on a card, however dense its text.
constexpr float kReadableText = 24;
// 24 / 22, about 1.09: the scale at which the smallest description text reaches the readable size.
constexpr float kReadingScale = kReadableText / CardFace::kSmallestText;
// Scale units per second: growing from 0.6 to 1.09 takes about 0.27 seconds.
constexpr float kSizeSpeed = 1.8f;
constexpr float kFlightSpeed = 10000;
// A card that flies into the deck is this small when it gets there.
constexpr float kLandingScale = 0.15f;

int RewardCopies(CardRareType rarity) {
  return rarity == CardRareType::Normal ? 3 : rarity == CardRareType::Advanced ? 2 : 1;
}

}  // namespace

UIItem& UIItem::MakeOf(Node& node, float scale) {
  node.Sized(CardFace::kSize).scale = {scale, scale};
  node.Add<HitArea>();
  auto& widget = node.Add<UIItem>();
  widget.normalScale = scale;
  widget.largeScale = LargeScaleOf(scale);
  widget.face_ = &CardFace::AddTo(node);
  widget.BuildTag();
  return widget;
}

// A small card grows to the reading scale and a large one by its share: 0.6 goes to about 1.09,
// 1.2 to about 1.37.
float UIItem::LargeScaleOf(float scale) { return std::max(scale * kHoverGrowth, kReadingScale); }

void UIItem::BuildTag() {
  tag_ = &AddPicture(GetNode(), "Tag", theme::kPlate, kTagSize).GetNode().Pin(kBottom, {0, -kTagDepth});
  tagIcon_ = &AddPicture(*tag_, "Icon", theme::kCoin, {42, 42});
  tagIcon_->GetNode().Pin(kLeft, {16, 0});
  countT_ = &AddText(*tag_, "Count", {}, theme::kNumber, {124, 48});
  tag_->SetActive(false);
}

void UIItem::OnEnable() { Listen(EventManager::OnLanguageSelectedEvent(), &UIItem::OnLanguageSelectedEvent); }

// Undoes a hover at once, as the widget may be switched off halfway through growing. Without this
// it would come back enlarged and out of place.
void UIItem::OnDisable() {
  CloseTooltip(info_);
  itemUIState_ = ItemUIState::Normal;
  if (uiItemType != UIItemType::UnScale) GetNode().scale = {normalScale, normalScale};
  if (restPlace_) GetNode().position = *std::exchange(restPlace_, std::nullopt);
  KeepTagSteady();
}

void UIItem::Init(ItemPtr card, int position, UIItemType role, bool showBasic) {
  // Compared before item is overwritten; afterwards the two could no longer be told apart.
  const bool isAnotherCard = card != item;
  item = std::move(card);
  index = position;
  uiItemType = role;
  showBasic_ = showBasic;
  // A grid reuses its widgets, so growth left from the previous card is dropped here without
  // animation.
  if (role == UIItemType::NormalItem) {
    GetNode().scale = {normalScale, normalScale};
    if (restPlace_) GetNode().position = *std::exchange(restPlace_, std::nullopt);
    KeepTagSteady();
  }
  if (item->itemType != ItemType::Card) return;

  const bool locked = item->itemState == ItemState::Lock;
  // A locked card shows its back, so its front is not filled.
  if (!locked) face_->Show(*item, showBasic);
  SetBack(locked);
  // The open tooltip describes the previous card. Enlarge runs the growth again and opens one for
  // the new card at its end.
  if (isAnotherCard && info_) {
    CloseTooltip(info_);
    Enlarge();
  }
}

void UIItem::OnLanguageSelectedEvent() {
  if (item && item->itemType == ItemType::Card) face_->Show(*item, showBasic_);
}

void UIItem::SetUIItemType(UIItemType role) {
  uiItemType = role;
  // The pointer may already rest on the card, in which case no new enter event would start the
  // growth.
  if (itemUIState_ == ItemUIState::MouseEnter) Enlarge();
}

void UIItem::SetBack(bool active) { face_->SetBack(active); }

void UIItem::SetCursor(bool active) {
  face_->SetGlow(active ? CardFace::Glow::Selected : CardFace::Glow::None);
  // The mark is built at the first selection and from then on merely switched.
  if (active && !mark_) {
    mark_ = &AddPicture(GetNode(), "Mark", {"ui/round_lit"}).GetNode().Pin(kTopRight, {14, 14});
    AddPicture(*mark_, "Check", theme::kCheck);
  }
  if (mark_) mark_->SetActive(active);
}

void UIItem::SetRewardCount() {
  rewardCount = RewardCopies(item->cardRareType);
  ShowCount(rewardCount);
}

void UIItem::ShowCount(int count) { ShowTag(fmt::format("X {}", count)); }

void UIItem::ShowTag(std::string_view text, const Sprite& icon) {
  tag_->SetActive(!text.empty());
  tagIcon_->GetNode().SetActive(static_cast<bool>(icon));
  tagIcon_->sprite = icon;
  // An icon takes the left part of the tag, so the text moves right by 22 and narrows from 124 to
  // 84.
  countT_->GetNode().At({icon ? 22.f : 0.f, 0}).size.x = icon ? 84 : 124;
  countT_->SetText(text);
}

CardFace& UIItem::Face() const { return *face_; }

Text& UIItem::CountText() const { return *countT_; }

void UIItem::OnPointerEnter(const PointerEvent&) {
  itemUIState_ = ItemUIState::MouseEnter;
  Enlarge();
}

void UIItem::OnPointerExit(const PointerEvent&) {
  itemUIState_ = ItemUIState::Normal;
  Shrink();
}

void UIItem::OnPointerClick(const PointerEvent& event) {
  if (event.button == MouseButton::Left) OnClick();
}

void UIItem::OnClick() {
  // A NormalItem answers clicks if it is unlocked, a Choose card in either state; other roles
  // ignore them.
  const bool showsDetail = uiItemType == UIItemType::NormalItem && item->itemState == ItemState::Unlock;
  if (uiItemType != UIItemType::Choose && !showsDetail) return;
  if (auto* audio = AudioManager::GetInstance()) audio->MouseDownAudio();
  clicked();
}

void UIItem::Enlarge() {
  if (uiItemType == UIItemType::UnScale || !item) return;
  GetNode().SetAsLastSibling();
  RestartRoutine("Scale", ShowLargeScale());
}

void UIItem::Shrink() {
  CloseTooltip(info_);
  if (uiItemType == UIItemType::UnScale) return;
  RestartRoutine("Scale", ScaleAndMove(normalScale));
  // Enlarge moved the card in front of its siblings; index puts it back in its place in the row.
  GetNode().SetSiblingIndex(index);
}

Routine UIItem::ShowLargeScale() {
  // Waiting for full size matters, because ShowInfo places the tooltip by the card's current
  // rectangle.
  co_await ScaleAndMove(largeScale);
  if (!info_) ShowInfo();
}

Routine UIItem::ScaleAndMove(float scale) {
  Node& node = GetNode();
  // Stored once per hover: if the growth turns round halfway, the position is already shifted and
  // must not become the new rest.
  if (growRoom && !restPlace_) restPlace_ = node.position;
  for (;; co_await NextFrame()) {
    const float next = MoveTowards(node.scale.x, scale, kSizeSpeed * Time::RealDelta());
    node.scale = {next, next};
    if (restPlace_) node.position = PlaceAt(next);
    KeepTagSteady();
    // The exact comparison holds because MoveTowards ends on the target itself and does not
    // overshoot.
    if (next == scale) break;
  }
  if (scale == normalScale) restPlace_.reset();
}

// Gives the position at which the card, at this scale, lies inside growRoom, tag and orb included.
// It works from the rest place, not from the current one, so shifts do not add up from frame to
// frame. Without a room or a rest place the card stays where it is.
Vec2 UIItem::PlaceAt(float scale) const {
  const Node& node = GetNode();
  if (!restPlace_ || !growRoom || !node.Parent()) return node.position;
  const Transform parent = node.Parent()->ToGlobal();
  // Global length of one unit of the parent; it converts sizes to global here and the shift back
  // at the end.
  const float unit = parent.Direction({1, 0}).Length();
  const Vec2 restCentre = node.GlobalRect().Center() - parent.Direction(node.position - *restPlace_);
  // Uses normalScale because KeepTagSteady holds the tag at that size while the card grows.
  const float tag = tag_->IsActive() ? normalScale * kTagDepth : 0;
  const Vec2 half = CardFace::kSize / 2 * scale * unit;
  const Rect grown{restCentre - Vec2{half.x, half.y + tag * unit},
                   restCentre + Vec2{half.x, half.y + CardFace::kOrbOverhang * scale * unit}};
  const Rect room = growRoom();
  // Shift that brings a span into the room: 900 to 1100 in a room of 0 to 1000 gives -100. If the
  // span is longer than the room, the low edge wins: -50 to 1050 gives 50.
  const auto inside = [](float low, float high, float least, float most) {
    const float shift = high > most ? most - high : 0;
    return low + shift < least ? least - low : shift;
  };
  const Vec2 shift{inside(grown.min.x, grown.max.x, room.min.x, room.max.x),
                   inside(grown.min.y, grown.max.y, room.min.y, room.max.y)};
  return *restPlace_ + shift / unit;
}

// Cancels the card's growth for the tag: at normal scale 0.5 and current scale 1 the tag is scaled
// by 0.5. A scale of zero is skipped, as it would divide by zero.
void UIItem::KeepTagSteady() {
  const float scale = GetNode().scale.y;
  if (scale <= 0) return;
  const float keep = normalScale / scale;
  tag_->scale = {keep, keep};
  tag_->position.y = -kTagDepth * keep;
}

void UIItem::ShowInfo() {
  const Rect card = GetNode().GlobalRect();
  // Minus infinity stands for no lower limit.
  const float floor = tooltipFloor ? tooltipFloor() : -std::numeric_limits<float>::infinity();
  Node& info = item->itemState == ItemState::Lock ? CreateUnlockCondition(*item, card)
               : keepClear                        ? CreateItemInfos(*item, card, keepClear(), floor)
               : tooltipFloor                     ? CreateItemInfosAbove(*item, card, floor)
                                                  : CreateItemInfos(*item, card);
  info_ = &info;
  if (uiItemPanel) StartRoutine(FollowThroughTheGrid(&info));
}

// The tooltip stays in front of everything, where the grid's edges cannot cut it, and is carried along as
// the grid scrolls. It shows while the card's middle is in view and the tooltip whole on the canvas.
Routine UIItem::FollowThroughTheGrid(Ref<Node> info) {
  Vec2 last = GetNode().GlobalPosition();
  // Ends when the tooltip is closed or the grid is gone; both are held by Ref and tested after
  // each wait.
  for (co_await NextFrame(); info && uiItemPanel; co_await NextFrame()) {
    const Vec2 now = GetNode().GlobalPosition();
    const bool inView = uiItemPanel->List().View().GetNode().GlobalRect().Contains(now);
    MoveTooltip(*info, now - last, inView);
    last = now;
  }
}

void UIItem::MoveToDestory(Vec2 targetPos, float stayTime, bool front) {
  ShowTag({});
  StartRoutine(Move(targetPos, stayTime, front, true));
}

// With frontDelay the card waits first, then shrinks as it flies and sounds on landing. Without it
// the card flies at full size and waits at the target.
Routine UIItem::Move(Vec2 targetPos, float stayTime, bool frontDelay, bool destroy) {
  if (frontDelay) co_await Seconds(stayTime);

  Node& node = GetNode();
  const Vec2 fullScale = node.scale;
  const float way = Distance(node.GlobalPosition(), targetPos);
  // If the card is already at the target the loop is skipped, so left / way does not divide by
  // zero.
  for (float left = way; left > 0;) {
    left = std::max(left - kFlightSpeed * Time::Delta(), 0.f);
    // Measured back from the target, so the card lands on it exactly when left reaches 0.
    node.SetGlobalPosition(MoveTowards(targetPos, node.GlobalPosition(), left));
    // Halfway, a card of scale 1 is at 0.575; on landing it is at 0.15.
    if (frontDelay) node.scale = Lerp({kLandingScale, kLandingScale}, fullScale, left / way);
    co_await NextFrame();
  }

  if (!frontDelay) {
    co_await Seconds(stayTime);
  } else if (auto* audio = AudioManager::GetInstance()) {
    audio->RewardCardAudio();
  }
  if (destroy) node.Destroy();
}

}  // namespace tavrin
