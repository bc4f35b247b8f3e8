/*
 * Draws the chain of links from a card to the pointer while the player picks a target. DrawLine
 * starts it and DeletePoints ends it, and between them Draw works out the whole curve again from
 * the current positions. The flag `haveLine_` pairs the two calls, so the cursor is hidden and
 * shown once for each line.
 */
#include "battle_screen/cards/target_arrow.h"

#include "battle_screen/battle_theme.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/ui_fight_panel.h"
#include "engine/draw/painter.h"
#include "widgets/motion.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr int kArrowCount = 20;
constexpr Vec2 kAboveCard{0, 130};
// The arc peaks about this far above the higher of its ends.
constexpr float kArcHeight = 260;

struct Piece {
  Sprite sprite;
  Vec2 size;
};
const Piece kLinks[] = {{{"battle/arrow_link"}, {44, 40}}, {{"battle/arrow_bead"}, {28, 28}}};
const Piece kHead{{"battle/arrow_head"}, {120, 120}};
const Piece kLitHead{{"battle/arrow_head_lit"}, {120, 120}};

}  // namespace

void TargetArrow::DrawLine(UIFightItem& card) {
  // Further calls do nothing until DeletePoints, so `lit_` keeps the value it had when the line
  // began.
  if (std::exchange(haveLine_, true)) return;
  card_ = &card;
  lit_ = card.uiFightUnit != nullptr;
  // A hero's card aims from where it stands; others move to the aiming place.
  if (card.uiItemType != UIItemType::HeroSkill) card.SetMoveTarget(MoveTarget::Other, panel_.layout.Aim());
  UIManager::GetInstance()->ShowCursor(false);
}

void TargetArrow::DeletePoints() {
  if (!std::exchange(haveLine_, false)) return;
  card_ = nullptr;
  UIManager::GetInstance()->ShowCursor(true);
}

void TargetArrow::Draw(Painter& painter) {
  if (!card_) return;
  const Vec2 corner = GetNode().LocalRect().min;
  const Vec2 start = corner + card_->Position() + kAboveCard;
  const Vec2 end = corner + Input::MousePosition();
  const float reach = Clamp01(std::abs(end.x - start.x) / 500);
  // Straight above the card the bend vanishes. At 250 to the side `reach` is 0.5: from height 0 to
  // 400, the middle lies at 430, halfway between 200 and 660.
  const Vec2 middle{Lerp(start.x, end.x, 0.1f), Lerp((start.y + end.y) / 2, end.y + kArcHeight, reach)};

  for (int i = 0; i < kArrowCount; ++i) {
    const bool isHead = i == kArrowCount - 1;
    // A gap sets the head off.
    if (i == kArrowCount - 2) continue;
    const Vec2 from = GetPos(static_cast<float>(i) / kArrowCount, start, end, middle);
    const Vec2 to = GetPos(static_cast<float>(i + 1) / kArrowCount, start, end, middle);
    const Vec2 along = (to - from).Normalized();
    // The lit side stays up whichever way the chain runs.
    const Vec2 across = Vec2{-along.y, along.x} * (along.x < 0 ? -1 : 1);

    const Piece& piece = isHead ? (lit_ ? kLitHead : kHead) : kLinks[i % std::size(kLinks)];
    const float progress = static_cast<float>(i + 1) / (kArrowCount - 1);
    const Color tint = lit_ ? Lerp(Color{}, theme::kAimed, progress) : Color{};
    // These are half extents, so 0.5 draws the head at full size, while the links grow from about
    // 0.36 to 0.54.
    const Vec2 half = piece.size * (isHead ? 0.5f : Lerp(0.35f, 0.55f, progress));
    painter.DrawSprite(piece.sprite, {-half, half}, tint, BlendMode::Alpha, {along, across, (from + to) / 2});
  }
}

}  // namespace tavrin
