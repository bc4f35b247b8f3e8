/*
 * Checks the two shops: the merchant, who is paid in coins, and the death, who is paid in cards of
 * the deck. The tests open them by events, buy through Keeper and read the shelf, funds and deck
 * that follow, with Pick choosing the cards to give up. Drawn prices come from the ShopDB table,
 * those of shop-only cards from the hero's numbers.
 */
#include <set>

#include "run/shop/shop_manager.h"
#include "small_world.h"

namespace tavrin::small_world {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Shops : public Test {
 protected:
  // The shop-only offers lead the shelf, the rarest first.
  enum Slot { kRare, kAdvanced, kNormal };

  static ShopManager& Keeper() { return *ShopManager::GetInstance(); }
  static ItemPtr Offer(int slot) { return Screens().shelf.at(slot); }

  // Collects the different prices seen in ten visits. Shop-only cards are left out because their
  // price is fixed.
  static std::set<int> DrawnPrices(CardRareType rarity) {
    std::set<int> prices;
    for (int visit = 0; visit < 10; ++visit) {
      Keeper().ShopStart(ShopState::Normal);
      for (const ItemPtr& card : Keeper().GetShopCards()) {
        if (!card->onlyShop && card->cardRareType == rarity) prices.insert(card->coin);
      }
    }
    return prices;
  }

  // The commands run before the shop opens. The default adds zero coins, so it changes nothing.
  void VisitTheDeath(const std::string& commands = "Item 0 0") {
    Begin();
    Raise(commands + ", Event DeathShop, Event DeathShopWindow");
  }
};

TEST_F(Shops, TheMerchantSellsRefillsAndRemoves) {
  Begin();
  Enter(LevelType::Shop);
  Raise("Item 0 30, Event ShopWindow");
  ASSERT_THAT(Screens().shelf, SizeIs(11));

  // The hero has 130 coins. The rare card costs 160, and the advanced one 100, which leaves 30.
  Keeper().Buy(Offer(kRare));
  EXPECT_EQ(CardCount(), 4) << "160 coins are too many";
  Keeper().Buy(Offer(kAdvanced));
  EXPECT_EQ(DeckIDs().back(), Offer(kAdvanced)->ID);
  EXPECT_EQ(Screens().funds, 30);
  // The shelf had slots 0 to 10; the replacement is added behind them, and the sold card keeps its
  // slot.
  EXPECT_TRUE(Offer(11)->onlyShop) << "its replacement";

  Raise("Event RemoveAnyCountCard");
  Pick(2);
  // Removing costs 20 coins in all, here for two cards.
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(CardCount(), 3);
  EXPECT_EQ(Chapter().levelIndex, 0);
  WalkOn();
  EXPECT_EQ(Keeper().GetShopState(), ShopState::None);
}

TEST_F(Shops, RefillsRepeatNoCardUntilTheStockRunsOut) {
  Begin();
  Raise("Item 0 9999, Event Shop, Event ShopWindow");
  std::set<int> sold;
  // Each purchase adds a refill, so the size is read anew every round. An empty slot means that
  // the stock of 3 * 4 * 4 = 48 cards is used up.
  for (size_t slot = 3; slot < Screens().shelf.size() && Offer(slot); ++slot) {
    EXPECT_TRUE(sold.insert(Offer(slot)->ID).second);
    Keeper().Buy(Offer(slot));
  }
  EXPECT_THAT(sold, SizeIs(48));
}

TEST_F(Shops, PricesStopShortOfTheMaximumAndFollowTheModifiers) {
  Begin();
  EXPECT_THAT(DrawnPrices(CardRareType::Advanced), ElementsAre(60, 61));
  Lose();

  Begin(ArchiveType::Monster, {AttributeType::ShopCardCostAdd, AttributeType::ShopDiscount});
  // 51 with half as much again is 76.5, and the discount halves that to 38.
  EXPECT_THAT(DrawnPrices(CardRareType::Normal), ElementsAre(38));
  EXPECT_EQ(Keeper().GetShopCards()[kNormal]->coin, 30) << "shop-only cards bear no surcharge";
  Lose();

  Begin(ArchiveType::Monster, {AttributeType::EndlessMode});
  CurrentRun().endlessIndex = 2;
  // 51 is multiplied by one more than the index, so by 3, but by no more than 10, as the 510 below
  // shows.
  EXPECT_THAT(DrawnPrices(CardRareType::Normal), ElementsAre(153));
  CurrentRun().endlessIndex = 30;
  EXPECT_THAT(DrawnPrices(CardRareType::Normal), ElementsAre(510));
}

TEST_F(Shops, TheDeathIsPaidInChosenCards) {
  VisitTheDeath();
  EXPECT_THAT(Screens().shelf, SizeIs(12));
  Keeper().Buy(Offer(kNormal));
  EXPECT_EQ(Keeper().GetShopState(), ShopState::DeathChoosing);
  Pick(2);
  EXPECT_THAT(DeckIDs(), ElementsAre(kStrike, kGuard, Offer(kNormal)->ID));
  EXPECT_EQ(Screens().funds, 3);
  EXPECT_EQ(Keeper().GetShopState(), ShopState::Death);
}

TEST_F(Shops, PayingWithTheWholeDeckKills) {
  VisitTheDeath();
  Keeper().Buy(Offer(kAdvanced));
  Wait(3);
  EXPECT_EQ(CurrentRun().gameOverState, GameOverState::Fail);
}

// The deck has five cards but only four can be given. That is too few for the rare card at 5, and
// just enough for the advanced one at 4.
TEST_F(Shops, CardsThatCannotBeRemovedPayNothingButKeepTheBuyerAlive) {
  VisitTheDeath("Item 5 1");
  EXPECT_FALSE(Keeper().EnableBuyCard(Offer(kRare)));
  Keeper().Buy(Offer(kAdvanced));
  EXPECT_THAT(DeckIDs(), ElementsAre(kHeirloom, Offer(kAdvanced)->ID));
  EXPECT_EQ(Keeper().GetShopState(), ShopState::Death);
}

TEST_F(Shops, ANewRunDoesNotInheritAnOpenShop) {
  Begin();
  Raise("Event Shop, Event ShopWindow");
  Keeper().Buy(Offer(kNormal));
  Restart();
  ASSERT_EQ(Keeper().GetShopState(), ShopState::Normal);
  Lose();
  Begin();
  EXPECT_EQ(Keeper().GetShopState(), ShopState::None);
}

}  // namespace
}  // namespace tavrin::small_world
