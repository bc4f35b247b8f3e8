// The screens between battles, worked through the pointer.

#include "dev/road.h"

#include <gmock/gmock.h>

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "battle_screen/units/ui_fight_unit.h"
#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "core/model/item_db.h"
#include "core/text/lang.h"
#include "core/text/text_db.h"
#include "core/text/text_manager.h"
#include "engine/ui/text.h"
#include "engine/window.h"
#include "run/deck/back_pack_manager.h"
#include "run/dialogs/dialog_db.h"
#include "run/map/scene_manager.h"
#include "run/shop/shop_manager.h"
#include "screens/flights/ui_flights.h"
#include "screens/path/ui_choose_button.h"
#include "screens/path/ui_path_choose.h"
#include "screens/reward/ui_choose.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/ui_run_screens.h"
#include "support/screen_reading.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

// These look the singleton up at each call, so they stay right after a test builds another
// Sandbox, as Stall does. Each needs a running game, for the pointer is dereferenced unchecked.
UIManager& Hub() { return *UIManager::GetInstance(); }
UIFlights& Flights() { return *UIFlights::GetInstance(); }
UIRunScreens& Screens() { return *UIRunScreens::GetInstance(); }
BackPackManager& Deck() { return *BackPackManager::GetInstance(); }
// Gives the scene of the run itself and no copy: tests assign to its shopCount and levelIndex to
// set up a fork.
Scene& Chapter() { return *SceneManager::GetInstance()->GetCurrentScene(); }
int DeckSize() { return static_cast<int>(Deck().GetBackpackCards().size()); }
// Raises a result as the game would, so that the screens answer it through their own listeners.
void Raise(ResultEvent resultEvent, int value = 0) { EventManager::ResultEvent(resultEvent, value); }

// Starts each test at the first fork of a run. Tests act by clicks or raised results and then read
// the screens and managers back.
class RoadTest : public testing::Test {
 protected:
  void SetUp() override { StandAtFirstFork(game); }

  // Needs an open card grid, since uiItemPanel is null while there is none.
  void ClickSlot(int slot) { game.Click(Hub().uiItemPanel->WidgetAt(slot)->GetNode()); }

  // Waits until the pack is there and its skip can be pressed. The panel is looked up anew on each
  // try, because it may not exist yet when the wait begins. The reference is good for this pack
  // only; call again for the next.
  UIChoose& AwaitReward() {
    game.Await("a reward", [] {
      return Flights().chooseRewardPanel && Flights().chooseRewardPanel->jumpButton->IsInteractable();
    });
    return *Flights().chooseRewardPanel;
  }

  // The shop is entered first and its window opened second. The panel is gone once the hero walks
  // on, so the reference must not be kept beyond that.
  UIShopPanel& OpenShop(bool ofTheDeath) {
    Raise(ofTheDeath ? ResultEvent::DeathShop : ResultEvent::Shop);
    Raise(ofTheDeath ? ResultEvent::DeathShopWindow : ResultEvent::ShopWindow);
    return *Screens().uiShopPanel;
  }

  // Declared first, since it must outlive its screen.
  Dialog dialog;
  Sandbox game;
};

TEST_F(RoadTest, APathIsChosenOnceAndPaidFromItsBudget) {
  std::vector<LevelType> chosen;
  EventManager::OnPathChooseEvent().Add([&chosen](LevelType type, int) { chosen.push_back(type); });
  const int shops = Chapter().shopCount;
  // The place of the other room is noted before the choice, so that the second click can aim at it
  // whatever has become of the button by then.
  const Vec2 fight = game.Reach("PathNormalMonster").GlobalPosition();

  game.Click("PathShop");
  game.Click(fight);
  game.Reach("WalkOn", 30);
  EXPECT_THAT(chosen, ElementsAre(LevelType::Shop));
  // Choosing a shop takes one from the chapter's budget of shops. With the budget set to 0 below,
  // the next fork offers none.
  EXPECT_EQ(Chapter().shopCount, shops - 1);
  EXPECT_EQ(Screens().uiPathChoose.points[0]->sprite, RoomIcon(LevelType::Shop));

  Chapter().shopCount = 0;
  game.Click("WalkOn");
  game.Reach("PathNormalMonster");
  EXPECT_EQ(Chapter().levelIndex, 1);
  EXPECT_FALSE(game.FindNode("PathShop"));
  EXPECT_FALSE(game.FindNode("WalkOn"));
}

