/*
 * Builds tooltips through the tooltip functions, then reads back the rectangles and child nodes
 * they produced. Each test gets a new fixture, whose Sandbox is brought to the first fork before
 * the body runs. The placement tests pass an anchor, and sometimes a larger area to keep free, on
 * a canvas of 1920 by 1080 where y grows upwards and the top kTopBarHeight units belong to the
 * bar. The others count rows and compare their texts.
 */
#include "widgets/tooltips/tooltips.h"

#include <gmock/gmock.h>

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "core/model/item.h"
#include "dev/road.h"
#include "engine/ui/text.h"
#include "run/saves/archive.h"
#include "widgets/theme/theme.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

class TooltipTest : public testing::Test {
 protected:
  void SetUp() override { StandAtFirstFork(game); }

  Sandbox game;
};

TEST_F(TooltipTest, ItChangesSidesAtTheEdgeAndStaysBelowTheBar) {
  EXPECT_GT(CreateTextInfo("a", "b", {{100, 500}, {200, 600}}).GlobalRect().min.x, 200);
  // This anchor touches the top right corner and leaves 120 units to its right, so the tooltip has
  // to end left of x 1700 and stay under the bar, although the anchor itself reaches up to 1080.
  const Rect cornered = CreateTextInfo("a", "b", {{1700, 1000}, {1800, 1080}}).GlobalRect();
  EXPECT_LT(cornered.max.x, 1700);
  EXPECT_LT(cornered.max.y, 1080 - theme::kTopBarHeight);
}

// A tooltip beside a list or a column leaves all of it readable, and keeps inside the canvas.
TEST_F(TooltipTest, ItLeavesWhatMustStayReadableFree) {
  enum class Where { Left, Right, Below };
  struct Case {
    std::string_view name;
    Rect beside;
    // Contains `beside` in every case; the tooltip explains the smaller rectangle but may not
    // cover any of the larger one.
    Rect spare;
    Where where;
  };
  // The ledger leaves 340 units on either side, so the column of the row decides. The column near
  // the edge leaves 82 units on the right and 983 on the left. The label goes left into 500 units
  // although 860 are free on the right. The band leaves no side at all, which forces the tooltip
  // underneath.
  const Case cases[] = {
      {"a row in the right column of a ledger nearly as wide as the canvas",
       {{1010, 600}, {1510, 650}},
       {{340, 150}, {1580, 900}},
       Where::Right},
      {"a row in its left column", {{410, 600}, {910, 650}}, {{340, 150}, {1580, 900}}, Where::Left},
      {"a box at the end of a column that ends near the edge",
       {{1423, 190}, {1838, 360}},
       {{983, 80}, {1838, 1000}},
       Where::Left},
      {"a label at the start of a column with room on both sides",
       {{512, 800}, {700, 880}},
       {{500, 200}, {1060, 900}},
       Where::Left},
      {"a band as wide as the canvas", {{100, 600}, {200, 650}}, {{0, 500}, {1920, 700}}, Where::Below},
  };
  const Rect canvas{{0, 0}, {1920, 1080 - theme::kTopBarHeight}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect tooltip =
        CreateTextInfo("Curious", "Won, and chose every unknown room.", c.beside, c.spare).GlobalRect();
    EXPECT_FALSE(tooltip.Overlaps(c.spare));
    // The intersection equals the tooltip only if no part of it sticks out of the canvas.
    EXPECT_EQ(canvas.Intersection(tooltip), tooltip) << "inside the canvas, below the bar";
    switch (c.where) {
      case Where::Left: EXPECT_LT(tooltip.max.x, c.spare.min.x); break;
      case Where::Right: EXPECT_GT(tooltip.min.x, c.spare.max.x); break;
      case Where::Below: EXPECT_LT(tooltip.max.y, c.spare.min.y); break;
    }
    // Beside the area, the tooltip and its anchor must share some height. Under the band they
    // cannot, because the tooltip ends below the area that holds the anchor.
    if (c.where != Where::Below) {
      EXPECT_TRUE(tooltip.min.y <= c.beside.max.y && c.beside.min.y <= tooltip.max.y)
          << "level with what it explains";
    }
  }
}

TEST_F(TooltipTest, ManyBuffsFillFurtherColumnsWithoutOverlap) {
  Unit& hero = *GameManager::GetInstance()->player;
  hero.buffs.clear();
  for (int i = 0; i < 12; ++i) {
    const auto& buff = hero.buffs.emplace_back(std::make_shared<Buff>());
    buff->name = "CardsDeck";
    buff->desc = "CardsEmpty";
    // The first of the twelve buffs is hidden, so eleven rows and the name make the twelve
    // children expected below.
    buff->isDisplay = i > 0;
  }
  hero.showIntent = true;
  const Rect body{{300, 410}, {560, 710}};
  const Node& tooltip = CreateUnitInfo(hero, body);
  ASSERT_EQ(tooltip.ChildCount(), 12) << "his name and the buffs that show; a hero has no intent";

  for (int i = 0; i < tooltip.ChildCount(); ++i) {
    const Rect row = tooltip.Child(i).GlobalRect();
    EXPECT_GT(row.min.x, body.max.x);
    EXPECT_GE(row.min.y, body.min.y - 0.1f);
    EXPECT_LT(row.max.y, 1080 - theme::kTopBarHeight);
    // Comparing a row with the earlier ones alone still covers each pair once, 66 pairs for twelve
    // rows.
    for (int j = 0; j < i; ++j) EXPECT_FALSE(row.Overlaps(tooltip.Child(j).GlobalRect()));
  }
  // The last row stands further right than the first, which shows that a further column was
  // opened.
  EXPECT_GT(tooltip.Child(11).GlobalPosition().x, tooltip.Child(0).GlobalPosition().x);
}

TEST_F(TooltipTest, ACardHasARowForEachKeyword) {
  const ItemPtr card = SomeCards(1).front();
  // Counted before the flag is set, because the card may already have rows of its own.
  const int rows = CreateItemInfos(*card, {}).ChildCount();
  card->inherent = true;
  const Node& tooltip = CreateItemInfos(*card, {});
  ASSERT_EQ(tooltip.ChildCount(), rows + 1);
  EXPECT_EQ(tooltip.FindChild("Name")->Get<Text>()->GetText(), "Inherent");
}

TEST_F(TooltipTest, TheEndlessModifierTellsTheRound) {
  Archive run{.endlessIndex = 2};
  // An endless index alone gives no tooltip; the run also needs an attribute to describe.
  EXPECT_FALSE(CreateModifierInfo(run, {}));
  run.attributeUIDatas = {
      {.attributeType = AttributeType::EndlessMode, .nameKey = "CardsDeck", .descKey = "CardsEmpty"}};
  // The index counts from zero and the text from one, so index 2 reads as round 3.
  EXPECT_THAT(CreateModifierInfo(run, {})->FindChild("Text")->Get<Text>()->PlainText(),
              testing::EndsWith("(round 3)"));
}

}  // namespace
}  // namespace tavrin
