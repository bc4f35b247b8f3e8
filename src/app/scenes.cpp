#include "app/scenes.h"

#include "battle/battle.h"
#include "engine/engine.h"
#include "presentation/presentation.h"

namespace tavrin {
namespace {

// The managers that the menu and every chapter share. They wake, subscribe and start in this order.
void AddManagers(Stage& stage) {
  AddPresentationManagers(stage.Managers());
  AddBattleManagers(stage.Managers());
  AddMainCamera(stage.World().AddChild("Camera"));
}

void BuildMenu(Stage& stage) { AddManagers(stage); }

}  // namespace

void DefineScenes(Engine& engine) { engine.DefineScene("Main", {BuildMenu}); }

}  // namespace tavrin
