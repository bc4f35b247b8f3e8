/*
 * Shows one battle card and moves it. Setters that change the look mark the widget stale, and
 * LateUpdate repaints it once, however many calls came in. Movement has two layers: the node takes
 * the logical pose, at once in JumpTo or step by step in Slide, while its child body_ holds the
 * visible difference, which CatchUp lets fade. Update handles input first, then the slide, the
 * scale and the catch-up, so the picture trails the pose chosen in the same frame. The pointer
 * code shares moveTarget_, itemUIState and sizeSpeed_ with these steps.
 */
#include "battle_screen/cards/ui_fight_item.h"

#include "battle/game_manager.h"
#include "battle_screen/battle_theme.h"
#include "battle_screen/cards/card_burn.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/model/item.h"
#include "engine/draw/image.h"
#include "presentation/audio/audio_manager.h"
#include "run/saves/preferences.h"
#include "widgets/cards/card_face.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr float kSlowestSlide = 500;
constexpr float kFastReturn = 4000;
// Slides and shrinks take a fifth of a second.
constexpr float kGapsPerSecond = 5;
constexpr float kCatchUpRate = 26;
constexpr float kBurnSeconds = 0.6f;
constexpr float kFastBurnSeconds = 0.3f;
constexpr float kUnusableShade = 0.35f;
constexpr float kUnpickableShade = 0.65f;

bool LeadsHome(MoveTarget target) {
  return target == MoveTarget::NormalPosition || target == MoveTarget::ReturnHand ||
         target == MoveTarget::ReturnHandFast;
}

Node& AddHitArea(Node& parent, std::string name) {
  Node& area = parent.AddChild(std::move(name));
  area.Add<HitArea>();
  return area;
}

// Lowers alpha by `rate` per second after the hold: from 1, at a rate of 5, that takes a fifth of
// a second. The reference is taken by value, since the coroutine runs on after its caller has
// returned.
Routine FadeAndDestroy(Ref<Node> node, float holdSeconds, float rate) {
  if (holdSeconds > 0) co_await Seconds(holdSeconds);
  for (; node->alpha > 0; node->alpha -= rate * Time::Delta()) co_await NextFrame();
  node->Destroy();
}

}  // namespace

UIFightItem& UIFightItem::AddTo(Node& parent, UIFightPanel& panel) {
  Node& node = parent.AddChild("BattleCard").Sized(kSize);
  node.anchor = kBottomLeft;
  node.scale = {kNormalScale, kNormalScale};
  node.takesPointer = false;
  return node.Add<UIFightItem>(node, panel);
}

// The fields are initialised in the order of their declaration, which matters here: the face is
// built inside body_, and the veil and the counter icon inside the face.
UIFightItem::UIFightItem(Node& node, UIFightPanel& panel)
    : panel_(panel),
      hitArea_(AddHitArea(node, "HitArea").Sized(kSize)),
      blank_(AddHitArea(node, "Blank")),
      body_(node.AddChild("Body")),
      face_(CardFace::AddTo(body_)),
      veil_(AddPicture(face_.GetNode(), "Veil", {"battle/card_veil"}, CardFace::kSize)),
      counterIcon_(AddPicture(face_.GetNode(), "Countered", {"battle/countered"}).GetNode().At({0, 70})) {
  const float fit = kSize.x / CardFace::kSize.x;
  face_.GetNode().scale = {fit, fit};
  body_.takesPointer = false;
}

// ResetItem comes first because UpdateInfo reads `item`. The last call puts out a glow that
// UpdateInfo may have lit.
void UIFightItem::Init(const ItemPtr& card) {
  ResetItem(card);
  item->uiFightItem = this;
  SetScaleNormal();
  UpdateInfo();
  SetCursor(false);
}

void UIFightItem::ResetItem(const ItemPtr& card) {
  item = card;
  ShowEnergy(false);
}

void UIFightItem::ResetUIState() {
  GetNode().SetActive(false);
  SetUIItemType(UIItemType::Fight);
  SetInteractive(false);
  SetCursor(false);
  itemUIState = ItemUIState::Normal;
  moveTarget_ = MoveTarget::None;
  normalScale = kNormalScale;
  SetScale(normalScale);
  GetNode().rotation = 0;
  body_.At({}).scale = {1, 1};
  body_.rotation = 0;
}

void UIFightItem::SetUIItemType(UIItemType type) {
  // The |= keeps a repaint that is already pending when the type stays the same.
  stale_ |= std::exchange(uiItemType, type) != type;
  onChoose = false;
}

