/*
 * Drives a sandboxed game through the settings, help and run history screens and takes a picture
 * at each stop. Both entry points start a game of their own and walk it in one fixed order,
 * because a later click relies on the screen that the earlier ones left open. Where a picture
 * needs a run in progress or in the history, a Novice plays it first.
 */
#include "dev/gallery/gallery.h"
#include "dev/novice.h"

namespace tavrin {
namespace {

constexpr int kWarden = 86;
constexpr int kHerbalist = 88;
constexpr int kWholeRoad = 100;
// A road that the warden walks to its end, past all three bosses.
constexpr int kSeedOfAWholeRoad = 57071;
constexpr int kHelpPages = 5;
constexpr float kSettleSeconds = 0.4f;

void ShootSettled(Gallery& gallery, Sandbox& game, const std::string& name) {
  game.Run(kSettleSeconds);
  gallery.Shoot(name);
}

}  // namespace

void ShootSettings(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  game.Click("MainMenu/Settings");
  game.Hover("Options/Shake");
  ShootSettled(gallery, game, "settings");
  game.Click("Screen/Choose");
  ShootSettled(gallery, game, "settings_window_list");
  game.Click("Options/CloseLists");

  game.Click("Options/Help");
  // Tabs count from 0 and pictures from 1, so Tab0 gives help_1 and Tab4 gives help_5.
  for (int page = 0; page < kHelpPages; ++page) {
    game.Click(fmt::format("HelpPages/Tab{}", page));
    ShootSettled(gallery, game, fmt::format("help_{}", page + 1));
  }
  game.Click("HelpPages/Close");
  game.Click("Options/Return");

  Novice novice(game);
  novice.SetOut(kWarden);
  novice.PlayUntil("a fight", BattleHands::IsPlayersMove);
  game.Click("InfoBar/Settings");
  ShootSettled(gallery, game, "settings_in_run");
}

void ShootHistory(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  Novice novice(game);
  novice.FinishRun(kWarden, 3, GameOverState::Win);
  novice.FinishRun(
      kHerbalist, 6, GameOverState::Fail,
      {AttributeType::ShopDiscount, AttributeType::DoubleHeal, AttributeType::UnableUseHeroSkill});
  game.Click("MainMenu/History");
  ShootSettled(gallery, game, "history");
  game.Hover("Summary/Modifiers");
  ShootSettled(gallery, game, "history_modifiers");
  game.Click("RunHistory/Victory");
  game.Hover("Deck/Cell");
  ShootSettled(gallery, game, "history_wins");

  game.Click("RunHistory/Close");
  // Unlike the two runs above, whose root seeds are drawn afresh, this one is pinned to a seed.
  novice.FinishRun(kWarden, kWholeRoad, GameOverState::Win, {}, kSeedOfAWholeRoad);
  game.Click("MainMenu/History");
  ShootSettled(gallery, game, "history_whole_run");
}

}  // namespace tavrin
