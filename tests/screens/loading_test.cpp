/*
 * Checks the passage between scenes and the notices shown over the game. A loading request first
 * puts up a cover, waits until no flight is counted in moveCount, passes through the clearing
 * scene and ends in the scene asked for. Notices run on game time, so they stand still while a
 * panel pauses the game. Several tests hold a Ref, which turns false once its object is destroyed,
 * to see when something has gone.
 */
#include <gmock/gmock.h>

#include "core/text/lang.h"
#include "dev/menu_hands.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "run/score/score.h"
#include "screens/loading/clear_scene.h"
#include "screens/notices/ui_notices.h"
#include "screens/ui_screen_manager.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

TEST(Loading, ShowsATipAndBurnsDownOneStepAFrame) {
  Sandbox game({.language = "zh-CN"});
  UIScreenManager::GetInstance()->CreateLoadingPanel(kMainSceneName);
  game.Step(2);
  ASSERT_EQ(CurrentStage().Name(), kClearSceneName);

  const Ref<UILoading> screen = Find<UILoading>();
  EXPECT_TRUE(std::ranges::any_of(TipDB::LoadDB().hintKeys, [&screen](const TextKey& tip) {
    return Lang::GetValue(tip) == screen->hintT->GetText();
  }));

  std::vector<float> left;
  // The condition also records the slider while the screen lives, and the wait ends when the Ref
  // turns false.
  game.Await("the menu", [&] {
    if (screen) left.push_back(screen->LoadingSlider->Value());
    return !screen;
  });
  EXPECT_EQ(CurrentStage().Name(), kMainSceneName);
  // About 100 samples, each lower than or equal to the one before, make a step of roughly 0.01, so
  // sample 50 lies near 0.5.
  EXPECT_NEAR(left.size(), 100, 2);
  EXPECT_TRUE(std::ranges::is_sorted(left, std::greater()));
  EXPECT_NEAR(left.at(50), 0.5f, 0.03f);
}

TEST(Loading, WaitsForFlightsAndRefusesWhateverComesMeanwhile) {
  Sandbox game;
  StartFirstRun(game);
  const std::string chapter = CurrentStage().Name();
  auto* screens = UIScreenManager::GetInstance();
  UIManager& hub = screens->hub;
  hub.Pause(hub.CreatePopPanel("Something"));
  // Raising the count by hand stands for a card in flight, which holds the scene change back until
  // it is lowered again.
  ++hub.moveCount;

  screens->CreateLoadingPanel(kMainSceneName);
  // The first request wins. This second one, the end of the game and the text must all leave no
  // trace, and the menu is still where the game arrives below.
  screens->CreateLoadingPanel(chapter);
  screens->OnGameOver({}, 0);
  screens->ShowText("Meanwhile");
  game.Run(1);
  ASSERT_EQ(CurrentStage().Name(), chapter);
  const Node* cover = game.FindNode("Loading");
  ASSERT_TRUE(cover);
  // The last child of the canvas is drawn over the others.
  EXPECT_EQ(cover, &hub.canvas.Child(hub.canvas.ChildCount() - 1))
      << "flights, notices and tooltips go below";
  EXPECT_FALSE(game.FindNode("Score"));
  EXPECT_FALSE(hub.publicInfoT.IsActive());
  EXPECT_EQ(Time::Scale(), 1) << "or the flight would never land";

  --hub.moveCount;
  AwaitScene(game, kMainSceneName);
}

TEST(Notices, FadeInAndOutInGameTime) {
  Sandbox game;
  UIManager& hub = *UIManager::GetInstance();
  Node& pause = hub.CreatePopPanel("Something");
  hub.Pause(pause);
  UIScreenManager::GetInstance()->ShowText("Hello");
  UINotices::GetInstance()->SetInfo("There");
  const Ref<Node> notice = game.FindNode("Notice");
  // Four seconds would be enough for the whole notice, but under the pause it has not even begun
  // to appear.
  game.Run(4);
  EXPECT_EQ(notice->alpha, 0);

  pause.Destroy();
  // After 1.5 seconds of running time the notice is fully visible, and by 3.3 seconds both it and
  // the info are gone.
  game.Run(1.5f);
  EXPECT_EQ(notice->alpha, 1);
  EXPECT_TRUE(game.FindNode("Info"));
  game.Run(1.8f);
  EXPECT_FALSE(notice);
  EXPECT_FALSE(game.FindNode("Info"));
}

TEST(Notices, TheBarSlidesOutAndBackButNotWhileANoticeHoldsTime) {
  Sandbox game;
  UINotices& notices = *UINotices::GetInstance();
  const Node& bar = UIManager::GetInstance()->publicInfoT;
  const Rect home = bar.GlobalRect();
  notices.ShowPublicInfo();
  // The slide is asked for while the notice holds time, so the bar must not have moved after a
  // second.
  notices.MoveTopInfo(true);
  game.Run(1);
  EXPECT_EQ(bar.GlobalRect(), home);

  game.Click("PublicInfo/Resume");
  game.Run(1);
  // Once time resumes the bar slides by exactly its own height, so its near edge lands where its
  // far edge was.
  EXPECT_EQ(bar.GlobalRect().min.y, home.max.y);
  notices.MoveTopInfo(false);
  game.Run(1);
  EXPECT_EQ(bar.GlobalRect(), home);
}

}  // namespace
}  // namespace tavrin
