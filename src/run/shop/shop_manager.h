#pragma once

#include "core/events/result_event.h"
#include "engine/engine.h"
#include "run/shop/shop_db.h"

namespace tavrin {

// The run's shop, restocked at every visit. The merchant takes coins and also removes cards; the Death
// takes cards of the deck. An offer's price is the `coin` of its card.
class ShopManager : public Manager<ShopManager> {
 public:
  // Coins for each card that the merchant removes.
  static constexpr int kRemovalCost = 10;

  void LoadShop();
  void SaveShop();
  ShopState GetShopState() const { return shopState_; }
  void SetShopState(ShopState shopState) { shopState_ = shopState; }

  // Opens the shop with fresh stock.
  void ShopStart(ShopState shopState);
  // The shop-only offers, then the drawn ones.
  ItemList GetShopCards() const;
  // Among the drawn offers; 0 if it is none of them.
  int GetShopCardIndex(const ItemPtr& card) const;

  // The coins, or the removable cards, that the hero can spend here.
  int GetFunds() const;
  bool EnableBuyCard(const ItemPtr& card) const;
  // Does nothing unless the hero can pay. The Death's price is then chosen from the deck.
  void Buy(const ItemPtr& item);
  // Called by the deck once the Death has his cards.
  void DeathShopBuyEnd();

  // The pool cards that may be drawn as offers.
  static ItemList GetFilterCards();
  // Fresh, priced copies of a shop-only card of each rarity, the rarest first.
  ItemList GetOnlyShopCards() const;
  static ItemPtr RandomOnlyShopCardByType(const ItemList& cards, CardRareType cardRareType);
  static ItemPtr RandomOnlyShopCard();
  // Prices a drawn card.
  void SetCost(Item& card) const;
  void AddCardInShop(const ItemPtr& card);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnResultEvent(ResultEvent resultEvent, int value);
  void OnCardSelectedOptionEvent(const ItemList& cards, CardUIOption cardOption);

  Shop& GetShop() { return shopDB_.shops.front(); }
  const Shop& GetShop() const { return shopDB_.shops.front(); }
  void ResetShownCounts();
  ItemPtr MakeOffer(const Item& card) const;
  ItemPtr MakeOnlyShopOffer(const Item& card) const;
  void ShowWindow(bool isDeathShop);
  void Close();
  void MarkPrices();

  void BuyEnd(const ItemPtr& buyCard);
  // Each gives the offer that takes the place of a sold one, or null.
  ItemPtr NormalBuyEnd();
  ItemPtr LegendaryBuyEnd();

  ShopDB shopDB_;  // Always has a row.
  ShopState shopState_ = ShopState::None;
  ItemPtr chooseItem_;  // Waits for its payment in cards.
  // How many offers of each list have been put on show.
  int appearCount_ = 0;
  int legendaryCount_ = 0;
};

}  // namespace tavrin