TEST_F(RoadTest, TheLastStepIsTheBossWithoutAChoice) {
  // Stands one level before the last, so that the next choice of path can only be the boss. That
  // level is marked as chosen at once and no buttons are made.
  Chapter().levelIndex = Chapter().GetLastIndex() - 1;
  Raise(ResultEvent::ChoosePath);
  game.Step();
  EXPECT_EQ(Chapter().levels.back().levelState, LevelState::Choosed);
  EXPECT_TRUE(Screens().uiPathChoose.uiChooseButtons.empty());
}

TEST_F(RoadTest, TheTransferEndsInTheBossBattle) {
  std::vector<LevelType> battles;
  EventManager::OnBattleStartEvent().Add([&battles](int, LevelType type, int) { battles.push_back(type); });
  Raise(ResultEvent::TranferPlayerToBoss);
  game.Await("the end of the fade", [&] { return !game.FindNode("Transfer"); });
  // The list must hold exactly one battle, so a second start during the fade would fail here too.
  EXPECT_THAT(battles, ElementsAre(LevelType::Boss));
}

TEST_F(RoadTest, ScreensWaitForEveryFlightAndNothingIsLeftBehind) {
  const int coins = Deck().GetCoinCount();
  dialog.contents = {{.str = "CardsEmpty"}};
  // SetCoin adds to the purse: the check at the end expects coins + 15.
  Deck().SetCoin(15);
  Flights().ShowRewardCards(SomeCards(12));
  Flights().ShowRemoveCards(SomeCards(2));
  // The dialog and the step to the next level are both asked for while cards are in the air.
  // Neither may happen until AwaitFlights is through.
  Screens().CreateDialogPanel(dialog);
  Raise(ResultEvent::ChoosePathAfterCardMove);

  game.Run(1);
  for (const Node& card : Hub().showCardsT.Children()) {
    EXPECT_TRUE(Hub().canvas.GlobalRect().Contains(card.GlobalRect().max)) << "a long row overlaps to fit";
  }
  EXPECT_FALSE(game.FindNode("Dialog"));
  EXPECT_EQ(Chapter().levelIndex, 0);

  AwaitFlights(game);
  game.Run(0.15f);
  EXPECT_TRUE(game.FindNode("Dialog"));
  EXPECT_EQ(Chapter().levelIndex, 1);
  EXPECT_EQ(Hub().showCardsT.ChildCount(), 0);
  EXPECT_EQ(Hub().coinT->GetText(), std::to_string(coins + 15));
}

// The hero's tooltip gives way to the cards that he gains while they rest in their row, and comes back once
// they have flown into the deck.
TEST_F(RoadTest, ATooltipLeavesARowOfGainedCardsInSight) {
  // The cast is unchecked and relies on the player's widget being a UIFightUnit.
  const auto& hero = static_cast<const UIFightUnit&>(*GameManager::GetInstance()->player->uiFightUnit);
  // Looked up at each call, since the tooltip goes away and comes back during the test.
  const auto tooltip = [] { return Hub().infosT.FindChild("Tooltip"); };
  game.Hover(hero.uiUnitTrigger);
  game.Run(0.3f);
  ASSERT_TRUE(tooltip());
  Flights().ShowRewardCards(SomeCards(4));
  game.Run(1);
  ASSERT_EQ(Hub().showCardsT.ChildCount(), 4);
  for (const Node& card : Hub().showCardsT.Children()) {
    // The tooltip may be gone, hidden or merely clear of the card; each of these passes.
    EXPECT_FALSE(tooltip() && tooltip()->IsActiveInScene() &&
                 tooltip()->GlobalRect().Overlaps(card.GlobalRect()))
        << card.name;
  }
  AwaitFlights(game);
  // The pointer has not moved since the hover, so the tooltip has to come back by itself.
  game.Run(0.3f);
  EXPECT_TRUE(tooltip());
}

