/*
 * Builds one loader from the tables and rules that the layers add, then runs it over the content
 * files in the folder that the assets come from.
 */
#include "app/game_data.h"

#include "battle/battle.h"
#include "core/core.h"
#include "online/online.h"
#include "presentation/presentation.h"
#include "run/run.h"
#include "screens/screens.h"

namespace tavrin {

ContentLoader MakeContentLoader() {
  ContentLoader loader;
  AddCoreContent(loader);
  AddPresentationContent(loader);
  AddBattleContent(loader);
  AddRunContent(loader);
  AddScreensContent(loader);
  AddOnlineContent(loader);
  return loader;
}

GameData GameData::Load(const std::filesystem::path& folder) {
  return {std::make_shared<Assets>(folder), MakeContentLoader().Load(ReadContentFiles(folder))};
}

}  // namespace tavrin
