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
  const Rect cornered = CreateTextInfo("a", "b", {{1700, 1000}, {1800, 1080}}).GlobalRect();
  EXPECT_LT(cornered.max.x, 1700);
  EXPECT_LT(cornered.max.y, 1080 - theme::kTopBarHeight);
}

TEST_F(TooltipTest, ManyBuffsFillFurtherColumnsWithoutOverlap) {
  Unit& hero = *GameManager::GetInstance()->player;
  hero.buffs.clear();
  for (int i = 0; i < 12; ++i) {
    const auto& buff = hero.buffs.emplace_back(std::make_shared<Buff>());
    buff->name = "CardsDeck";
    buff->desc = "CardsEmpty";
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
    for (int j = 0; j < i; ++j) EXPECT_FALSE(row.Overlaps(tooltip.Child(j).GlobalRect()));
  }
  EXPECT_GT(tooltip.Child(11).GlobalPosition().x, tooltip.Child(0).GlobalPosition().x);
}

TEST_F(TooltipTest, ACardHasARowForEachKeyword) {
  const ItemPtr card = SomeCards(1).front();
  const int rows = CreateItemInfos(*card, {}).ChildCount();
  card->inherent = true;
  const Node& tooltip = CreateItemInfos(*card, {});
  ASSERT_EQ(tooltip.ChildCount(), rows + 1);
  EXPECT_EQ(tooltip.FindChild("Name")->Get<Text>()->GetText(), "Inherent");
}

TEST_F(TooltipTest, TheEndlessModifierTellsTheRound) {
  Archive run{.endlessIndex = 2};
  EXPECT_FALSE(CreateModifierInfo(run, {}));
  run.attributeUIDatas = {
      {.attributeType = AttributeType::EndlessMode, .nameKey = "CardsDeck", .descKey = "CardsEmpty"}};
  EXPECT_THAT(CreateModifierInfo(run, {})->FindChild("Text")->Get<Text>()->PlainText(),
              testing::EndsWith("(round 3)"));
}

}  // namespace
}  // namespace tavrin
