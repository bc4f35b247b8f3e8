/*
 * Plugs the run into the rest of the program. AddRunContent registers the tables and then the
 * rules that check them, while AddRunManagers puts the managers on one node. In the second, the
 * order of the calls is part of the behaviour, because it sets who hears an event first.
 */
#include "run/run.h"

#include "core/content/content_loader.h"
#include "run/deck/back_pack_manager.h"
#include "run/dialogs/dialog_manager.h"
#include "run/dialogs/helper_manager.h"
#include "run/lore/perk_manager.h"
#include "run/lore/report_manager.h"
#include "run/lore/task_manager.h"
#include "run/map/scene_manager.h"
#include "run/props/interact_object_db.h"
#include "run/rules/rules.h"
#include "run/run_battle_host.h"
#include "run/saves/archive_manager.h"
#include "run/score/achieve_manager.h"
#include "run/score/score_manager.h"
#include "run/shop/shop_manager.h"

namespace tavrin {

void AddRunContent(ContentLoader& loader) {
  loader.AddTable("SceneDB", &SceneDB::scenes);
  loader.AddTable("InteractObjectDB", &InteractObjectDB::interactObjects);
  loader.AddTable("ObjectEventDB", &ObjectEventDB::objectEvents);
  loader.AddTable("DialogDB", &DialogDB::dialogs);
  loader.AddTable("HelperDB", &HelperDB::effects);
  loader.AddTable("BackPackDB", &BackPackDB::backPacks);
  loader.AddTable("ShopDB", &ShopDB::shops);
  // Added by type alone, without a member that holds its rows; CheckFirstHeroes takes the table as
  // a whole.
  loader.AddTable<ArchiveDB>("ArchiveDB");
  loader.AddTable("ScoreDB", &ScoreDB::scores);
  loader.AddTable("AchieveDB", &AchieveDB::achieves);
  loader.AddTable("ReportDB", &ReportDB::reports);
  loader.AddTable("TaskDB", &TaskDB::tasks);
  loader.AddTable("PerkDB", &PerkDB::perks);
  AddMapRules(loader);
  AddEventRules(loader);
  AddStepEndRules(loader);
  AddProgressRules(loader);
  AddPoolRules(loader);
}

void AddRunManagers(Node& node) {
  // The host has no fields and looks up the managers on each call, so it can be added before them.
  node.Add<RunBattleHost>();
  node.Add<AchieveManager>();
  node.Add<DialogManager>();
  node.Add<ReportManager>();
  node.Add<TaskManager>();
  node.Add<PerkManager>();

  // These hear result events in this order, so the shop has closed and the score and the deck are saved
  // before the map moves on.
  node.Add<ScoreManager>();
  node.Add<ShopManager>();
  node.Add<BackPackManager>();
  node.Add<HelperManager>();
  node.Add<SceneManager>();

  // Its Awake calls LoadArchive, so a manager added below this line would not yet be on the node
  // when the saves are read.
  node.Add<ArchiveManager>();
}

}  // namespace tavrin
