#include "app/scenes.h"

#include "battle/battle.h"
#include "battle_screen/ui_battle_manager.h"
#include "engine/engine.h"
#include "presentation/presentation.h"
#include "run/map/scene_db.h"
#include "run/menu_screens.h"
#include "run/run.h"
#include "screens/loading/clear_scene.h"
#include "screens/screens.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// The managers that the menu and every chapter share. They wake, subscribe and start in this order.
void AddManagers(Stage& stage) {
  AddPresentationManagers(stage.Managers());
  AddRunManagers(stage.Managers());
  AddBattleManagers(stage.Managers());
  AddMainCamera(stage.World().AddChild("Camera"));
  UIManager& hub = AddWidgetManagers(stage);
  AddBattleScreen(stage, hub);
  AddScreens(stage, hub);
}

void BuildMenu(Stage& stage) { AddManagers(stage); }

void BuildChapter(Stage& stage) { AddManagers(stage); }

}  // namespace

void DefineScenes(Engine& engine) {
  engine.DefineScene(kMainSceneName, {BuildMenu, {Sprite{"scene/title"}}});
  engine.DefineScene(kClearSceneName, {BuildClearScene});
  for (const Scene& chapter : SceneDB::LoadDB().scenes) engine.DefineScene(chapter.sceneName, {BuildChapter});
}

}  // namespace tavrin
