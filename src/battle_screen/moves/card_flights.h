#pragma once

#include <vector>

#include "core/model/attribute_type.h"
#include "core/model/fwd.h"
#include "engine/asset_name.h"
#include "engine/node.h"

namespace tavrin {

class UIFightItem;
class UIFightPanel;

// The flights of single cards, their pace, and the pool of the widgets that fly between piles.
class CardFlights : public Component {
 public:
  // A bent way, along which the card changes its scale.
  struct Curve {
    Vec2 middle;
    Vec2 end;
    float startScale = 1;
    float endScale = 1;
    float speed = 0;  // The most that it covers in a second; 0 for no limit.
  };

  explicit CardFlights(UIFightPanel& panel) : panel_(panel) {}

  // The factor of every pause between and within flights.
  float TimeScale() const { return timeScale_; }
  float MoveSpeed() const { return moveSpeed_; }
  // Sets how many frames a curve takes, for the flights under way too. A played card is in a hurry.
  void SetPace(bool playedCard);

  // A widget that ignores the pointer. With `useLoop` it may come from the pool.
  UIFightItem& CreateUIFightItem(const ItemPtr& item, Vec2 pos, Node& parent, bool useLoop);
  // The same among the cards in flight, showing its standing cost.
  UIFightItem& CreateFlyer(const ItemPtr& item, Vec2 pos, bool useLoop);
  void AddLoopUIItem(UIFightItem* widget);

  // These hold the gate and acknowledge the card. The first goes to the draw pile, the discard pile or the
  // hero; its widget is then destroyed if it comes `fromHand`, and otherwise parked.
  void MoveCard(UIFightItem& widget, AttributeType destination, bool fromHand);
  void MoveToDestroy(UIFightItem& widget, Vec2 endPos);

  // The pieces that flights are made of.
  Routine FlyCurve(Ref<UIFightItem> widget, Curve curve);
  Routine FlyStraight(Ref<UIFightItem> widget, Vec2 end);
  Vec2 PlaceOf(AttributeType destination) const;
  void Land(const ItemPtr& card, AttributeType destination);

  void OnEnable() override;

 private:
  void OnCardSpeedSelectedEvent(bool speedUp);
  UIFightItem* GetLoopUIItem(const Sprite& icon);
  Routine FlyToPile(Ref<UIFightItem> widget, AttributeType destination, bool fromHand);
  Routine FlyToFire(Ref<UIFightItem> widget, Vec2 endPos);

  UIFightPanel& panel_;
  float timeScale_ = 1;
  float moveSpeed_ = 0;
  int curveSteps_ = 1;
  std::vector<Ref<UIFightItem>> loopUIItems_;
};

}  // namespace tavrin
