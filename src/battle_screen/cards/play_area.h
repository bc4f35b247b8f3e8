#pragma once

#include <vector>

#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class UIFightItem;
class UIFightPanel;

// Where a card is handed to the battle, and where it lies until the battle sends it to a pile.
class PlayArea : public Component {
 public:
  explicit PlayArea(UIFightPanel& panel) : panel_(panel) {}

  // In the order of play.
  const std::vector<Ref<UIFightItem>>& Cards() const { return playedCards_; }
  UIFightItem* GetPlayedCard(const ItemPtr& card) const;
  // Whether a widget here stands for a card that may still count as in the hand.
  bool Shows(const ItemPtr& card) const;

  // Takes the widget out of the hand and raises PlayCard.
  void SetPlayedCard(UIFightItem& widget, bool consumeCardsToGainEnergy);
  // Plays a widget that nobody holds. A refused card goes back to the hand if that is its pile.
  void PlayAutomatically(UIFightItem& widget);
  // Copies of the hero's own card fly in and play themselves.
  void PlayerCardToAutoPlay(const ItemList& cards);

  // Lets go of a widget that is about to fly.
  void Release(const UIFightItem& widget);
  // Clears away the widgets of plays that the battle has dropped.
  void DropStrays();
  void Clear();

  void OnEnable() override;

 private:
  void OnAutoPlayCardEvent(const ItemPtr& card);
  void OnAutoPlayCardWhenBattleStart(const ItemList& cards);
  void OnPlayTempCardEvent(const ItemPtr& card);

  void Keep(UIFightItem& widget);
  void Dismiss(UIFightItem& widget);
  Routine FlyAndPlay(Ref<UIFightItem> widget, Vec2 playPoint);
  Routine DestoryTempCard(Ref<UIFightItem> widget);

  UIFightPanel& panel_;
  std::vector<Ref<UIFightItem>> playedCards_;
  // Consumed cards that became the hero's own instead of being played.
  std::vector<Ref<UIFightItem>> heroCards_;
};

}  // namespace tavrin
