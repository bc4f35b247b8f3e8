#pragma once

#include <vector>

#include "engine/engine.h"
#include "run/run_screens.h"

namespace tavrin {

class UIChoose;
class UIItem;
class UIManager;

// Shows what happens to the deck and the coins outside a battle, and opens the lists and choices of cards
// that the run asks for. Every flight counts in the hub's `moveCount`, which other screens wait on.
class UIFlights : public Manager<UIFlights>, public DeckScreens {
 public:
  // Adds the deck button to the hub's bar.
  explicit UIFlights(UIManager& hub);

  // The open reward chooser.
  Ref<UIChoose> chooseRewardPanel;

  void ShowCoin(int coin, int changeCoin) override;
  // The cards line up across the screen, then fly into the deck.
  void ShowRewardCards(const ItemList& cards) override;
  // `count` copies fly from a point of the canvas into the deck.
  void ShowRewardUIItems(const ItemPtr& card, int count, Vec2 pos);
  void ShowRemoveCards(const ItemList& cards) override;
  void ChangeMoveCount(int change) override;

  void OnSelectCardOptionEvent(const ItemList& cards, int count, CardUIOption cardOption) override;
  // Opens a choice among cards of the deck, unless the hero has just died for want of them.
  void ShowGroupCards(const ItemList& cards, CardUIOption cardUIOption, int count);
  // Opens the deck viewer, or closes it.
  void ShowGroupCards();
  // Opens the compendium.
  void CreateIllustration();

 protected:
  void Start() override;

 private:
  using Widgets = std::vector<Ref<UIItem>>;

  UIItem& AddFlyingCard(const ItemPtr& card, int index, Vec2 pos);
  Vec2 DeckPosition() const { return cardGroupT_.GlobalRect().Center(); }

  Routine CoinChange(int coin, int changeCoin);
  Routine MoveRewardCards(Widgets row);
  Routine RewardUIItems(ItemPtr card, int count, Vec2 pos);
  Routine RemoveCards(ItemList cards);
  Routine CreateRewardDelay(ItemList cards, CardUIOption cardOption);

  UIManager& hub_;
  Node& cardGroupT_;
};

}  // namespace tavrin
