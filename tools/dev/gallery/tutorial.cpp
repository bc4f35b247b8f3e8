/*
 * Plays one game with the tutorial switched on and takes a picture of each hint that it stops at,
 * named after the mask's key. Between hints the code picks some of the paths itself, so that the
 * bot meets the hints in the order that the calls wait for.
 */
#include "core/events/event_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/novice.h"
#include "screens/tutorial/ui_mask.h"

namespace tavrin {
namespace {

// The hero who has a hint more than the others.
constexpr int kChandler = 87;
constexpr float kSettleSeconds = 0.4f;

void ShootHint(Gallery& gallery, Sandbox& game, Novice& novice, const UIMask& mask) {
  game.Leave();
  game.Run(kSettleSeconds);
  gallery.Shoot("hint_" + mask.CurrentKey());
  novice.Dismiss();
}

}  // namespace

void ShootTutorial(Gallery& gallery) {
  Sandbox& game = gallery.NewGame({.tutorial = true});
  Novice novice(game);
  novice.SetOut(kChandler);
  const auto shootUpTo = [&](std::string_view last) {
    for (bool done = false; !done;) {
      const UIMask& mask = novice.PlayUntilHint();
      // Compared before the shot, because ShootHint dismisses the mask that this reference points
      // to.
      done = mask.CurrentKey() == last;
      ShootHint(gallery, game, novice, mask);
    }
  };

  shootUpTo("UI79");
  game.Click("PathNormalMonster");
  shootUpTo("UI87");
  novice.PlayUntil("the next fork", [&game] { return game.FindNode("PathShop"); });
  game.Click("PathShop");
  shootUpTo("UI80");
  novice.PlayUntil("the next fork", [&game] { return game.FindNode("PathNormalMonster"); });
  game.Run(1);
  EventManager::ShowHint("UI76");
  // AwaitHint makes no move, whereas PlayUntilHint could let the bot take a path first.
  ShootHint(gallery, game, novice, novice.AwaitHint());
  game.Click("PathNormalMonster");
  novice.dawdles = true;
  shootUpTo("UI83");
}

}  // namespace tavrin
