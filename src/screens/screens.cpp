/*
 * Plugs the screens into the program in two places: one function registers the hint keys and the
 * setup content with a loader, the other adds the run screens and then three managers to a stage.
 */
#include "screens/screens.h"

#include "core/content/content_loader.h"
#include "screens/loading/ui_loading.h"
#include "screens/notices/ui_notices.h"
#include "screens/setup/setup_db.h"
#include "screens/tutorial/ui_mask.h"
#include "screens/ui_run_screens.h"
#include "screens/ui_screen_manager.h"

namespace tavrin {

void AddScreensContent(ContentLoader& loader) {
  loader.AddTable("TipDB", &TipDB::hintKeys);
  AddSetupContent(loader);
}

void AddScreens(Stage& stage, UIManager& hub) {
  AddRunScreens(stage, hub);
  stage.Managers().Add<UIScreenManager>(hub);
  stage.Managers().Add<UINotices>(hub);
  stage.Managers().Add<Tutorial>();
}

}  // namespace tavrin
