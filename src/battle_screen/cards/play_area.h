#pragma once

#include <vector>

#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class UIFightItem;
class UIFightPanel;
class Unit;

// Where a card is handed to the battle, and where it lies until the battle sends it to a pile.
class PlayArea : public Component {
 public:
  explicit PlayArea(UIFightPanel& panel) : panel_(panel) {}

  // In the order of play.
  const std::vector<Ref<UIFightItem>>& Cards() const { return playedCards_; }
  // Consumed cards that became the hero's own instead of being played. Their cards stay in the hand pile.
  const std::vector<Ref<UIFightItem>>& HeroCards() const { return heroCards_; }
  UIFightItem* GetPlayedCard(const ItemPtr& card) const;
  // Whether a widget here stands for a card that may still count as in the hand.
  bool Shows(const ItemPtr& card) const;

  // Takes the widget out of the hand and raises PlayCard.
  void SetPlayedCard(UIFightItem& widget, bool consumeCardsToGainEnergy);
  // Plays one of the hero's cards as his skill.
  void FireHeroCard(UIFightItem& widget, Unit* target);
  // Lights the hero's cards while his skill may be used.
  void OfferHeroCards(bool offered);
  // Plays a widget that nobody holds. A refused card goes back to the hand if that is its pile.
  void PlayAutomatically(UIFightItem& widget);
  // Copies of the hero's own card fly in and play themselves.
  void PlayerCardToAutoPlay(const ItemList& cards);

  // While a choice is open the cards in play step aside, so that neither the question nor the cards being
  // chosen hide them.
  void StandAside(bool aside);

  // Lets go of a widget that is about to fly, be it a played card or one of the hero's.
  void Release(UIFightItem& widget);
  // Clears away the widgets of plays that the battle has dropped.
  void DropStrays();
  void Clear();

  void OnEnable() override;

 private:
  void OnAutoPlayCardEvent(const ItemPtr& card);
  void OnAutoPlayCardWhenBattleStart(const ItemList& cards);
  void OnPlayTempCardEvent(const ItemPtr& card);

  void Keep(UIFightItem& widget);
  void ShowInPlay(UIFightItem& widget) const;
  Vec2 PlaceInPlay(int index) const;
  void Dismiss(UIFightItem& widget);
  Routine FlyAndPlay(Ref<UIFightItem> widget, Vec2 playPoint);
  Routine DestoryTempCard(Ref<UIFightItem> widget);

  UIFightPanel& panel_;
  std::vector<Ref<UIFightItem>> playedCards_;
  std::vector<Ref<UIFightItem>> heroCards_;
  bool aside_ = false;
};

}  // namespace tavrin
