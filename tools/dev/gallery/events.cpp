#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/menu_hands.h"
#include "run/dialogs/dialog_db.h"

namespace tavrin {

// The walk to the Death and his gift, then the first page of every dialog.
void ShootEvents(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  StartFirstRun(game);
  game.Run(1.9f);
  gallery.Shoot("opening_walk");
  game.Click("Dialog/Pass");
  game.Click("Dialog/Choice0");
  game.Run(0.4f);
  gallery.Shoot("opening_wager_made");
  game.Click("Dialog/Choice0");
  game.Reach("PathUnknow");
  gallery.Shoot("opening_gift_taken");

  for (const Dialog& dialog : DialogDB::LoadDB().dialogs) {
    EventManager::Dialog(dialog.ID, DialogState::Start);
    game.Run(0.5f);
    gallery.Shoot(fmt::format("dialog_{}", dialog.ID));
    EventManager::Dialog(dialog.ID, DialogState::Finish);
  }
}

}  // namespace tavrin
