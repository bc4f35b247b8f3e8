/*
 * Fills an engine with the game's content and its outside services, then defines the scenes from
 * them. Launching applies the saved frame rate and loads the menu.
 */
#include "app/application.h"

#include "app/scenes.h"
#include "core/settings/save_manager.h"
#include "screens/settings/ui_option.h"

namespace tavrin {

Application::Application(const GameData& data, const Surroundings& surroundings) {
  engine_.Provide(data.assets);
  engine_.Provide(std::make_shared<Content>(data.content));
  engine_.Provide(surroundings.window);
  engine_.Provide(surroundings.audio);
  engine_.Provide(surroundings.entropy);
  engine_.Provide(surroundings.calendar);
  engine_.Provide(surroundings.network);
  engine_.Provide(std::make_shared<SaveStore>(surroundings.saves));
  // Comes last, since the chapter scenes are built from the Content provided above.
  DefineScenes(engine_);
}

void Application::Launch() {
  engine_.MakeCurrent();
  engine_.targetFrameRate =
      SaveManager::GetInstance()->GetInt(kFrameRateSetting, engine_.targetFrameRate, kSettingsSection);
  engine_.LoadSceneNow("Main");
}

}  // namespace tavrin
