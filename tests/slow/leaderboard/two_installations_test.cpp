// Two players and a real tavrin-leaderboard, from the main menu to the day's ranking.

#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "dev/bot/bot.h"
#include "dev/bot/wayfarer.h"
#include "engine/record_json.h"
#include "run/map/scene_manager.h"
#include "run/saves/archive_manager.h"
#include "slow/leaderboard/live_game.h"

namespace tavrin {
namespace {

using testing::HasSubstr;

// One installation: its saves outlive each LiveGame, so a later game on them is still the same
// player. luck seeds the player's own game; PlayTheDay fills in the last three fields for
// comparison.
struct Player {
  std::string name;
  std::uint32_t luck = 0;
  std::shared_ptr<MemoryFolder> saves = std::make_shared<MemoryFolder>();

  std::string terms;
  std::string mapAtFirstBattle;
  int score = 0;
};

void OpenChallenge(LiveGame& game) {
  game.Click("MainMenu/Challenge");
  game.AwaitText("Board/MyScore");
}

// Returns on either verdict: the window is gone when the name was accepted, and a warning appears
// when it was refused. The caller checks which.
void Sign(LiveGame& game, const std::string& name) {
  game.Type(name);
  game.Click("NameWindow/Confirm");
  game.AwaitPeer("the verdict",
                 [&] { return !game.FindNode("NameWindow") || game.FindNode("NameWindow/Warning"); });
}

// The chapter, with its budgets and the room that was drawn, once the first path has led to a battle.
std::string WalkToFirstBattle(LiveGame& game) {
  // A modifier may ask for cards to be chosen before the road opens.
  Wayfarer wayfarer(game, 1);
  // Both looks and acts: while no fork is in sight, each call lets the Wayfarer make a move.
  const auto isAtTheFork = [&] {
    if (game.FindNode("PathNormalMonster")) return true;
    wayfarer.Act();
    return false;
  };
  game.Await("the first fork", isAtTheFork, 600);

  bool isFighting = false;
  // Connected before the click, so that the first turn cannot start unnoticed.
  const Connection turn = EventManager::OnTurnStartEvent().Connect([&](Unit*) { isFighting = true; });
  game.Run(2);
  game.Click("PathNormalMonster");
  game.Await("the first battle", [&] { return isFighting; });
  return ToJson(*SceneManager::GetInstance()->GetCurrentScene());
}

void PlayTheDay(Player& player, const std::string& takenName = {}) {
  LiveGame game(player.luck, player.saves);
  OpenChallenge(game);
  game.Click("DailyChallenge/Start");
  if (!takenName.empty()) {
    Sign(game, takenName);
    EXPECT_THAT(game.TextAt("NameWindow/Warning"), HasSubstr("taken"));
  }
  Sign(game, player.name);
  game.Await("the chapter", [] { return CurrentStage().Name() != "Main" && ArchiveManager::GetInstance(); });

  const Archive& run = *ArchiveManager::GetInstance()->GetCurrentArchive();
  // Written down before the walk, since playing on can change the run.
  player.terms =
      fmt::format("{} {} {} {}", run.unitID, run.hardLevel, run.deathLevel, ToJson(run.attributeUIDatas));
  player.mapAtFirstBattle = WalkToFirstBattle(game);
  PlayToTheEnd(game);

  game.Click(game.Reach("Score/Return", 60));
  game.AwaitText("Board/MyScore");
  player.score = ArchiveManager::GetInstance()->GetCurrentArchive()->scorePoint;
  // The blank after the number keeps a score of 50 from matching a board that says 500.
  EXPECT_THAT(game.TextAt("Board/MyScore"), HasSubstr(fmt::format(": {} ", player.score)));
  game.Click("DailyChallenge/Close");
  game.Reach("MainMenu/Challenge", 60);
}

TEST(TwoInstallations, PlayTheSameDayAndSeeEachOtherRanked) {
  // A seed of our own, so that a failure can be replayed.
  const std::string today = protocol::FormatDate(Calendar().UtcNow(), protocol::kSeedDayPattern);
  ASSERT_THAT(
      HeardSocket(*OpenNetwork(), Peer()).Ask(R"({"type":"send_seed","seed":"7","date":")" + today + "\"}"),
      HasSubstr(R"("status":"1")"));

  // The two games get different seeds, so equal terms and maps must come from the day they share.
  Player ann{"Ann", 1};
  Player bob{"博", 2};
  PlayTheDay(ann);
  PlayTheDay(bob, ann.name);
  EXPECT_EQ(ann.terms, bob.terms);
  EXPECT_EQ(ann.mapAtFirstBattle, bob.mapAtFirstBattle);

  // On equal scores Ann leads, having played first; hence the strict comparison.
  const auto ranking = bob.score > ann.score ? std::array{&bob, &ann} : std::array{&ann, &bob};
  for (int rank = 1; const Player* viewer : ranking) {
    // Seed 3 belongs to neither player: the saves alone tell the game whose rank to show.
    LiveGame game(3, viewer->saves);
    OpenChallenge(game);
    game.AwaitText("Row0/Name");
    EXPECT_EQ(game.TextAt("Board/MyScore"), fmt::format("Your score: {}    Rank: {}", viewer->score, rank++));
    for (int row = 0; const Player* listed : ranking) {
      EXPECT_EQ(game.TextAt(fmt::format("Row{}/Name", row)), listed->name);
      // row moves on here, after the name was checked, so both lines read the same row.
      EXPECT_EQ(game.TextAt(fmt::format("Row{}/Points", row++)), std::to_string(listed->score));
    }
  }
}

}  // namespace
}  // namespace tavrin