void UIFightItem::UpdateInfo() {
  item->UpdateStatus();
  usable_ = item->IsUseConditionsSatisfied(nullptr);
  ShowEnergy(false);
  SetCursor(usable_ && itemUIState != ItemUIState::Play, item->isTriggerConditionsSatisfied());
}

void UIFightItem::ShowEnergy(bool showBasic) {
  showBasicCost_ = showBasic;
  stale_ = true;
}

void UIFightItem::SetCursor(bool active, bool special) {
  using enum CardFace::Glow;
  const bool glows = active && GameManager::GetInstance()->isPlayerTurn();
  face_.SetGlow(!glows ? None : special ? Special : Playable);
}

bool UIFightItem::IsCursorActive() const { return face_.GetGlow() != CardFace::Glow::None; }

void UIFightItem::SetBack(bool active) { face_.SetBack(active); }

// The battle refreshes the hand many times in a frame, and descriptions are dear to build.
void UIFightItem::LateUpdate() {
  // Repaint sets the veil's alpha, which the next statement reads, so it has to run first.
  if (std::exchange(stale_, false)) Repaint();
  // The shade lifts from a card that is held up to be read.
  veil_.GetNode().SetActive(veil_.color.a > 0 && itemUIState == ItemUIState::Normal);
  if (uiItemType == UIItemType::HeroSkill) {
    // Enlarged, it must not reach beyond the edge of the canvas.
    const Vec2 anchor = UIBattleManager::GetInstance()->GetPlayerCardPosition();
    // The middle stays at least half the scaled width from the left: 104 at scale 1.04, 150 at
    // 1.5.
    GetNode().position = {std::max(anchor.x, kSize.x * GetNode().scale.x / 2), anchor.y};
  }
}

void UIFightItem::Repaint() {
  face_.Show(*item, false);
  PaintCost();

  const bool inHand = panel_.hand.Holds(*this);
  const Unit* hero = GameManager::GetInstance()->player;
  counterIcon_.SetActive(inHand && hero && hero->GetAttribute(AttributeType::Counter) > 0);

  float shade = 0;
  // While cards are being chosen, only the lack of a chooser darkens a hand card; whether it could
  // be played now does not count.
  if (inHand && uiItemType == UIItemType::Choose) {
    shade = uiFightChoose ? 0 : kUnpickableShade;
  } else if (inHand && !usable_) {
    shade = kUnusableShade;
  }
  veil_.color.a = shade;
}

void UIFightItem::PaintCost() {
  const Status& basic = item->GetBasicStatus();
  if (showBasicCost_ || basic.GetAttributeValue(AttributeType::CostEnergyDisplayX) != 0) {
    return face_.ShowCost(BasicCostText(*item), theme::kPlainCost);
  }
  const int standing = basic.GetInt(AttributeType::CostEnergy);
  const int current = std::max(item->GetStatusWithPlayerStatus().GetInt(AttributeType::CostEnergy), 0);
  // Being unusable outranks the price. Otherwise a card with a basic cost of 3 gets kGood at 2 and
  // kBad at 4.
  const Color tint = !item->IsUseConditionsSatisfied(nullptr) ? theme::kDisabled
                     : current > standing                     ? theme::kBad
                     : current < standing                     ? theme::kGood
                                                              : theme::kPlainCost;
  face_.ShowCost(std::to_string(current), tint);
}

void UIFightItem::CursorFlash() {
  if (!IsCursorActive()) return;
  const Image& glow = face_.GlowImage();
  for (int i = 1; i <= 3; ++i) {
    Node& flash = glow.GetNode().AddChild("Flash").Fill(Vec2{-6, -6} * i);
    // The copies start at alpha 0.8, 0.6 and 0.4. With the hold of 0.2 seconds and a rate of 1
    // they are gone after about 1, 0.8 and 0.6 seconds.
    flash.alpha = 1 - 0.2f * i;
    Image& image = flash.Add<Image>(glow.sprite, glow.color);
    image.blend = BlendMode::Add;
    StartRoutine(FadeAndDestroy(&flash, 0.2f, 1));
  }
}

void UIFightItem::PlayAnimationDestroy() {
  SetInteractive(false);
  SetCursor(false);
  SetAngle(0);
  const bool fast = Preferences().GetCardSpeedUp();
  StartRoutine(BurnCard(&GetNode(), &face_.GetNode(), fast ? kFastBurnSeconds : kBurnSeconds));
  AudioManager::GetInstance()->DestoryCardAudio();
}

