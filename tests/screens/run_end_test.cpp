/*
 * Ends runs in several ways and follows the screens from there back to the menu. An end shows the
 * score, whose Return leads to the unlocked cards if there are some, or to the leaderboard after a
 * challenge, and then to the main scene. Some tests raise game events, while others hand scores,
 * cards or achievements straight to UIScreenManager to choose what a panel shows. Panels are
 * looked up on the current stage, so they must be open when they are read.
 */
#include <gmock/gmock.h>

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "core/text/lang.h"
#include "dev/menu_hands.h"
#include "engine/ui/text.h"
#include "engine/window.h"
#include "run/deck/back_pack_manager.h"
#include "run/map/scene_db.h"
#include "run/saves/archive_manager.h"
#include "run/score/score.h"
#include "screens/achievements/ui_achieve_panel.h"
#include "screens/score/ui_score_panel.h"
#include "screens/ui_screen_manager.h"
#include "screens/unlock/ui_unlock.h"
#include "widgets/cards/ui_item.h"
#include "widgets/tooltips/ui_info.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

// Lists only the score lines that are active on the canvas, so without a score panel it is empty.
std::vector<UIScore*> Lines() { return CurrentStage().Canvas().GetAllActive<UIScore>(); }

TEST(ScorePanel, EachEndShowsItsTitleAndTheStoredTotalAndLeadsToTheMenu) {
  // The two won ends share a title, but the hero walks on to the right only after GameFinish.
  const struct {
    std::function<void()> end;
    const char* title;
    bool walksOn;
  } cases[] = {{EventManager::GameOver, "UI35", false},
               {EventManager::KillDeath, "UI33", false},
               {EventManager::GameFinish, "UI33", true}};
  for (const auto& [end, title, walksOn] : cases) {
    Sandbox game;
    StartFirstRun(game);
    game.Reach("Dialog");
    const Node& hero = GameManager::GetInstance()->player->GetNode();
    // A copy, since the position that hero refers to may change while the screen fades.
    const Vec2 stood = hero.position;
    end();

    const UIScorePanel& panel = *Find<UIScorePanel>();
    EXPECT_EQ(panel.titleT->GetText(), Lang::GetValue(title));
    EXPECT_EQ(panel.totalT->GetText(),
              std::to_string(ArchiveManager::GetInstance()->GetCurrentArchive()->scorePoint));
    EXPECT_FALSE(game.FindNode("Score/Return")) << "before the fade is over";
    game.Reach("Score/Return");
    EXPECT_EQ(hero.position.x > stood.x, walksOn);

    // The ended run may have unlocked cards. The loop below presses Next for each goal and stops
    // once the loading of the menu has begun.
    game.Click("Score/Return");
    while (game.FindNode("Unlock") && !game.FindNode("Loading")) game.Click("Unlock/Next");
    AwaitScene(game, kMainSceneName);
  }
}

TEST(ScorePanel, AChallengeGoesOnToTheLeaderboardWhateverItUnlocked) {
  Sandbox game;
  ArchiveManager::GetInstance()->CreateNewArchive(ArchiveType::Challenge, 86, 1, 1, "20310314");
  AwaitScene(game, SceneDB::LoadDB().scenes.front().sceneName);
  // Unlocks a card during the challenge, so that there is something to show and its absence after
  // Return means something.
  EventManager::UnlockCard(AchieveManager::GetInstance()->GetLockItemIDs().front());
  EventManager::GameOver();
  game.Click("Score/Return");
  EXPECT_FALSE(game.FindNode("Unlock"));
  game.Click("DailyChallenge/Close");
  AwaitScene(game, kMainSceneName);
}

TEST(ScorePanel, MoreThanElevenLinesFillTwoColumns) {
  // Up to 11 lines share one column. Beyond that they are split in halves and the first column
  // takes the odd one, so 13 become 7 and 6.
  const std::map<int, std::vector<int>> cases{{0, {}}, {11, {11}}, {12, {6, 6}}, {13, {7, 6}}};
  for (const auto& [count, columns] : cases) {
    Sandbox game;
    UIScreenManager::GetInstance()->OnGameOver(std::vector<Score>(count), 0);
    // Lines of one column share their x. The map is sorted by it, so the counts come out from left
    // to right.
    std::map<float, int> linesAt;
    for (const UIScore* line : Lines()) ++linesAt[line->GetNode().position.x];
    std::vector<int> found;
    std::ranges::copy(std::views::values(linesAt), std::back_inserter(found));
    EXPECT_EQ(found, columns);
  }
}

TEST(ScorePanel, ALineShowsWhatItCountedAndExplainsItself) {
  Sandbox game;
  std::vector<Score> scores(3);
  for (Score& score : scores) {
    score.name = "ScoreTotal";
    score.desc = "MenuMotto";
    score.value = 4;
  }
  // A score that counts once shows no number, except for a boss victory, which shows it all the
  // same. Hence "Total(4)", "Total" and "Total(4)" for three equal values.
  scores[1].calculateType = scores[2].calculateType = CalculateType::Once;
  scores[2].scoreMergeType = ScoreMergeType::BossVictory;
  UIScreenManager::GetInstance()->OnGameOver(scores, 0);

  std::vector<std::string> names;
  for (const UIScore* line : Lines()) names.push_back(line->nameT->GetText());
  EXPECT_THAT(names, ElementsAre("Total(4)", "Total", "Total(4)"));

  game.Hover("Score/Line");
  ASSERT_TRUE(Find<UIInfo>());
  EXPECT_EQ(Find<UIInfo>()->GetNode().GetInChildren<Text>()->GetText(), Lang::GetValue("MenuMotto"));
  game.Leave();
  EXPECT_FALSE(Find<UIInfo>());
}

