#include "dev/road.h"

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "battle_screen/units/ui_fight_unit.h"
#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "core/text/text_manager.h"
#include "dev/gallery/gallery.h"
#include "engine/ui/scroll_view.h"
#include "run/deck/back_pack_manager.h"
#include "run/dialogs/dialog_db.h"
#include "screens/flights/ui_flights.h"
#include "screens/path/ui_path_choose.h"
#include "screens/setup/setup_db.h"
#include "screens/ui_run_screens.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/recycled_list.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// Its second choice names the curse that it gives.
constexpr int kSaintWithHerHandOut = 123;
// Its last choice gains a card at random.
constexpr int kPerpetualStew = 112;

void Raise(ResultEvent resultEvent, int value = 0) { EventManager::ResultEvent(resultEvent, value); }

// Lets fades and hovers come to rest first.
void Settle(Gallery& gallery, Sandbox& game, const std::string& name) {
  game.Run(0.6f);
  gallery.Shoot(name);
}

void ClickSlot(Sandbox& game, int slot) {
  game.Click(UIManager::GetInstance()->uiItemPanel->WidgetAt(slot)->GetNode());
}

// A game in a room of the road, with no path on offer.
Sandbox& NewGameInARoom(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  StandAtFirstFork(game);
  UIRunScreens::GetInstance()->uiPathChoose.DestoryButtons();
  return game;
}

// The card that explains the most words, on the first row in view, and then scrolled a little further up.
void ShootATooltipAtTheEdge(Gallery& gallery, Sandbox& game, UIItemPanel& grid) {
  const auto keywords = [](const ItemUIInfo& slot) {
    const Item& card = *slot.copies.front();
    return card.itemState == ItemState::Lock
               ? 0
               : TextManager::Getkeys(TextManager::GetUnReplaceDesc(card)).size();
  };
  const auto wordiest = std::ranges::max_element(grid.Slots(), {}, keywords);
  const int slot = static_cast<int>(wordiest - grid.Slots().begin());
  RecycledList& list = grid.List();
  ScrollView& view = list.View();
  view.SetOffset(-list.OffsetFromTop(slot).y - list.cellSize.y / 2);
  game.Step();
  game.Hover(grid.WidgetAt(slot)->GetNode());
  Settle(gallery, game, "compendium_tooltip");
  view.SetOffset(view.Offset() - list.cellSize.y / 3);
  Settle(gallery, game, "compendium_tooltip_scrolled");
}

void ShootCompendium(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  UIFlights::GetInstance()->CreateIllustration();
  Settle(gallery, game, "compendium");
  UIItemPanel& grid = *UIManager::GetInstance()->uiItemPanel;
  game.Hover(grid.WidgetAt(2)->GetNode());
  Settle(gallery, game, "compendium_top_row");
  game.Leave();
  ShootATooltipAtTheEdge(gallery, game, grid);
  game.Leave();
  const int last = static_cast<int>(grid.Slots().size()) - 1;
  grid.List().Reveal(last);
  game.Hover(grid.WidgetAt(last)->GetNode());
  Settle(gallery, game, "compendium_locked");
}

void ShootPathAndDeck(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  const auto modifiers = ModifierDB::LoadDB().GetAll();
  StandAtFirstFork(game, {modifiers.front(), modifiers.back()});
  game.Hover("Modifiers");
  Settle(gallery, game, "path");
  game.Click("DeckButton");
  Settle(gallery, game, "deck");
  game.Hover(UIManager::GetInstance()->cardGroup->WidgetAt(1)->GetNode());
  Settle(gallery, game, "deck_top_row");
  game.Leave();
  game.Click("DeckButton");

  BackPackManager::GetInstance()->SetCoin(25);
  UIFlights::GetInstance()->ShowRewardCards(SomeCards(4));
  UIFlights::GetInstance()->ShowRemoveCards(SomeCards(1));
  game.Run(0.45f);
  gallery.Shoot("flights");
}