// A deck drawn anew at once is a long row: it overlaps to fit, and every card keeps to the canvas.
TEST_F(RoadTest, ARowOfGainedCardsOfAnyLengthStaysOnTheCanvas) {
  for (const int count : {2, 7, 30}) {
    SCOPED_TRACE(count);
    Flights().ShowRewardCards(SomeCards(count));
    game.Run(1);
    ASSERT_EQ(Hub().showCardsT.ChildCount(), count);
    for (const Node& card : Hub().showCardsT.Children()) {
      const Rect rect = card.GlobalRect();
      // A rectangle equals its intersection with the canvas only if it lies wholly inside; a card
      // that stuck out by one unit would come back cut.
      EXPECT_EQ(Hub().canvas.GlobalRect().Intersection(rect), rect) << card.name;
    }
    // The row must be empty before the next round, or ChildCount would include the cards of this
    // one.
    AwaitFlights(game);
  }
}

TEST_F(RoadTest, NoGridOpensOverAHeroWhoHasJustDied) {
  // Keeping none of the cards empties the deck, which is the hero's death. A selection asked for
  // right afterwards must open no grid and let the score come.
  Deck().RetainItemDatas({});
  Flights().OnSelectCardOptionEvent(SomeCards(3), 1, CardUIOption::SelectReward);
  EXPECT_FALSE(Hub().uiItemPanel);
  game.Reach("Score", 30);
}

TEST_F(RoadTest, LosingTheLastCardsDisablesEveryButtonAndEndsTheRun) {
  Deck().RetainItemDatas({});
  Flights().ShowRemoveCards(SomeCards(2));
  // Neither button may be pressed: the run is already lost, although the score waits for the
  // flights.
  EXPECT_FALSE(CanPress(game, "PathNormalMonster") || CanPress(game, "InfoBar/Settings"));
  game.Run(0.5f);
  EXPECT_FALSE(game.FindNode("Score")) << "the cards are still in the air";
  game.Reach("Score/Return", 30);
  EXPECT_TRUE(CanPress(game, "Score/Return"));
}

TEST_F(RoadTest, ARewardGivesCopiesByRarityOrCoinsForNone) {
  // Two packs are due: the first is answered with a card and the second with a skip. Only then
  // does the chapter move on to level 1.
  Deck().CreateRewardCards(2, 0, 0);
  Deck().StartRewardCards();
  game.Step(5);
  // Calls the handler directly, since the point is that a card refuses a click while the pack is
  // still flying in.
  Flights().chooseRewardPanel->uiItems[0]->OnClick();
  EXPECT_FALSE(game.FindNode("CardDetail")) << "the cards are still in the air";

  for (const UIItem* card : AwaitReward().uiItems) {
    // Rarity 0 gives 3 copies, 1 gives 2 and 2 gives 1. From 3 on the difference is 0 or less, and
    // max keeps it at 1.
    EXPECT_EQ(card->rewardCount, std::max(3 - static_cast<int>(card->item->cardRareType), 1));
  }
  const UIItem& wanted = *AwaitReward().uiItems[3];
  // The ID and the expected count are taken before the click, because the choice changes the deck
  // and ends this pack.
  const int cardID = wanted.item->ID;
  const int expected = Deck().GetItemCount(cardID) + wanted.rewardCount;
  game.Click("Reward/Card0");
  EXPECT_FALSE(game.FindNode("Reward/Skip")) << "it would show behind the answers";
  // A click beside the answers must leave them up, or there would be no Cancel to press next.
  game.Click(Vec2{50, 50});
  game.Click("CardDetail/Cancel");
  game.Step();
  EXPECT_TRUE(game.FindNode("Reward/Skip"));
  game.Click("Reward/Card3");
  game.Click("CardDetail/Confirm");
  EXPECT_EQ(Deck().GetItemCount(cardID), expected);

  // Read again after the first pack, so that the difference is the passCoin of the skip alone.
  const int coins = Deck().GetCoinCount();
  AwaitReward();
  game.Click("Reward/Skip");
  AwaitFlights(game);
  EXPECT_EQ(Deck().GetCoinCount(), coins + Deck().GetBackPackDB().passCoin);
  EXPECT_EQ(Chapter().levelIndex, 1);
}

