/*
 * Turns the content into scene definitions for the engine. The menu and the chapters share one set
 * of managers, and a chapter adds its landscape. A definition holds a function that fills a Stage
 * handed to it later, plus the sprites to preload.
 */
#include "app/scenes.h"

#include "battle/battle.h"
#include "battle_screen/ui_battle_manager.h"
#include "engine/engine.h"
#include "online/online.h"
#include "presentation/landscape.h"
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
  // The hub has to exist before the two calls that take it.
  UIManager& hub = AddWidgetManagers(stage);
  AddBattleScreen(stage, hub);
  AddScreens(stage, hub);
  AddOnlineManagers(stage);
}

void BuildMenu(Stage& stage) { AddManagers(stage); }

SceneDefinition DefineChapter(const Scene& chapter) {
  // The landscape's name is captured by value, so the definition does not lean on the chapter
  // record.
  SceneDefinition definition{[landscape = chapter.landscape](Stage& stage) {
    AddManagers(stage);
    AddLandscape(stage.World(), landscape);
  }};
  // A name that matches no landscape just leaves the preload list empty.
  if (const LandscapeTemplate* scenery = LandscapeDB::LoadDB().GetLandscapeByName(chapter.landscape)) {
    for (const LandscapeLayer& layer : scenery->layers) definition.preload.push_back(layer.sprite);
  }
  return definition;
}

}  // namespace

void DefineScenes(Engine& engine) {
  engine.DefineScene(kMainSceneName, {BuildMenu, {Sprite{"scene/title"}}});
  engine.DefineScene(kClearSceneName, {BuildClearScene});
  for (const Scene& chapter : SceneDB::LoadDB().scenes)
    engine.DefineScene(chapter.sceneName, DefineChapter(chapter));
}

}  // namespace tavrin
