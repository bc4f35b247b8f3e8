/*
 * Stocks the shop, prices its cards and sells them for coins or for cards of the deck. Result
 * events drive it: one fills the stock, another shows the window, and ChoosePath closes the shop.
 * A coin purchase ends within Buy, while a payment in cards parks the chosen card until
 * DeathShopBuyEnd is called; both meet in BuyEnd, which puts a replacement on show. Pricing, funds
 * and the number of offers all read shopState_, so it has to be set before any of them runs.
 */
#include "run/shop/shop_manager.h"

#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/model/item.h"
#include "core/model/rows.h"
#include "core/random/list_extension.h"
#include "run/deck/back_pack_manager.h"
#include "run/deck/card_draws.h"
#include "run/hero.h"
#include "run/run_screens.h"
#include "run/saturate.h"
#include "run/saves/archive_manager.h"

namespace tavrin {
namespace {

constexpr int kMerchantOffers = 8;
constexpr int kDeathOffers = 9;
// Also the order in which the shop-only offers are stocked and shown.
constexpr CardRareType kOnlyShopRarities[] = {CardRareType::Rarely, CardRareType::Advanced,
                                              CardRareType::Normal};
constexpr int kMaxEndlessFactor = 10;

// How the cards of one rarity are priced.
struct Pricing {
  int min;
  int max;
  int deathCost;
  AttributeType onlyShopCost;  // The hero carries this price.
};

// Boss cards have none: they keep the price that they are authored with.
std::optional<Pricing> PricingOf(const ShopDB& table, const Item& card) {
  switch (card.GetCardRareType()) {
    case CardRareType::Normal:
      return Pricing{table.normalCostMin, table.normalCostMax, table.deathNormalCost,
                     AttributeType::ShopNormalCardCost};
    case CardRareType::Advanced:
      return Pricing{table.advancedCostMin, table.advancedCostMax, table.deathAdvancedCost,
                     AttributeType::ShopPremiumCardCost};
    case CardRareType::Rarely:
      return Pricing{table.rarelyCostMin, table.rarelyCostMax, table.deathRarelyCost,
                     AttributeType::ShopEpicCardCost};
    default: return std::nullopt;
  }
}

// The maximum itself is never drawn.
int64_t DrawPrice(const Pricing& pricing) {
  // An empty or reversed range costs the minimum, without a draw.
  if (pricing.max <= pricing.min) return pricing.min;
  // Subtracted in 64 bits, because the difference of two ints can overflow an int. From 50 to 60
  // the range is 10, so the price is 50 to 59.
  const int range = Saturate(int64_t{pricing.max} - pricing.min);
  return int64_t{pricing.min} + RandomManager::GetInstance()->RandomRange0(range, SeedKey::Shop);
}

int64_t WithEndlessFactor(int64_t price) {
  if (!IsEndless()) return price;
  // Index 0 keeps the price, index 2 triples it, and from index 9 on the factor stays at 10.
  const int loops = ArchiveManager::GetInstance()->GetCurrentArchive()->endlessIndex;
  return price * std::min(loops + 1, kMaxEndlessFactor);
}

// Adds half, rounded down: 75 becomes 112.
int64_t WithSurcharge(int64_t price) {
  return HeroAttribute(AttributeType::ShopCardCostAdd) > 0 ? price + price / 2 : price;
}

int64_t WithDiscount(int64_t price) {
  return HeroAttribute(AttributeType::ShopDiscount) > 0 ? price / 2 : price;
}

// The price comes from count, where AddCardInShop stored it, so a loaded offer costs what it did
// before instead of being priced anew.
void RebuildOffers(std::vector<ItemData>& offers) {
  RebuildCards(offers);
  for (ItemData& offer : offers) offer.item->coin = offer.count;
}

}  // namespace

void ShopManager::Awake() {
  // A copy, since the stock and state of the run are written into it.
  shopDB_ = ShopDB::LoadDB();
  // GetShop takes the front row without a check, so an empty table gets a blank one.
  if (shopDB_.shops.empty()) shopDB_.shops.emplace_back();
}

void ShopManager::OnEnable() {
  Listen(EventManager::OnResultEvent(), &ShopManager::OnResultEvent);
  Listen(EventManager::OnCardSelectedOptionEvent(), &ShopManager::OnCardSelectedOptionEvent);
}

// Needs Awake to have run. The archive gets a copy to fill, so a result without shops leaves the
// current table in place.
void ShopManager::LoadShop() {
  ShopDB saved = shopDB_;
  ArchiveManager::GetInstance()->LoadShop(saved);
  if (!saved.shops.empty()) shopDB_ = std::move(saved);

  shopState_ = GetShop().shopState;
  RebuildOffers(GetShop().itemDatas);
  RebuildOffers(GetShop().legendarys);
  // Replacements appended before the save now lie beyond the shown count, and the next purchases
  // hand them out before anything new is drawn.
  ResetShownCounts();
}

void ShopManager::SaveShop() { ArchiveManager::GetInstance()->SaveShop(shopDB_); }

void ShopManager::ResetShownCounts() {
  appearCount_ = shopState_ == ShopState::Normal ? kMerchantOffers : kDeathOffers;
  legendaryCount_ = std::size(kOnlyShopRarities);
}

void ShopManager::OnResultEvent(ResultEvent resultEvent, int /*value*/) {
  switch (resultEvent) {
    case ResultEvent::Shop: return ShopStart(ShopState::Normal);
    case ResultEvent::DeathShop: return ShopStart(ShopState::Death);
    case ResultEvent::ShopWindow: return ShowWindow(false);
    case ResultEvent::DeathShopWindow: return ShowWindow(true);
    case ResultEvent::ChoosePath: return Close();
    default: return;
  }
}

void ShopManager::ShopStart(ShopState shopState) {
  Shop& shop = GetShop();
  // Both copies of the state are set before stocking: pricing reads shopState_, while the row's
  // copy is the one that gets saved.
  shopState_ = shop.shopState = shopState;
  shop.itemDatas.clear();
  shop.legendarys.clear();
  ResetShownCounts();

  for (const ItemPtr& card : ListExtension::GetRandom(GetFilterCards(), appearCount_, SeedKey::Shop)) {
    AddCardInShop(MakeOffer(*card));
  }
  for (const ItemPtr& card : GetOnlyShopCards()) AddCardInShop(card);
}

void ShopManager::ShowWindow(bool isDeathShop) {
  auto* screens = Find<ShopScreens>();
  if (!screens) return;
  if (isDeathShop) {
    screens->CreateDeathShopPanel(GetShopCards());
  } else {
    screens->CreateShopPanel(GetShopCards());
  }
  // Comes after the panel is created, as the marks go on its cards.
  MarkPrices();
}

void ShopManager::Close() {
  // With no shop open there is nothing to clear or save.
  if (shopState_ == ShopState::None) return;
  shopState_ = GetShop().shopState = ShopState::None;
  // Drops a purchase that still waits for its payment.
  chooseItem_ = nullptr;
  GetShop().itemDatas.clear();
  SaveShop();
}

ItemList ShopManager::GetShopCards() const {
  ItemList cards;
  const auto show = [&cards](const std::vector<ItemData>& offers, int count) {
    // The count can pass the end of the list, as it also rises when no replacement is found.
    for (int i = 0; i < std::min<int>(count, offers.size()); ++i) cards.push_back(offers[i].item);
  };
  show(GetShop().legendarys, legendaryCount_);
  show(GetShop().itemDatas, appearCount_);
  return cards;
}

int ShopManager::GetShopCardIndex(const ItemPtr& card) const {
  const std::vector<ItemData>& offers = GetShop().itemDatas;
  // Matches the object itself, so a copy with the same ID is not found.
  const auto offer =
      std::ranges::find_if(offers, [&](const ItemData& o) { return o.item.get() == card.get(); });
  return offer == offers.end() ? 0 : static_cast<int>(offer - offers.begin());
}

ItemList ShopManager::GetFilterCards() {
  return Filtered(GetRandomCards(),
                  [](const ItemPtr& card) { return card->GetCardAbilityType() != CardAbilityType::Curse; });
}

ItemList ShopManager::GetOnlyShopCards() const {
  const ItemList candidates = GetRandomShopCards();
  ItemList offers;
  for (const CardRareType rarity : kOnlyShopRarities) {
    const ItemPtr card = RandomOnlyShopCardByType(candidates, rarity);
    // A rarity without a candidate is left out, so fewer than three offers can come back.
    if (card) offers.push_back(MakeOnlyShopOffer(*card));
  }
  return offers;
}

ItemPtr ShopManager::RandomOnlyShopCardByType(const ItemList& cards, CardRareType cardRareType) {
  return ListExtension::GetRandom(BackPackManager::GetItemsByRareType(cards, cardRareType, false),
                                  SeedKey::Shop);
}

ItemPtr ShopManager::RandomOnlyShopCard() {
  return ListExtension::GetRandom(GetRandomShopCards(), SeedKey::Shop);
}

// Starts from the card's own coin, which stands for boss cards; pricing one of those twice would
// compound the factors. MakeOffer therefore passes a fresh copy.
void ShopManager::SetCost(Item& card) const {
  const bool takesCoins = shopState_ == ShopState::Normal;
  int64_t price = card.coin;
  if (const auto pricing = PricingOf(shopDB_, card))
    price = takesCoins ? DrawPrice(*pricing) : pricing->deathCost;
  price = WithEndlessFactor(price);
  // The surcharge goes before the discount, and rounding makes the order count: 75 becomes 112,
  // then 56, while the reverse would give 55. Prices in cards get neither.
  card.coin = Saturate(takesCoins ? WithDiscount(WithSurcharge(price)) : price);
}

ItemPtr ShopManager::MakeOffer(const Item& card) const {
  ItemPtr offer = FreshCopy(card);
  SetCost(*offer);
  return offer;
}

// Unlike SetCost, this takes the coin price from the hero instead of drawing it, and adds no
// surcharge. The endless factor and the discount still apply.
ItemPtr ShopManager::MakeOnlyShopOffer(const Item& card) const {
  const bool takesCoins = shopState_ == ShopState::Normal;
  int64_t price = card.coin;
  if (const auto pricing = PricingOf(shopDB_, card)) {
    price = takesCoins ? HeroAttribute(pricing->onlyShopCost) : pricing->deathCost;
  }
  price = WithEndlessFactor(price);

  ItemPtr offer = FreshCopy(card);
  offer->coin = Saturate(takesCoins ? WithDiscount(price) : price);
  return offer;
}

void ShopManager::AddCardInShop(const ItemPtr& card) {
  std::vector<ItemData>& offers = card->onlyShop ? GetShop().legendarys : GetShop().itemDatas;
  offers.push_back({.itemID = card->ID, .item = card, .count = card->coin});
}

int ShopManager::GetFunds() const {
  BackPackManager& deck = *BackPackManager::GetInstance();
  if (shopState_ == ShopState::Normal) return deck.GetCoinCount();
  // Every state but Normal counts cards, so funds stay in cards while a payment is being chosen.
  return static_cast<int>(deck.GetCannotRemoveBackpackCards().size());
}

bool ShopManager::EnableBuyCard(const ItemPtr& card) const {
  // DeathChoosing is left out, so no second card can be bought while the first awaits its payment.
  const bool isOpen = shopState_ == ShopState::Normal || shopState_ == ShopState::Death;
  return isOpen && card && GetFunds() >= card->coin;
}

void ShopManager::MarkPrices() {
  if (auto* screens = Find<ShopScreens>()) screens->UpdateShopCardsCost(GetFunds());
}

void ShopManager::Buy(const ItemPtr& item) {
  if (!EnableBuyCard(item)) return;
  // The screen's slot, which `item` may refer to, is about to take another card.
  const ItemPtr card = item;

  if (shopState_ == ShopState::Normal) {
    // Paid before BuyEnd, so that the prices marked at its end reflect the reduced funds.
    BackPackManager::GetInstance()->SetCoin(-card->coin);
    return BuyEnd(card);
  }

  // Worked out before the event, which can change the deck. With a price of 3 and exactly 3 cards
  // there is nothing to choose, so no return button is shown.
  const bool leavesChoice = card->coin > 0 && card->coin < GetFunds();
  // Only the member changes. The saved row stays at Death, so a load during the choice finds the
  // shop open again.
  shopState_ = ShopState::DeathChoosing;
  // Set before the event is raised, so that DeathShopBuyEnd finds the card however soon it is
  // called.
  chooseItem_ = card;
  EventManager::ResultEvent(ResultEvent::RemoveCard, card->coin);
  if (auto* screens = Find<ShopScreens>(); screens && leavesChoice) screens->ShowPaymentReturnButton();
}

void ShopManager::DeathShopBuyEnd() {
  shopState_ = ShopState::Death;
  // The exchange empties the slot, so a repeated call cannot sell the card twice.
  if (const ItemPtr card = std::exchange(chooseItem_, nullptr)) BuyEnd(card);
}

void ShopManager::BuyEnd(const ItemPtr& buyCard) {
  EventManager::CardSelectedOption({buyCard}, CardUIOption::Reward);
  // A shop-only card sold by the Death is replaced from the ordinary pool.
  const bool isLegendary = buyCard->onlyShop && shopState_ == ShopState::Normal;
  const ItemPtr replacement = isLegendary ? LegendaryBuyEnd() : NormalBuyEnd();
  if (auto* screens = Find<ShopScreens>()) screens->BuyEnd(replacement);
  MarkPrices();
}

ItemPtr ShopManager::NormalBuyEnd() {
  const std::vector<ItemData>& offers = GetShop().itemDatas;
  // The old count is the index of the next offer: with 8 shown, index 8 is tried and the count
  // becomes 9, which already covers an offer appended below.
  if (const ItemData* stocked = RowAt(offers, appearCount_++)) return stocked->item;

  // Sold offers are still in the list, so a card sold during this visit is not drawn again.
  const ItemList unseen = Filtered(GetFilterCards(), [&](const ItemPtr& card) {
    return std::ranges::count(offers, card->ID, &ItemData::itemID) == 0;
  });
  if (unseen.empty()) return nullptr;

  const ItemPtr offer = MakeOffer(*ListExtension::GetRandom(unseen, SeedKey::Shop));
  AddCardInShop(offer);
  SaveShop();
  return offer;
}

ItemPtr ShopManager::LegendaryBuyEnd() {
  if (const ItemData* stocked = RowAt(GetShop().legendarys, legendaryCount_++)) return stocked->item;

  // Takes any rarity and ignores what is in stock, so a card sold before can return.
  const ItemPtr card = RandomOnlyShopCard();
  if (!card) return nullptr;

  const ItemPtr offer = MakeOnlyShopOffer(*card);
  AddCardInShop(offer);
  SaveShop();
  return offer;
}

void ShopManager::OnCardSelectedOptionEvent(const ItemList& cards, CardUIOption cardOption) {
  // BuyEnd raises this same event with Reward, which must not be charged here.
  if (cardOption != CardUIOption::RemoveAnyCount || shopState_ != ShopState::Normal) return;
  // Removing 3 cards takes 30 coins.
  BackPackManager::GetInstance()->SetCoin(-kRemovalCost * static_cast<int>(cards.size()));
  MarkPrices();
}

}  // namespace tavrin