// The cards whose keywords take the most lines to explain.
ItemList WordiestCards(int count) {
  // Pairs compare by length first and by ID second, so cards of equal length still come in a fixed
  // order.
  std::vector<std::pair<std::size_t, int>> lengths;
  for (const Item& card : ItemDB::LoadDB().items) {
    if (card.itemType != ItemType::Card) continue;
    std::size_t length = 0;
    // The keys are taken from the description before its replacements, and a key without a text of
    // its own adds nothing to the length.
    for (const std::string& key : TextManager::Getkeys(TextManager::GetUnReplaceDesc(card))) {
      if (const StateTextData* keyword = TextManager::GetKeyText(key))
        length += Lang::GetValue(keyword->desc).size();
    }
    lengths.emplace_back(length, card.ID);
  }
  std::ranges::sort(lengths, std::greater{});
  ItemList cards;
  for (int i = 0; i < count; ++i) {
    // at() throws if there are fewer cards than asked for, so a short list cannot go unnoticed.
    cards.push_back(Deck().GetItemByID(lengths.at(i).second));
  }
  return cards;
}

// A card's keywords are read beside the others of the pack, or else between the row and the skip: they leave
// the whole row, its title, its advice and the skip readable.
TEST_F(RoadTest, ARewardCardsKeywordsLeaveTheRowAndWhatFramesItReadable) {
  for (const Resolution size : {Resolution{1920, 1080}, {1024, 768}, {2400, 1080}}) {
    Service<Window>().SetResolution(size, false);
    for (const bool wordy : {false, true}) {
      SCOPED_TRACE(fmt::format("{}x{}{}", size.width, size.height, wordy ? ", wordiest cards" : ""));
      if (wordy) {
        // The wordiest cards are handed over as a ready pack, while the ordinary ones come through
        // the deck's own draw.
        Flights().OnSelectCardOptionEvent(WordiestCards(6), 1, CardUIOption::Reward);
      } else {
        Deck().CreateRewardCards(1, 0, 0);
        Deck().StartRewardCards();
      }
      const UIChoose& chooser = AwaitReward();
      if (!wordy) {
        // An ordinary card may have no keyword to explain. This gives each of them one before the
        // hovers, which assert that there is a tooltip.
        for (const UIItem* card : chooser.uiItems) card->item->inherent = true;
      }
      ASSERT_TRUE(game.FindNode("Reward/Advice"));
      ASSERT_TRUE(game.FindNode("Reward/Ribbon"));
      const Text& advice = *game.FindNode("Reward/Advice")->Get<Text>();
      const Vec2 middle = advice.GetNode().GlobalPosition();
      const Vec2 half{advice.PreferredWidth() / 2, advice.style.size / 2};
      std::vector<std::pair<const char*, Rect>> frame{{"title", game.FindNode("Reward/Ribbon")->GlobalRect()},
                                                      {"advice", {middle - half, middle + half}}};
      // The wordiest of cards may rather reach over the skip, which the pointer still reaches through it.
      if (!wordy) frame.emplace_back("skip", game.FindNode("Reward/Skip")->GlobalRect());
      for (const UIItem* hovered : chooser.uiItems) {
        SCOPED_TRACE(hovered->GetNode().name);
        game.Hover(hovered->GetNode());
        game.Run(0.5f);
        const Node* tooltip = game.FindNode("Tooltip");
        ASSERT_TRUE(tooltip);
        const Rect tip = tooltip->GlobalRect();
        const Rect canvas = CurrentStage().Canvas().GlobalRect();
        EXPECT_EQ(canvas.Intersection(tip), tip);
        // The hovered card is not left out: its tooltip may not lie on the card that it explains
        // either.
        for (const UIItem* other : chooser.uiItems) {
          EXPECT_FALSE(tip.Overlaps(other->GetNode().GlobalRect())) << other->GetNode().name;
          EXPECT_FALSE(tip.Overlaps(other->CountText().GetNode().GlobalRect()));
        }
        for (const auto& [name, rect] : frame)
          EXPECT_FALSE(tip.Overlaps(rect)) << "the tooltip covers the " << name;
        // Takes the pointer away, so that the next tooltip found belongs to the next card.
        game.Leave();
      }
      // Ends this pack before another is asked for in the next round.
      game.Click("Reward/Skip");
      AwaitFlights(game);
    }
  }
}

