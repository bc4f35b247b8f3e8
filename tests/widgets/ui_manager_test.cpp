/*
 * Checks the rules that the UI manager keeps across screens: when time stands still, which hints
 * open, which language is chosen and how the camera fits the window. Each test builds a Sandbox of
 * its own, and those about time and hints go on to the first fork. Whether the game is halted is
 * read from Time::Scale(), which is 0 while a screen holds it and 1 while it runs.
 */
#include "widgets/ui_manager.h"

#include <gmock/gmock.h>

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "dev/road.h"
#include "engine/draw/camera.h"
#include "run/deck/back_pack_manager.h"
#include "run/saves/archive_manager.h"
#include "widgets/cards/ui_item_panel.h"

namespace tavrin {
namespace {

UIManager& Hub() { return *UIManager::GetInstance(); }

TEST(UIManagerTest, TimeStandsUntilTheLastScreenThatStopsItIsGone) {
  Sandbox game;
  StandAtFirstFork(game);
  // Three screens hold the time: this list, the deck and the mask. The list goes first, then the
  // mask, and the deck last, so neither the first nor the latest to open can release the time on
  // its own.
  Hub().ShowCards(SomeCards(3), CardUIOption::None, CardList::DrawPile, 0, MergeType::All);
  game.Click("DeckButton");
  Node& mask = Hub().CreatePopPanel("Mask", true);
  Hub().Pause(mask);

  Hub().uiItemPanel->Return();
  game.Step();
  EXPECT_EQ(Time::Scale(), 0);
  // Destroying the node is enough to end its pause; no call to resume is needed.
  mask.Destroy();
  game.Step();
  EXPECT_EQ(Time::Scale(), 0);
  game.Click("Deck/Close");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(UIManagerTest, FlightsAndLoadingRunBeneathAnOpenList) {
  Sandbox game;
  StandAtFirstFork(game);
  game.Click("DeckButton");
  // The change of coins starts a flight, and time runs for it although the deck is open. Once it
  // has landed, the deck halts time again.
  BackPackManager::GetInstance()->SetCoin(5);
  EXPECT_EQ(Time::Scale(), 1);
  AwaitFlights(game);
  EXPECT_EQ(Time::Scale(), 0);

  Hub().SetUIManagerState(UIManagerState::Loading);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(UIManagerTest, APauseDoesNotOutliveItsScene) {
  Sandbox game;
  StandAtFirstFork(game);
  game.Click("DeckButton");
  // The deck goes with its scene and is never closed by its button, yet the halt must end.
  game.GetEngine().LoadSceneNow("Main");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(UIManagerTest, HintsOpenOneAtATimeAndOnlyWhileUnseen) {
  Sandbox game;
  StandAtFirstFork(game);
  const auto maskOpens = [&game] {
    // A hint opens some time after it is asked for, so the frames have to run before the mask is
    // looked for.
    game.Run(0.2f);
    return game.FindNode("Hint") != nullptr;
  };

  // The hint counts as seen until its state is saved as false below.
  EventManager::ShowHint("UI79");
  EXPECT_FALSE(maskOpens());

  ArchiveManager::GetInstance()->SaveHintState("UI79", false);
  ArchiveManager::GetInstance()->SaveHintState("UI76", false);
  EventManager::ShowHint("UI79");
  EventManager::ShowHint("UI76");
  ASSERT_TRUE(maskOpens());
  EXPECT_EQ(Time::Scale(), 0);
  Hub().DestoryHint();
  EXPECT_FALSE(maskOpens()) << "the second request woke beside the first and was dropped";

  // The hint opens a second time, so taking its mask down does not mark it as seen.
  EventManager::ShowHint("UI79");
  ASSERT_TRUE(maskOpens());
  EventManager::ShowHint("UI76");
  game.Run(1);
  Hub().DestoryHint();
  EXPECT_TRUE(maskOpens()) << "a request made beneath a mask waits for it";
}

TEST(UIManagerTest, OneHeroHasAHintOfHisOwnAfterTheOneAboutTheHand) {
  Sandbox game;
  StandAtFirstFork(game);
  std::vector<std::string> asked;
  EventManager::OnHintEvent().Add([&asked](const std::string& key) { asked.push_back(key); });
  EventManager::ShowHint("UI77");
  GameManager::GetInstance()->player->ID = 87;
  EventManager::ShowHint("UI77");
  // The first request gives UI77 alone. With the ID changed to 87 the same request gives UI77 and
  // UI286, which makes three keys; their order is left open.
  EXPECT_THAT(asked, testing::UnorderedElementsAre("UI77", "UI77", "UI286"));
}

TEST(UIManagerTest, TheDeviceChoosesTheLanguageOnTheFirstStartOnly) {
  Sandbox game;
  Hub().SteamUILanguage("ChineseSimplified");
  EXPECT_EQ(Hub().GetLanguage(), "en");

  for (const auto [device, language] : {std::pair{"ChineseSimplified", "zh-CN"}, {"Basque", "en"}}) {
    // Clearing the flag makes the next call count as a first start. The call after that names
    // another language and must change nothing.
    SaveManager::GetInstance()->SetInt("TAVRIN_LanguageChanged", 0, kSettingsSection);
    Hub().SteamUILanguage(device);
    Hub().SteamUILanguage("ChineseSimplified");
    EXPECT_EQ(Hub().GetLanguage(), language);
  }
}

TEST(UIManagerTest, TheCameraFollowsTheShapeOfTheWindow) {
  Sandbox game;
  // At 4:3 a half height of 7.2 shows 14.4 by 19.2 units. The wide window keeps 10.8 units of
  // height, as 16:9 would with the same 19.2 of width, and shows 24 across.
  for (const auto [window, size] : {std::pair{Resolution{1024, 768}, 7.2f}, {{2400, 1080}, 5.4f}}) {
    Service<Window>().SetResolution(window, false);
    game.Step(2);
    EXPECT_FLOAT_EQ(Find<Camera>()->orthographicSize, size);
  }
}

}  // namespace
}  // namespace tavrin
