/*
 * Plays whole runs in a sandbox, opens the run history from the main menu and checks its pages,
 * filters, chapter steps, card list and tooltips through node paths. Novice produces the finished
 * runs, and the screen pages through their archives with the newest first. Three of the tests
 * append one of each item to the newest archive to lengthen its deck, before the click that opens
 * the screen. The last test needs no sandbox and checks the percentage function alone.
 */
#include "core/model/item_db.h"
#include "core/text/lang.h"
#include "dev/novice.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "engine/window.h"
#include "run/deck/back_pack_manager.h"
#include "run/map/scene_db.h"
#include "run/saves/archive_manager.h"
#include "screens/history/chapter_row.h"
#include "screens/history/ui_card_data.h"
#include "screens/history/ui_history.h"
#include "support/screen_reading.h"
#include "widgets/recycled_list.h"
#include "widgets/ui_button.h"

namespace tavrin {
namespace {

// The three IDs differ, so unitID alone tells which run a page shows.
constexpr int kWarden = 86;
constexpr int kChandler = 87;
constexpr int kHerbalist = 88;

// Looks the screen up afresh at each call, so the result follows the page turned to. It can be
// used only while the history is open.
const Archive& Shown() { return Find<UIHistory>()->GetShowArchive(); }

// The step that bears the gravestone, or -1.
int FallenStep() {
  // The row is read at each call, so after a click on another boss the answer concerns the chapter
  // then unfolded. An index of 4 means the fifth step.
  const auto& points = Find<ChapterRow>()->points;
  const auto mark =
      std::ranges::find(points, "history/fallen", [](const Image* point) { return point->sprite.name; });
  return mark == points.end() ? -1 : static_cast<int>(mark - points.begin());
}

TEST(History, PagesAndFiltersRunsThatWereReallyPlayed) {
  // The folder outlives the inner game. The second Sandbox is given nothing else of the first, so
  // the runs it shows must have been stored and read back.
  const auto saves = std::make_shared<MemoryFolder>();
  {
    Sandbox game({.saves = saves});
    // Without a finished run the menu has no entry for the history.
    EXPECT_FALSE(game.FindNode("MainMenu/History"));
    Novice novice(game);
    novice.FinishRun(kWarden, 0, GameOverState::Fail);
    game.Click("MainMenu/History");
    // A single loss leaves nothing to tell apart, so neither filter is there yet.
    EXPECT_FALSE(game.FindNode("RunHistory/Victory") || game.FindNode("RunHistory/Failure"));
    game.Click("RunHistory/Close");
    novice.FinishRun(kChandler, 1, GameOverState::Win);
    novice.FinishRun(kHerbalist, 1, GameOverState::Fail, {AttributeType::ShopDiscount});
  }
  Sandbox game({.saves = saves});
  game.Click("MainMenu/History");
  EXPECT_EQ(Reads(game, "RunHistory/Wins"), "Won: 1");
  EXPECT_EQ(Reads(game, "RunHistory/Losses"), "Lost: 2");
  // The order is Herbalist, Chandler, Warden, from the newest to the oldest, hence no previous
  // page here.
  EXPECT_EQ(Shown().unitID, kHerbalist);
  EXPECT_FALSE(CanPress(game, "RunHistory/Previous"));
  EXPECT_EQ(Reads(game, "Summary/Outcome"), Lang::GetValue("UI175"));
  EXPECT_EQ(Reads(game, "Summary/Score"), fmt::format("Score {}", Shown().scorePoint));
  EXPECT_EQ(FallenStep(), Shown().sceneDB->scenes.front().levelIndex);
  EXPECT_TRUE(game.FindNode("Summary/Modifiers"));
  // The click copies the seed without its label, so the label is put back before comparing.
  game.Click("Summary/Seed");
  EXPECT_EQ("Seed: " + Service<Window>().Clipboard(), Reads(game, "Summary/Seed"));

  game.Click("RunHistory/Next");
  EXPECT_EQ(Shown().unitID, kChandler);
  EXPECT_TRUE(CanPress(game, "RunHistory/Previous"));
  EXPECT_EQ(Reads(game, "Summary/DeathLevel"), "Death Level 1");
  EXPECT_EQ(Reads(game, "Summary/Outcome"), Lang::GetValue("UI174"));
  EXPECT_EQ(FallenStep(), -1);
  EXPECT_FALSE(game.FindNode("Summary/Modifiers"));
  // The coins lie in the same list as the cards, so the total of cards is one below its size: 11
  // entries would read 10.
  const auto cardsAndCoins = Shown().backPackDB->backPacks.front().itemDatas.size();
  EXPECT_EQ(Reads(game, "Shares/All/Value"), std::to_string(cardsAndCoins - 1));

  // Filtering by losses leaves Herbalist and Warden and starts from the first of them, so one step
  // on reaches Warden, the last page.
  game.Click("RunHistory/Failure");
  game.Click("RunHistory/Next");
  EXPECT_EQ(Shown().unitID, kWarden);
  EXPECT_FALSE(CanPress(game, "RunHistory/Next"));
  // The filters exclude each other: choosing victories clears the mark on failures. A second click
  // on the same filter lifts it and returns to page 1 of all three runs.
  game.Click("RunHistory/Victory");
  EXPECT_EQ(Shown().unitID, kChandler);
  EXPECT_FALSE(game.FindNode("Failure/Mark"));
  game.Click("RunHistory/Victory");
  EXPECT_EQ(Shown().unitID, kHerbalist);
  EXPECT_EQ(Reads(game, "RunHistory/Page"), "1 / 3");
}

TEST(History, ALongRunUnfoldsItsChaptersAndKeepsEveryCardInViewAtAnyScale) {
  Sandbox game;
  Novice(game).FinishRun(kWarden, 0, GameOverState::Fail);
  Archive& run = *ArchiveManager::GetInstance()->GetHistoryArchives().front();
  // The run is moved into its second scene with the fall at step 4. The screen opens on that
  // chapter, and there is no third boss.
  run.sceneDB->currentSceneID = run.sceneDB->scenes[1].ID;
  run.sceneDB->scenes[1].levelIndex = 4;
  auto& deck = run.backPackDB->backPacks.front().itemDatas;
  for (const Item& card : ItemDB::LoadDB().items) deck.push_back({.itemID = card.ID});
  // Taken after the deck has grown, since the vector is built once. Slot n of the list must show
  // entries[n].
  const std::vector<ItemData> entries = BackPackManager::GetHistoryItemDatas(*run.backPackDB);

  Service<Window>().SetResolution({1024, 768}, false);
  game.Step();
  game.Click("MainMenu/History");
  EXPECT_EQ(FallenStep(), 4);
  EXPECT_FALSE(game.FindNode("Boss2"));
  // Unfolding the first chapter leaves no gravestone in the row, because the run did not end
  // there.
  game.Click("Boss0");
  EXPECT_EQ(FallenStep(), -1);

  game.FindNode("RunHistory/Window")->scale = {0.6f, 0.6f};
  RecycledList& list = *game.Reach("Deck/Cards").Get<RecycledList>();
  // Measured after the scaling, so that it matches the area the shrunken window really shows.
  const Rect view = list.GetNode().GlobalRect();
  const int last = static_cast<int>(entries.size()) - 1;
  // Scrolls until the last slot has a cell. The cap of 100 turns keeps a list that stops moving
  // from hanging the test.
  for (int notches = 0; !list.CellAt(last) && notches < 100; ++notches) {
    game.MoveTo(view.Center());
    game.Wheel(-2);
    game.Run(0.3f);
    for (int slot = 0; slot <= last; ++slot) {
      // Slots outside the view may have no cell, as the list reuses them, so only those inside are
      // compared.
      if (!view.Contains(list.SlotPosition(slot))) continue;
      ASSERT_TRUE(list.CellAt(slot)) << slot;
      EXPECT_EQ(list.CellAt(slot)->GetInChildren<Text>()->GetText(),
                fmt::format("{}  x  {}", Lang::GetValue(entries[slot].item->name), entries[slot].count));
    }
  }
  // Even at the end of a list with an entry for each item, fewer than 30 cards are active at once.
  EXPECT_LT(list.GetNode().GetAllActive<UICardData>().size(), 30u);
}

TEST(History, TheCardOfALineCoversNoControlAtAnyShape) {
  Sandbox game;
  Novice novice(game);
  novice.FinishRun(kWarden, 0, GameOverState::Win);
  novice.FinishRun(kHerbalist, 0, GameOverState::Fail, {AttributeType::ShopDiscount});
  auto& deck =
      ArchiveManager::GetInstance()->GetHistoryArchives().front()->backPackDB->backPacks.front().itemDatas;
  for (const Item& card : ItemDB::LoadDB().items) deck.push_back({.itemID = card.ID});
  game.Click("MainMenu/History");

  // Gathered before a line is hovered, so that no part of the preview itself gets among the
  // controls.
  std::vector<Ref<Node>> controls{game.FindNode("Summary/Modifiers")};
  for (UIButton* button : game.FindNode("RunHistory")->GetAllActive<UIButton>()) {
    controls.emplace_back(&button->GetNode());
  }
  // One win and one loss were played so that the filters exist and count among the controls.
  ASSERT_TRUE(game.FindNode("RunHistory/Victory"));
  RecycledList& list = *game.Reach("Deck/Cards").Get<RecycledList>();
  constexpr int kColumns = 3;
  // These are shapes of 16:9, 4:3 and 20:9.
  for (const Resolution size : {Resolution{1920, 1080}, {1024, 768}, {2400, 1080}}) {
    Service<Window>().SetResolution(size, false);
    game.Step();
    for (const bool lowest : {false, true}) {
      list.Reveal(lowest ? list.Count() - 1 : 0);
      game.Run(0.3f);
      // Integer division finds the start of the last row: with 32 entries, 31 / 3 * 3 is 30, so
      // slots 30 and 31 are hovered and the bound at Count() drops slot 32.
      const int first = lowest ? (list.Count() - 1) / kColumns * kColumns : 0;
      for (int slot = first; slot < std::min(first + kColumns, list.Count()); ++slot) {
        SCOPED_TRACE(fmt::format("{}x{}, line {}", size.width, size.height, slot));
        game.Hover(*list.CellAt(slot));
        const Rect card = game.FindNode("Preview")->GlobalRect();
        const Rect canvas = CurrentStage().Canvas().GlobalRect();
        EXPECT_TRUE(card.min.x >= canvas.min.x && card.min.y >= canvas.min.y && card.max.x <= canvas.max.x &&
                    card.max.y <= canvas.max.y);
        for (const Node* control : controls) {
          if (control->IsActiveInScene()) EXPECT_FALSE(card.Overlaps(control->GlobalRect())) << control->name;
        }
        // The preview has to go before the next slot is hovered, or FindNode could return the card
        // of the previous one.
        game.Leave();
        EXPECT_FALSE(game.FindNode("Preview"));
      }
    }
  }
}

TEST(History, TheModifiersStandClearOfTheTotalsAtAnyShape) {
  Sandbox game;
  Novice(game).FinishRun(
      kHerbalist, 0, GameOverState::Fail,
      {AttributeType::ShopDiscount, AttributeType::DoubleHeal, AttributeType::UnableUseHeroSkill});
  game.Click("MainMenu/History");
  for (const Resolution size : {Resolution{1920, 1080}, {1024, 768}, {2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    Service<Window>().SetResolution(size, false);
    game.Step();
    game.Hover(*game.FindNode("Summary/Modifiers"));
    const Node* tooltip = game.FindNode("Tooltip");
    ASSERT_TRUE(tooltip);
    // The tooltip has one child for each of the three modifiers given to the run.
    EXPECT_EQ(tooltip->ChildCount(), 3);
    for (const char* line : {"RunHistory/Streak", "RunHistory/Page", "RunHistory/Losses"}) {
      EXPECT_FALSE(tooltip->GlobalRect().Overlaps(game.FindNode(line)->GlobalRect())) << line;
    }
    const Rect canvas = CurrentStage().Canvas().GlobalRect();
    // The intersection equals the tooltip only if no part of it sticks out of the canvas.
    EXPECT_EQ(canvas.Intersection(tooltip->GlobalRect()), tooltip->GlobalRect());
    game.Leave();
  }
}

// However long a card's name, shrunk to fit its line, it stops well short of the mark of its rarity.
TEST(History, ALinesNameKeepsClearOfItsRarity) {
  Sandbox game;
  Novice(game).FinishRun(kWarden, 0, GameOverState::Fail);
  auto& deck =
      ArchiveManager::GetInstance()->GetHistoryArchives().front()->backPackDB->backPacks.front().itemDatas;
  for (const Item& card : ItemDB::LoadDB().items) deck.push_back({.itemID = card.ID});
  game.Click("MainMenu/History");

  constexpr float kLeastGap = 8;
  RecycledList& list = *game.Reach("Deck/Cards").Get<RecycledList>();
  float narrowest = std::numeric_limits<float>::infinity();
  // Each stop measures all the lines then active, not just the revealed one, so a stride of nine
  // still takes in lines between the stops.
  for (int slot = 0; slot < list.Count(); slot += 9) {
    list.Reveal(slot);
    game.Step();
    for (const UICardData* line : list.GetNode().GetAllActive<UICardData>()) {
      const Node& name = *line->GetNode().FindChild("Name");
      // Positions are global while the fitted text is measured in the node's own units. With a
      // scale of 0.5, a fitted width of 180 ends 90 from the left edge; a mark at 96 leaves 6,
      // which divided by the scale is a gap of 12.
      const float scale = name.GlobalRect().Size().x / name.size.x;
      const float written = name.GlobalRect().min.x + name.Get<Text>()->FittedSize().x * scale;
      narrowest =
          std::min(narrowest, (line->GetNode().FindChild("Rarity")->GlobalRect().min.x - written) / scale);
    }
  }
  EXPECT_GE(narrowest, kLeastGap);
}

// The counter of pages stands in the middle of the window, under the title.
TEST(History, ThePageCounterIsCentred) {
  Sandbox game;
  Novice(game).FinishRun(kWarden, 0, GameOverState::Fail);
  game.Click("MainMenu/History");
  const float middle = game.FindNode("RunHistory")->GlobalRect().Center().x;
  EXPECT_NEAR(game.FindNode("RunHistory/Page")->GlobalRect().Center().x, middle, 1);
  EXPECT_NEAR(game.FindNode("RunHistory/Title")->GlobalRect().Center().x, middle, 1);
}

TEST(History, CursesCountInTheDeckButHaveNoShare) {
  const auto entry = [](CardAbilityType category, int count) {
    const auto card = std::make_shared<Item>();
    card->cardAbilityType = category;
    return ItemData{.item = card, .count = count};
  };
  const std::vector deck{entry(CardAbilityType::Attack, 2), entry(CardAbilityType::Curse, 1)};
  // Two attacks of three cards are 66.7, rounded to 67. The curse still counts in the divisor, or
  // attacks would read 100%.
  EXPECT_EQ(UIHistory::GetPercentByAbility(deck, CardAbilityType::Attack, 3), "67%");
  EXPECT_EQ(UIHistory::GetPercentByAbility(deck, CardAbilityType::Skill, 3), "0%");
  // An empty deck gives a total of zero, which must not be divided by. Its text differs from the
  // plain 0% of a category the deck lacks.
  EXPECT_EQ(UIHistory::GetPercentByAbility({}, CardAbilityType::Skill, 0), "0.00%");
}

}  // namespace
}  // namespace tavrin