void UIFightItem::FadeAway() {
  // This puts the card in the Play state and clears its goal, so no slide can finish during the
  // fade and make it interactive again.
  LeaveHand();
  StartRoutine(FadeAndDestroy(&GetNode(), 0, kGapsPerSecond));
}

void UIFightItem::SetMoveTarget(MoveTarget target, Vec2 targetPos) {
  // A fast return cannot be redirected from here; it ends when Slide arrives or when other code of
  // the class clears moveTarget_.
  if (moveTarget_ == MoveTarget::ReturnHandFast) return;
  const MoveTarget before = std::exchange(moveTarget_, target);
  targetPos_ = LeadsHome(target) ? normalPosition : targetPos;
  if (LeadsHome(target)) SetInteractive(false);

  if (target == MoveTarget::ReturnHandFast) {
    speed_ = kFastReturn;
  } else if (target == MoveTarget::ReturnHand && before != MoveTarget::ReturnHand) {
    // A card already sliding to its normal position keeps its speed, so the change of goal causes
    // no jolt. From other goals the return starts at the slowest speed.
    if (before != MoveTarget::NormalPosition) speed_ = kSlowestSlide;
  } else if (target != MoveTarget::None) {
    // From 200 away the speed is 1000, which takes a fifth of a second. From 60 away it would be
    // 300, so the minimum of 500 applies and the slide is shorter.
    speed_ = std::max(kGapsPerSecond * Distance(Position(), targetPos), kSlowestSlide);
  }
}

// Moves the node at once but leaves the picture where it was seen. The old pose must be read
// before the node changes, and the inverse taken after it. Going from scale 1.04 to 2 sets an
// untrailed body to 0.52, which still draws at 1.04. SetScale also stops a running change of
// scale, so a caller that wants it to go on must restore sizeSpeed_.
void UIFightItem::JumpTo(Vec2 position, float scale, float angle) {
  Node& node = GetNode();
  const Vec2 seenAt = node.ToParent()(body_.position);
  body_.scale = body_.scale * (node.scale.x / scale);
  body_.rotation += node.rotation - angle;
  node.position = position;
  node.rotation = angle;
  SetScale(scale);
  body_.position = node.ToParent().Inverse()(seenAt);
  trailing_ = true;
}

void UIFightItem::SetAngle(float angle) {
  body_.rotation += std::exchange(GetNode().rotation, angle) - angle;
  trailing_ = true;
}

void UIFightItem::SetScale(float scale) {
  GetNode().scale = {scale, scale};
  sizeSpeed_ = 0;
}

// The speed is fixed once from the present gap: from 2 to 1.04 it is 4.8 per second, so Update
// closes the gap in a fifth of a second.
void UIFightItem::SetScaleNormal() {
  sizeSpeed_ = kGapsPerSecond * std::abs(GetNode().scale.x - normalScale);
}

void UIFightItem::Update() {
  if (itemUIState != ItemUIState::Normal) FollowInput();
  if (moveTarget_ != MoveTarget::None) Slide();
  if (sizeSpeed_ > 0) {
    const float scale = MoveTowards(GetNode().scale.x, normalScale, sizeSpeed_ * Time::Delta());
    GetNode().scale = {scale, scale};
    if (scale == normalScale) sizeSpeed_ = 0;
  }
  if (trailing_) CatchUp();
}

void UIFightItem::Slide() {
  // The slot is read anew in each step, as the fan may move it during the slide; targetPos_ holds
  // only where it was at the start.
  const Vec2 goal = LeadsHome(moveTarget_) ? normalPosition : targetPos_;
  GetNode().position = MoveTowards(Position(), goal, speed_ * Time::Delta());
  if (Position() != goal) return;
  moveTarget_ = MoveTarget::None;
  // Arrival gives back the pointer that SetMoveTarget took away, except from a card in play.
  if (itemUIState != ItemUIState::Play) SetInteractive(true);
}

void UIFightItem::CatchUp() {
  constexpr float kUnseen = 0.1f;
  // Adds up the offset, the angle and the scale error times the card's width, so that a scale of
  // 0.52 counts as 96. At 0.1 or less `kept` becomes 0 and the picture snaps exactly onto the
  // node.
  trailing_ =
      body_.position.Length() + std::abs(body_.rotation) + kSize.x * std::abs(body_.scale.x - 1) > kUnseen;
  const float kept = trailing_ ? std::exp(-kCatchUpRate * Time::RealDelta()) : 0;
  body_.position *= kept;
  body_.rotation *= kept;
  body_.scale = Lerp(Vec2{1, 1}, body_.scale, kept);
}

}  // namespace tavrin
