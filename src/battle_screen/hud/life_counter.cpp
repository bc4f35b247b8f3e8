#include "battle_screen/hud/life_counter.h"

#include "battle/cards/card_manager.h"
#include "battle_screen/battle_theme.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kSize{270, 44};
constexpr Vec2 kHeartSize{92, 88};
// The count shrinks to stay inside the heart's round lobes, where three digits would reach past its edge.
constexpr Vec2 kCountBox{60, 56};
const Sprite kPip{"battle/life_card"};
constexpr Vec2 kPipSize{18, 26};
// The little cards lie between these margins of the frame, and overlap when they must.
constexpr float kLeftMargin = 34;
constexpr float kRightMargin = 15;
// More than this would show nothing but their edges, so in a thicker deck each stands for several cards.
constexpr int kMostPips = 32;
// With no more cards than this, the heart beats.
constexpr int kLowLife = 4;

}  // namespace

LifeCounter& LifeCounter::AddTo(Node& parent) {
  Node& node = AddPicture(parent, "Life", {"battle/bar_frame"}, kSize).GetNode();
  return node.Add<LifeCounter>(node);
}

LifeCounter::LifeCounter(Node& node)
    : heart_(
          AddPicture(node, "Heart", {"battle/life_heart"}, kHeartSize).GetNode().At({-kSize.x / 2 - 8, -2})),
      lifeT_(AddText(heart_, "Count", "0", theme::kIntentNumber, kCountBox)) {
  lifeT_.GetNode().At({0, 5});
}

void LifeCounter::LateUpdate() {
  const CardManager& piles = *CardManager::GetInstance();
  const int before = Shown();
  library_ = static_cast<int>(piles.libraryCards.size());
  hand_ = static_cast<int>(piles.handCards.size());
  discard_ = static_cast<int>(piles.discardCards.size());
  if (Shown() != before) {
    lifeT_.SetText(std::to_string(Shown()));
    swell_ = 0.3f;
  }

  swell_ = MoveTowards(swell_, 0, Time::Delta());
  const float beat = Shown() > kLowLife ? 0 : 0.12f * EaseIn(static_cast<float>(std::sin(7 * Time::Now())));
  heart_.scale = Vec2{1, 1} * (1 + swell_ + beat);
}

void LifeCounter::Draw(Painter& painter) {
  const int cards = Shown() + discard_;
  const int count = std::min(cards, kMostPips);
  if (count == 0) return;
  // Rounded up, so that the last card of a pile still shows.
  const auto pipsFor = [&](int some) { return (some * count + cards - 1) / cards; };
  const int alive = pipsFor(Shown());
  const int inLibrary = std::min(pipsFor(library_), alive - std::min(hand_, 1));
  const float room = kSize.x - kLeftMargin - kRightMargin - kPipSize.x;
  const float step = std::min(room / std::max(count - 1, 1), kPipSize.x + 1);
  // From the right, so that the cards he has left lie on top.
  for (int i = count - 1; i >= 0; --i) {
    const Vec2 corner{-kSize.x / 2 + kLeftMargin + step * i, -kPipSize.y / 2};
    const Color tint = i < inLibrary ? theme::kHealth : i < alive ? theme::kGold : theme::kSpentCard;
    painter.DrawSprite(kPip, {corner, corner + kPipSize}, tint);
  }
}

}  // namespace tavrin
