#pragma once

#include <limits>
#include <optional>

#include "core/model/fwd.h"
#include "engine/input/pointer.h"
#include "engine/node.h"
#include "widgets/cards/card_list.h"

namespace tavrin {

class CardFace;
class Image;
class UIFightChoose;
class UIFightPanel;
class UIFightUnit;

// Where a card widget is sliding. The three after None lead to its slot in the hand.
enum class MoveTarget { None, NormalPosition, ReturnHand, ReturnHandFast, Play, Other };

// A card of the battle: in the hand, in play, in flight or on offer. It slides toward the goal it is given,
// and turns the pointer into plays. A click only lifts a card and drops it again; it takes a drag to play it.
//
// Its parent always fills the canvas, so its node's position is a point of the canvas.
class UIFightItem : public Component, public HoverHandler {
 public:
  static constexpr Vec2 kSize{200, 280};
  static constexpr float kNormalScale = 1.04f;
  // Large enough to be read at ease.
  static constexpr float kReadingScale = 1.5f;
  // A hand card under the pointer, whatever its largeScale.
  static constexpr float kHoverScale = 2;
  // While the player picks cards, any card of the chooser grows this far under the pointer: far enough that
  // even a dense text reads at ease, and a hand card stays clear of the row of picked cards above it.
  static constexpr float kChoiceHoverScale = 1.75f;

  // A widget on a node named "BattleCard".
  static UIFightItem& AddTo(Node& parent, UIFightPanel& panel);
  UIFightItem(Node& node, UIFightPanel& panel);

  ItemPtr item;
  int index = 0;  // Its slot in the hand.
  Vec2 normalPosition;
  float normalAngle = 0;
  float normalScale = kNormalScale;
  float largeScale = kReadingScale;  // Under the pointer, outside the hand.

  UIItemType uiItemType = UIItemType::Fight;
  ItemUIState itemUIState = ItemUIState::Normal;
  Ref<UIFightUnit> uiFightUnit;      // Whom it is aimed at.
  Ref<UIFightChoose> uiFightChoose;  // The chooser that may pick it.
  bool onChoose = false;             // It lies in that chooser's row.

  // Showing a card.
  void Init(const ItemPtr& card);
  // Rebinds a pooled widget, without touching the card.
  void ResetItem(const ItemPtr& card);
  // Makes the widget as good as new, and switches it off.
  void ResetUIState();
  void SetUIItemType(UIItemType type);
  // Recomputes the card's numbers and its glow. The texts follow before the frame is drawn.
  void UpdateInfo();
  void ShowEnergy(bool showBasic);
  void SetCursor(bool active, bool special = false);
  bool IsCursorActive() const;
  void SetBack(bool active);
  CardFace& Face() const { return face_; }

  // Moving.
  Vec2 Position() const { return GetNode().position; }
  MoveTarget GetMoveTarget() const { return moveTarget_; }
  Vec2 GetTargetPos() const { return targetPos_; }
  // The farther away `targetPos`, the faster; goals in the hand use it for nothing else.
  void SetMoveTarget(MoveTarget target, Vec2 targetPos = {});
  // Takes up a pose at once. The picture catches up within a few frames.
  void JumpTo(Vec2 position, float scale, float angle);
  void SetAngle(float angle);
  // Holds a scale, until SetScaleNormal lets it run back.
  void SetScale(float scale);
  void SetScaleNormal();
  // Grows to `largeScale` and explains its keywords.
  void SetScaleLarge();
  // The card burns away, or just fades; then the widget is destroyed.
  void PlayAnimationDestroy();
  void FadeAway();

  // Being handled.
  void SetInteractive(bool interactive);
  bool GetInteractive() const { return interactive_; }
  bool IsHeld() const;
  // Lets go of the card and sends it to its slot.
  void ReturnHand(MoveTarget moveTarget = MoveTarget::ReturnHand);
  // The widget is no hand card any more.
  void LeaveHand();
  // Hands the card to the battle if the rules allow it and it has the target it needs.
  bool PlayCard(bool consumeCardsToGainEnergy, bool automatic = false);
  // Plays the card that stands beside the hero as his skill, at the foe it is aimed at if it needs one.
  void FireHeroSkill();

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnMouseButton(const PointerEvent& event) override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override { DestroyInfo(); }

 private:
  void Repaint();
  void PaintCost();
  void CursorFlash();
  void Slide();
  void CatchUp();
  void RefreshHitArea();

  bool NeedsTarget() const;
  bool IsHeroCopy() const;
  void PointerEnter();
  Routine OnPointerEnterDelay();
  void OnPress(const PointerEvent& event);
  void OnRelease();
  void OnRightButton(bool pressed);
  bool TryConsume();
  void FollowInput();
  void FollowPointer();
  // How far a hand card grows under the pointer, and the height of its middle at a scale: an enlarged hand
  // card keeps its lower edge where that of a card of `kHoverScale` is.
  float HandHoverScale() const;
  float RaisedHeight(float scale) const;
  void SetMouseClicked();
  void SetMouseFollow();
  void Drop();
  void LetGo();
  void OnClick();
  void OnHeroCardButton(const PointerEvent& event);
  void TakeUpHeroCard();
  void ReleaseHeroCard();
  void PutDownHeroCard();
  void ShowInfo();
  void DestroyInfo();

  UIFightPanel& panel_;
  Node& hitArea_;
  Node& blank_;  // Keeps the pointer where the card rested, while it is enlarged.
  Node& body_;   // The picture, which trails behind a jump.
  CardFace& face_;
  Image& veil_;
  Node& counterIcon_;
  Ref<Node> info_;

  bool stale_ = false;
  bool showBasicCost_ = false;
  bool usable_ = false;

  MoveTarget moveTarget_ = MoveTarget::None;
  Vec2 targetPos_;
  float speed_ = 0;
  float sizeSpeed_ = 0;
  bool trailing_ = false;

  bool interactive_ = false;
  bool leavePanel_ = false;
  bool rightPressed_ = false;
  std::optional<Vec2> pressPoint_;  // While the left button that went down on the card is held.
  double lastClickTime_ = -std::numeric_limits<double>::infinity();
};

}  // namespace tavrin