TEST_F(RoadTest, AnEmptyPackIsPassedOver) {
  Deck().CreateRewardCards(1, 0, 0);
  // One pack is due, but its list is empty. No panel may appear, and the chapter must move on as
  // if the pack had been answered.
  Flights().OnSelectCardOptionEvent({}, 1, CardUIOption::Reward);
  game.Step();
  EXPECT_FALSE(game.FindNode("Reward"));
  EXPECT_EQ(Chapter().levelIndex, 1);
}

TEST_F(RoadTest, TheMerchantSellsWhatCanBePaidAndRefills) {
  UIShopPanel& shop = OpenShop(false);
  const UIItem& slot = *shop.uiItems.back();
  // Holds on to the item on offer, so that the refill can be told from it after the sale.
  const ItemPtr offer = slot.item;
  const int cards = DeckSize();

  // One coin short: an offer at 40 meets a purse of 39. The window is raised again after the
  // change, and the price must then show in the bad colour.
  HoldCoins(game, offer->coin - 1);
  Raise(ResultEvent::ShopWindow);
  game.Click(slot.GetNode());
  EXPECT_FALSE(game.FindNode("CardDetail"));
  EXPECT_EQ(slot.CountText().color, theme::kBad);

  // Exactly the price is enough and leaves 0 coins.
  HoldCoins(game, offer->coin);
  game.Click(slot.GetNode());
  game.Click("CardDetail/Confirm");
  EXPECT_EQ(Deck().GetCoinCount(), 0);
  EXPECT_EQ(DeckSize(), cards + 1);
  EXPECT_NE(slot.item, offer);

  game.Click("Shop/Leave");
  game.Click("WalkOn");
  EXPECT_FALSE(Screens().uiShopPanel);
}

// What a card of the stall covers: its face, its orb and its price.
Rect Drawn(const UIItem& card) {
  Rect drawn = card.GetNode().GlobalRect();
  for (const char* part : {"Orb", "Tag"}) {
    const Rect rect = card.GetNode().FindChild(part)->GlobalRect();
    // Taking in both corners of a part stretches the rectangle just as far as that part sticks out
    // of the face.
    drawn = drawn.Including(rect.min).Including(rect.max);
  }
  return drawn;
}