// Needs an open unlock panel, for the result of Find is dereferenced unchecked.
std::vector<int> ShownCards() {
  std::vector<int> ids;
  for (const UIItem* widget : Find<UIUnlock>()->uiItems) ids.push_back(widget->item->GetID());
  return ids;
}

TEST(UnlockPanel, ShowsOneGoalAtATimeEvenAboveAListThatStoppedTime) {
  Sandbox game;
  StartFirstRun(game);
  std::vector<Achieve> goals = AchieveDB::LoadDB().GetAchieves(false);
  // Goals that unlock no card get no page of their own, so they are dropped before two are kept.
  std::erase_if(goals, [](const Achieve& goal) { return goal.GetLockItemIDs().empty(); });
  goals.resize(2);
  for (const Achieve& goal : goals) {
    for (const int id : goal.GetLockItemIDs()) EventManager::UnlockCard(id);
  }
  UIManager& hub = *UIManager::GetInstance();
  // Stops time with a list that stays open. The score and the unlock pages have to run on
  // regardless.
  hub.Pause(hub.CreatePopPanel("Something"));
  EventManager::GameOver();
  game.Click("Score/Return");

  for (const Achieve& goal : goals) {
    game.Reach("Unlock/Next");
    // Each page must hold all cards of one goal in the order of that goal, and the goals must come
    // in the order of the list.
    EXPECT_EQ(ShownCards(), goal.GetLockItemIDs());
    EXPECT_EQ(Find<UIUnlock>()->conditionT->GetText(), Lang::GetValue(goal.desc));
    game.Click("Unlock/Next");
  }
  AwaitScene(game, kMainSceneName);
}

TEST(UnlockPanel, CardsOfNoGoalStillLeadToTheMenu) {
  Sandbox game;
  StartFirstRun(game);
  // This card belongs to no goal, so the panel has nothing to show, but its Next must still work.
  UIScreenManager::GetInstance()->CreateUnlockPanel({BackPackManager::GetInstance()->GetItemByID(3)});
  EXPECT_TRUE(ShownCards().empty());
  game.Click("Unlock/Next");
  AwaitScene(game, kMainSceneName);
}

TEST(UnlockPanel, TheNoticeOfANewHeroKeepsClearOfTheTopBarTheEdgeAndTheRibbon) {
  constexpr float kMargin = 12;
  for (const Resolution size : {Resolution{1920, 1080}, Resolution{1440, 1080}, Resolution{2400, 1080}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    Sandbox game;
    StartFirstRun(game);
    Service<Window>().SetResolution(size, false);
    game.Run(0.1f);
    UIManager& hub = *UIManager::GetInstance();
    const Rect canvas = hub.canvas.GlobalRect();
    // Checks that the notice ends at least kMargin below the given top: under a top of 540 it may
    // reach up to 528. It then removes the notice, so that the next lookup finds the new one, and
    // Run(0) follows without letting time pass.
    const auto noticeBelow = [&](float top) {
      Ref<Node> notice = game.FindNode("Notice");
      EXPECT_TRUE(notice);
      if (!notice) return;
      EXPECT_LE(notice->GlobalRect().max.y, top - kMargin);
      notice->Destroy();
      game.Run(0);
    };

    ASSERT_TRUE(hub.publicInfoT.IsActive());
    UIScreenManager::GetInstance()->OnUnlockUnitEvent();
    // While the top bar is up, its lower edge is the limit. On the score and unlock screens below,
    // the limit is the edge of the canvas.
    noticeBelow(hub.publicInfoT.GlobalRect().min.y);

    // A goal that the end of the run completes may bring a hero with it.
    EventManager::GameOver();
    UIScreenManager::GetInstance()->OnUnlockUnitEvent();
    game.Run(0.1f);
    EXPECT_FALSE(game.FindNode("Notice")->GlobalRect().Overlaps(game.FindNode("Score/Title")->GlobalRect()))
        << "the notice lies on the title";
    noticeBelow(canvas.max.y);
    // Takes the score away, so that the last notice is measured against the unlock panel alone.
    game.FindNode("Score")->Destroy();

    UIScreenManager::GetInstance()->CreateUnlockPanel({BackPackManager::GetInstance()->GetItemByID(
        AchieveManager::GetInstance()->GetLockItemIDs().front())});
    UIScreenManager::GetInstance()->OnUnlockUnitEvent();
    game.Run(0.1f);
    // Copied before noticeBelow destroys the notice. Here it has to fit between the ribbon beneath
    // it and the edge of the canvas above.
    const Rect notice = game.FindNode("Notice")->GlobalRect();
    EXPECT_GE(notice.min.y, game.FindNode("Unlock/Ribbon")->GlobalRect().max.y + kMargin)
        << "the notice lies on the ribbon";
    noticeBelow(canvas.max.y);
  }
}

TEST(AchievementList, CountsWhatIsWon) {
  Sandbox game;
  std::vector<Achieve> achieves = AchieveDB::LoadDB().GetAchieves(true);
  game.Click("MainMenu/Achievements");
  // Nothing is won in a new game, so the panel counts 0 out of the whole list.
  EXPECT_EQ(Find<UIAchievePanel>()->precentT->GetText(), "0/" + std::to_string(achieves.size()));
  game.Click("AchievementList/Close");

  achieves.resize(5);
  // Two of the five are marked as won in the local copy, which is handed to the panel directly.
  achieves[1].unLock = achieves[4].unLock = true;
  UIScreenManager::GetInstance()->CreateAchievePanel(achieves);
  EXPECT_EQ(Find<UIAchievePanel>()->precentT->GetText(), "2/5");
}

}  // namespace
}  // namespace tavrin
