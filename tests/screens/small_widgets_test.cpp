/*
 * Exercises small widgets one at a time, each placed straight on the screen layer of a fresh
 * Sandbox and driven by direct calls or by letting game time run.
 */
#include "core/model/item.h"
#include "core/text/lang.h"
#include "dev/road.h"
#include "dev/sandbox.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack.h"
#include "screens/shop/ui_show_panel.h"
#include "screens/small_widgets/ui_overlay.h"
#include "screens/small_widgets/ui_set.h"
#include "screens/small_widgets/ui_time.h"
#include "widgets/drawn_shapes.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

Node& Screen() { return UIManager::GetInstance()->screenLayer; }

TEST(SmallWidgets, TheSetMenusHighlightGoesRoundItsEnds) {
  Sandbox game;
  UISet& menu = UISet::AddTo(Screen());
  menu.Init();
  // From the first button, -1 goes round to the last; the two steps forward that follow lead to
  // index 0 and then 1.
  menu.CursorChange(-1);
  EXPECT_TRUE(menu.uiSetButtons.back()->IsCursorOn());
  EXPECT_FALSE(menu.uiSetButtons.front()->IsCursorOn());
  menu.CursorChange(1);
  menu.CursorChange(1);
  EXPECT_EQ(menu.selectIndex, 1);
  // A second Init must clear the old highlight at index 1 before lighting the first button, or two
  // would be lit.
  menu.Init();
  EXPECT_EQ(std::ranges::count_if(menu.uiSetButtons, [](const UISetButton* b) { return b->IsCursorOn(); }),
            1);
  EXPECT_TRUE(menu.uiSetButtons.front()->IsCursorOn());
}

TEST(SmallWidgets, TheCountdownShowsEachSecondAndEnds) {
  Sandbox game;
  UITime& clock = UITime::AddTo(Screen());
  clock.Init(3);
  clock.StartRoutine("TimeDown", clock.TimeDown());
  // Half a second of offset puts each reading midway between two changes. The text stays at -1S
  // once the routine has ended.
  game.Run(0.5f);
  for (const char* shown : {"2S", "1S", "0S", "-1S", "-1S"}) {
    EXPECT_EQ(clock.timeT->GetText(), shown);
    game.Run(1);
  }
  EXPECT_FALSE(clock.IsRoutineRunning("TimeDown"));
}

TEST(SmallWidgets, TheOverlayRisesForOneSecondOfGameTime) {
  Sandbox game;
  const Ref<UIOverlay> overlay = &UIOverlay::AddTo(Screen());
  overlay->Init("+1");
  game.Run(0.5f);
  Node& pause = Screen().AddChild("Pause");
  UIManager::GetInstance()->Pause(pause);
  // Three paused seconds must not count: the overlay is still halfway through its second, and 0.6
  // more after the pause carries it past the end.
  game.Run(3);
  EXPECT_NEAR(overlay->GetNode().position.y, 26, 1.5f);
  pause.Destroy();
  game.Run(0.6f);
  // The Ref turns false once the overlay has destroyed itself.
  EXPECT_FALSE(overlay);
}

TEST(SmallWidgets, TheDeckListGrowsUpward) {
  Sandbox game;
  const ItemList cards = SomeCards(2);
  Node& list = Screen().AddChild("List");
  list.Add<UIShowPanel>().Init({{.item = cards[0]}, {.item = cards[1]}});
  ASSERT_EQ(list.ChildCount(), 2);
  EXPECT_EQ(list.Child(1).GetInChildren<Text>()->GetText(), Lang::GetValue(cards[1]->GetName()));
  // The bottom of the second entry meets the top of the first.
  EXPECT_EQ(list.Child(1).GlobalRect().min.y, list.Child(0).GlobalRect().max.y);
}

TEST(SmallWidgets, APagedTextStopsAtItsEnds) {
  Sandbox game;
  auto& pages = Screen().Add<ShowText>();
  pages.strings = {"one", "two"};
  pages.text = &AddText(Screen(), "Page", {}, theme::kBody);
  // Nothing has been shown yet, so going left must leave the text empty.
  pages.Left();
  EXPECT_EQ(pages.text->GetText(), "");
  pages.Right();
  pages.Right();
  pages.Left();
  EXPECT_EQ(pages.text->GetText(), "one");
}

}  // namespace
}  // namespace tavrin