// The cards that the hero gains, resting in their row while the pointer is on him.
void ShootGainedCardsBesideTheHero(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  StandAtFirstFork(game);
  game.Hover(GameManager::GetInstance()->player->uiFightUnit->GetNode());
  UIFlights::GetInstance()->ShowRewardCards(SomeCards(4));
  game.Run(0.6f);
  gallery.Shoot("flights_beside_the_hero");
}

void ShootReward(Gallery& gallery) {
  Sandbox& game = NewGameInARoom(gallery);
  Raise(ResultEvent::Reward, static_cast<int>(LevelType::NormalMonster));
  game.Reach("Reward/Card2");
  game.Run(0.6f);
  game.Hover("Reward/Card2");
  Settle(gallery, game, "reward");
  game.Click("Reward/Card2");
  Settle(gallery, game, "reward_detail");
}

void ShootShops(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  StandAtFirstFork(game);
  HoldCoins(game, 55);
  game.Click("PathShop");
  game.Reach("WalkOn", 30);
  Settle(gallery, game, "shop_room");
  Raise(ResultEvent::ShopWindow);
  Settle(gallery, game, "shop");
  // A card of each row that explains a word, under the pointer.
  game.Hover("Shop/Offer1");
  Settle(gallery, game, "shop_hover");
  game.Hover("Shop/Offer7");
  Settle(gallery, game, "shop_hover_lower");
  game.Leave();
  game.Click("Shop/Remove");
  ClickSlot(game, 1);
  ClickSlot(game, 8);
  Settle(gallery, game, "shop_removal");

  Sandbox& other = NewGameInARoom(gallery);
  Raise(ResultEvent::DeathShop);
  Raise(ResultEvent::DeathShopWindow);
  Settle(gallery, other, "death_shop");
  other.Click("Shop/Offer0");
  Settle(gallery, other, "death_shop_detail");
}

// The first dialog, and the page with the most choices.
void ShootDialogs(Gallery& gallery) {
  Dialog fullest;
  Sandbox& game = NewGameInARoom(gallery);
  for (const Dialog& dialog : DialogDB::LoadDB().dialogs) {
    for (const DialogContent& page : dialog.contents) {
      if (page.isRandomCount) continue;
      if (!fullest.contents.empty() && page.choices.size() <= fullest.contents[0].choices.size()) continue;
      fullest = dialog;
      fullest.contents = {page};
      if (!page.icon) fullest.contents[0].icon = dialog.contents[0].icon;
    }
  }
  Dialog first = DialogDB::LoadDB().dialogs.front();
  for (auto [dialog, name] : {std::pair{&first, "dialog"}, {&fullest, "dialog_choices"}}) {
    UIRunScreens::GetInstance()->CreateDialogPanel(*dialog);
    Settle(gallery, game, name);
    UIRunScreens::GetInstance()->CloseDialogPanel(*dialog);
    game.Step();
  }

  // A choice that names a card, under the pointer.
  Dialog saint = *DialogDB::LoadDB().GetDialogByID(kSaintWithHerHandOut);
  UIRunScreens::GetInstance()->CreateDialogPanel(saint);
  game.Run(0.5f);
  game.Hover("Dialog/Choice1");
  Settle(gallery, game, "dialog_named_card");
  UIRunScreens::GetInstance()->CloseDialogPanel(saint);
  game.Step();

  // A choice that gains a card at random: the card is shown on its way to the deck.
  EventManager::Dialog(kPerpetualStew, DialogState::Start);
  game.Run(0.5f);
  game.Click("Dialog/Choice2");
  game.Run(0.45f);
  gallery.Shoot("dialog_random_card");
}

}  // namespace

void ShootRoad(Gallery& gallery) {
  ShootCompendium(gallery);
  ShootPathAndDeck(gallery);
  ShootGainedCardsBesideTheHero(gallery);
  ShootReward(gallery);
  ShootShops(gallery);
  ShootDialogs(gallery);
}

}  // namespace tavrin