// A card grown under the pointer to be read lies whole on the stall, beneath its awning, and leaves the
// others and their prices in sight; its keywords' tooltip leaves every price in sight.
TEST(Stall, AGrownCardAndItsTooltipLeaveTheOtherCardsAndPricesInSight) {
  for (const Resolution window : {Resolution{1920, 1080}, {1440, 1080}, {2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    // Each window shape gets a game of its own, which is why this test does not use the fixture.
    Sandbox game;
    Service<Window>().SetResolution(window, false);
    StandAtFirstFork(game);
    Raise(ResultEvent::Shop);
    Raise(ResultEvent::ShopWindow);
    const UIShopPanel& shop = *Screens().uiShopPanel;
    game.Run(0.5f);
    const Rect stall = shop.GetNode().GlobalRect();
    // Heights grow upwards, so min.y is the lower edge of the awning and a grown card has to end
    // below it.
    const float awning = game.FindNode("Shop/Awning")->GlobalRect().min.y;
    // The prices are measured with all cards at rest, before any hover. The removal slot has a
    // price too, although it is not among uiItems.
    std::vector<Rect> prices{game.FindNode("RemovalSlot/Tag")->GlobalRect()};
    for (const UIItem* card : shop.uiItems) prices.push_back(card->GetNode().FindChild("Tag")->GlobalRect());

    for (const UIItem* hovered : shop.uiItems) {
      game.Hover(hovered->GetNode());
      game.Run(0.6f);
      const Rect grown = Drawn(*hovered);
      EXPECT_EQ(grown.Intersection(stall), grown) << hovered->GetNode().name;
      EXPECT_LE(grown.max.y, awning) << hovered->GetNode().name;
      EXPECT_FALSE(grown.Overlaps(game.FindNode("Shop/Leave")->GlobalRect()));
      for (const UIItem* other : shop.uiItems) {
        if (other != hovered)
          EXPECT_FALSE(grown.Overlaps(Drawn(*other)))
              << hovered->GetNode().name << " on " << other->GetNode().name;
      }
      const Node* tooltip = Hub().infosT.FindChild("Tooltip");
      for (const Rect& price : prices) {
        // A card without a tooltip covers no price and passes.
        EXPECT_FALSE(tooltip && tooltip->GlobalRect().Overlaps(price)) << hovered->GetNode().name;
      }
      game.Leave();
      // Gives the card time to shrink again, so that the next one is measured among cards at rest.
      game.Run(0.6f);
    }
  }
}

TEST_F(RoadTest, TheBarTakesItsPlaceOnTheShopAndGoesHomeWhenItCloses) {
  Node& bar = Hub().publicInfoT;
  const Rect home = bar.GlobalRect();
  // Pushes the bar out of place before each check; a bar that had never moved would pass without
  // being put back.
  const auto displace = [&bar] { bar.SetGlobalPosition(bar.GlobalPosition() + Vec2{0, 300}); };
  displace();
  OpenShop(false);
  EXPECT_EQ(bar.GlobalRect(), home);

  displace();
  game.Click("Shop/Leave");
  EXPECT_EQ(bar.GlobalRect(), home);
}

TEST_F(RoadTest, ASoldCardWithNoRefillLeavesItsSlot) {
  HoldCoins(game, 1000);
  UIShopPanel& shop = OpenShop(false);
  // Ends a purchase with nothing to refill the slot, so the first offer disappears. Buying from
  // that slot afterwards must cost nothing.
  Screens().BuyEnd(nullptr);
  EXPECT_FALSE(game.FindNode("Shop/Offer0"));
  shop.Buy(0);
  EXPECT_EQ(Deck().GetCoinCount(), 1000);
}

TEST_F(RoadTest, RemovalTakesNoMoreCardsThanTheCoinsCover) {
  HoldCoins(game, 25);
  const int cards = DeckSize();
  OpenShop(false);
  game.Click("Shop/Remove");
  // Each removal costs 10, so 25 coins cover two. The third click must not add a card, and 25 - 20
  // leaves 5, too few to open the grid again.
  for (const int slot : {0, 1, 2}) ClickSlot(slot);
  game.Click("CardChoice/Confirm");
  AwaitFlights(game);
  EXPECT_EQ(DeckSize(), cards - 2);
  EXPECT_EQ(Deck().GetCoinCount(), 5);

  game.Click("Shop/Remove");
  EXPECT_FALSE(Hub().uiItemPanel);
}

TEST_F(RoadTest, TheDeathIsPaidInCardsAndLetsTheHeroBackOut) {
  const int price = OpenShop(true).uiItems[0]->item->coin;
  const int cards = DeckSize();
  const auto buy = [this] {
    game.Click("Shop/Offer0");
    game.Click("CardDetail/Confirm");
  };
  buy();
  // Closing the choice of payment calls the purchase off, and no card has been given.
  game.Click("CardChoice/Close");
  EXPECT_EQ(DeckSize(), cards);

  buy();
  // Every click pays with another slot, and the last card that is due completes the purchase
  // without a confirmation. At a price of 3, a deck of 10 ends at 10 - 3 + 1 = 8.
  for (int slot = 0; slot < price; ++slot) ClickSlot(slot);
  AwaitFlights(game);
  EXPECT_EQ(DeckSize(), cards - price + 1);
  EXPECT_EQ(ShopManager::GetInstance()->GetShopState(), ShopState::Death);
}

// Results that only say, by their value, which they are.
Status Marked(float mark) {
  Status status;
  // The mark is the value of a single attribute, where DialogTest reads it back as
  // list.at(0).value.
  status.AddAttribute(AttributeType::None, mark);
  return status;
}

// Records the marks of the results in the order in which they are raised. A test fills
// dialog.contents and then calls Open.
class DialogTest : public RoadTest {
 protected:
  void Open() {
    // Each call adds one more listener, so a test that checks raised opens its dialog only once.
    EventManager::OnStatusEvent().Add(
        [this](const Status& status) { raised.push_back(status.list.at(0).value); });
    // 99 marks the results of the dialog itself, which follow those of the last choice.
    dialog.results = Marked(99);
    Screens().CreateDialogPanel(dialog);
  }

  std::vector<float> raised;
};

TEST_F(DialogTest, PagesTurnAndTheResultsAreRaisedOnce) {
  dialog.contents = {{.str = "CardsEmpty", .isAutoPlay = true, .autoplayDuration = 1},
                     {.str = "CardsEmpty", .isAutoPlay = true, .autoplayDuration = 1},
                     {.str = "CardsEmpty", .choices = {{.str = "CardsTake", .results = Marked(1)}}}};
  Open();
  // The first page is passed after 0.6 of its 1 second. At 1.2 in all, a timer left running would
  // already have turned the second page as well, whose own timer ends only at 1.6.
  game.Run(0.6f);
  game.Click("Dialog/Pass");
  game.Run(0.6f);
  EXPECT_FALSE(game.FindNode("Dialog/Choice0")) << "passing a page stops its timer";

  game.Click("Dialog/Choice0");
  // A second click on the same choice must not raise its results again.
  game.Click("Dialog/Choice0");
  EXPECT_THAT(raised, ElementsAre(1, 99));
  Screens().CloseDialogPanel(dialog);
  EXPECT_FALSE(game.FindNode("Dialog"));
}

TEST_F(DialogTest, TheRoomsOnOfferStepAsideWhileADialogIsUpAtAnyShape) {
  dialog.contents = {{.str = "CardsEmpty"}};
  // The rooms step aside by leaving the canvas. Their nodes stay, so being in sight means
  // overlapping it.
  const auto roomsShow = [this] {
    return game.FindNode("PathNormalMonster")->GlobalRect().Overlaps(Hub().canvas.GlobalRect());
  };
  for (const Resolution size : {Resolution{1920, 1080}, {1024, 768}, {2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    Service<Window>().SetResolution(size, false);
    game.Run(0.5f);
    // The rooms have to be in sight first, or their absence during the dialog would prove nothing.
    ASSERT_TRUE(roomsShow());
    Open();
    game.Run(0.5f);
    EXPECT_FALSE(roomsShow());
    game.Click("Dialog/Pass");
    Screens().CloseDialogPanel(dialog);
    game.Run(0.5f);
    EXPECT_TRUE(roomsShow());
    EXPECT_TRUE(CanPress(game, "PathNormalMonster"));
  }
}

TEST_F(DialogTest, TheRoomsComeBackOnlyWhenTheDialogAndTheGainedCardsAreBothGone) {
  dialog.contents = {{.str = "CardsEmpty"}};
  const auto roomsShow = [this] {
    return game.FindNode("PathNormalMonster")->GlobalRect().Overlaps(Hub().canvas.GlobalRect());
  };
  Open();
  game.Run(0.5f);
  // The cards arrive while the dialog is up and outlast it. Closing it takes away only one of two
  // reasons for the rooms to keep aside.
  Flights().ShowRewardCards(SomeCards(4));
  game.Click("Dialog/Pass");
  Screens().CloseDialogPanel(dialog);
  game.Run(0.5f);
  EXPECT_FALSE(roomsShow()) << "the gained cards rest where the rooms stand";

  AwaitFlights(game);
  game.Run(0.5f);
  EXPECT_TRUE(roomsShow());
  EXPECT_TRUE(CanPress(game, "PathNormalMonster"));
}

// A choice that names a card in colour shows that card on hover, as it stands in play, over the picture or
// beside the page, and leaves the page readable.
TEST_F(DialogTest, AChoiceShowsTheCardsThatItNames) {
  // The first choice names one card in colour and the second none, so moving from one to the other
  // must take the preview away.
  const std::vector<Choice> choices{{.str = "Dialog123Choice2", .results = Marked(1)},
                                    {.str = "Dialog123Choice3", .results = Marked(2)}};
  for (const bool pictured : {true, false}) {
    SCOPED_TRACE(pictured ? "with a picture" : "without");
    dialog.contents = {{.str = "Dialog123Page1",
                        .icon = pictured ? Sprite{"tableau/statue"} : Sprite{},
                        .choices = choices}};
    Open();
    game.Hover("Dialog/Choice0");
    const Node* preview = game.FindNode("Preview");
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->ChildCount(), 1);
    EXPECT_EQ(Reads(game, "Preview/Name"), Lang::GetValue("ItemName201"));
    EXPECT_EQ(Reads(game, "Preview/Cost"), "3") << "the cost that the card has in play";
    EXPECT_FALSE(preview->GlobalRect().Overlaps(game.FindNode("Dialog/Page")->GlobalRect()));
    const Rect canvas = CurrentStage().Canvas().GlobalRect();
    EXPECT_EQ(canvas.Intersection(preview->GlobalRect()), preview->GlobalRect());
    game.Hover("Dialog/Choice1");
    EXPECT_FALSE(game.FindNode("Preview")) << "it names no card";
    // No choice was taken, so the dialog is removed directly. The step lets its node go before the
    // next round opens another.
    game.FindNode("Dialog")->Destroy();
    game.Step();
  }
}

TEST_F(DialogTest, FixedChoicesComeLastAndUnmetOnesAreDisabled) {
  // The condition asks for more than 9999 coins, which the hero does not have, so each choice
  // called dear is disabled.
  const Data fortune{.dataType = DataType::Item, .ID = Deck().GetCoin()->itemID, .value = 9999};
  const Choice leave{.str = "CardsCancel", .isFixed = true, .results = Marked(1)};
  const Choice dear{
      .str = "CardsBuy", .conditions = {{{ValueOperation::GreaterThan, fortune}}}, .results = Marked(2)};
  // Two of the three dear choices are drawn and the fixed one goes behind them, although it is
  // listed first. That makes Choice0 and Choice1 dear, Choice2 the way out, and no Choice3.
  dialog.contents = {{.str = "CardsEmpty",
                      .isRandomShow = true,
                      .isRandomCount = true,
                      .randomCount = 2,
                      .choices = {leave, dear, dear, dear}},
                     {.str = "CardsEmpty", .choices = {leave}}};
  Open();
  game.Click("Dialog/Choice0");
  game.Click("Dialog/Choice1");
  EXPECT_FALSE(game.FindNode("Dialog/Choice3"));
  EXPECT_TRUE(raised.empty());

  game.Click("Dialog/Choice2");
  EXPECT_FALSE(game.FindNode("Dialog/Choice1"));
  game.Click("Dialog/Choice0");
  // The way out is taken once on each page, which gives 1 and 1, and the dialog's own 99 closes
  // the list.
  EXPECT_THAT(raised, ElementsAre(1, 1, 99));
}

}  // namespace
}  // namespace tavrin
