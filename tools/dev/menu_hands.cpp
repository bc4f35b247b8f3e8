/*
 * Moves a sandboxed game between the menu and a run, and returns once the wanted scene is on the
 * stage; Await throws if it does not come.
 */
#include "dev/menu_hands.h"

#include "run/map/scene_db.h"
#include "screens/ui_screen_manager.h"

namespace tavrin {

void AwaitScene(Sandbox& game, std::string_view name) {
  game.Await(name, [name] { return CurrentStage().Name() == name; });
  game.Step(2);
}

void SetOut(Sandbox& game) {
  game.Click("Setup/Start");
  // The first row of the scene table names the chapter to wait for.
  AwaitScene(game, SceneDB::LoadDB().scenes.front().sceneName);
}

void StartFirstRun(Sandbox& game) {
  game.Click("MainMenu/NewGame");
  SetOut(game);
}

void ReturnToMenu(Sandbox& game) {
  UIScreenManager::GetInstance()->CreateLoadingPanel(kMainSceneName);
  AwaitScene(game, kMainSceneName);
}

}  // namespace tavrin
