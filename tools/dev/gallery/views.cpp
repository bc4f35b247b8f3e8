// The views that the game itself never opens.

#include "core/events/event_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/road.h"
#include "run/deck/back_pack_manager.h"
#include "screens/help/ui_help.h"
#include "screens/perks/ui_perk_panel.h"
#include "screens/reports/ui_report_panel.h"
#include "screens/reports/ui_report_show.h"
#include "screens/shop/ui_show_panel.h"
#include "screens/small_widgets/ui_overlay.h"
#include "screens/small_widgets/ui_set.h"
#include "screens/small_widgets/ui_time.h"
#include "screens/tasks/ui_task_panel.h"
#include "screens/ui_screen_manager.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// Closing the view after the shot clears the way for the next one, so this fits just those views
// that have a close button under ScreenLayer. The wait is in seconds of game time.
void ShootAndClose(Gallery& gallery, Sandbox& game, const std::string& name, float wait = 0.4f) {
  game.Run(wait);
  gallery.Shoot(name);
  game.Click("ScreenLayer/Close");
}

// Both views are steered by keys instead of the pointer, so their pictures show them after key
// presses have been handled.
void ShootKeyboardViews(Gallery& gallery, Sandbox& game) {
  UIScreenManager::GetInstance()->CreateSetEnvironmentView();
  game.Tap(KeyCode::S);
  ShootAndClose(gallery, game, "keyboard_settings");

  UIScreenManager::GetInstance()->CreateSetHotKeyView();
  game.Step(2);
  game.Tap(KeyCode::D);
  game.Tap(KeyCode::Return);
  ShootAndClose(gallery, game, "key_bindings", 0.9f);
}

void ShootJournal(Gallery& gallery, Sandbox& game, UIManager& hub) {
  hub.Open<UIPerkPanel>("Perks", true).Init();
  game.Click("Perks/Down");
  game.Click("Perks/Raise");
  game.Click("Perks/Raise");
  game.Click("Perks/Perk3");
  game.Click("Perks/Raise");
  ShootAndClose(gallery, game, "perks");

  const std::vector<Report>& reports = ReportDB::Load();
  // The reports at 0, 1 and 3 are announced before the panel opens, and the one at 2 is passed
  // over. The call to at() throws if the table holds fewer than four.
  for (const int found : {0, 1, 3}) EventManager::Report(reports.at(found).ID);
  hub.Open<UIReportPanel>("Reports", true).Init();
  ShootAndClose(gallery, game, "reports");
  hub.Open<UIReportShow>("Report", true).Init(reports.front());
  ShootAndClose(gallery, game, "report_viewer", 1.2f);

  hub.Open<UITaskPanel>("TaskLog", true);
  game.Click("TaskLog/Tab1");
  game.Click("TaskLog/Task1");
  ShootAndClose(gallery, game, "task_log");
}

// Lays several widgets out on one panel for a single picture. It shoots directly and leaves the
// panel open, so it has to stay the last step of ShootViews.
void ShootSmallWidgets(Gallery& gallery, Sandbox& game, UIManager& hub) {
  Node& screen = hub.CreatePopPanel("Widgets", true);
  AddBackdrop(screen);
  UISet& menu = UISet::AddTo(screen);
  menu.GetNode().At({-600, 0});
  menu.Init();

  UITime& clock = UITime::AddTo(screen);
  clock.GetNode().At({-90, 100});
  clock.Init(30);
  clock.StartRoutine(clock.TimeDown());
  UIOverlay& overlay = UIOverlay::AddTo(screen);
  overlay.GetNode().At({-90, -100});
  overlay.Init("+25");

  auto& deckList = screen.AddChild("DeckList").At({-90, -440}).Add<UIShowPanel>();
  // SomeCards takes its cards from the front of the list, so no run has to be played to fill the
  // deck list.
  deckList.Init(BackPackManager::GetMergeAllItemDatas(SomeCards(3)));

  // The same three texts are shown in both forms, the tooltip at height 170 and the other one at
  // -240.
  for (const bool isTooltip : {true, false}) {
    UIHelp& help =
        UIHelp::AddTo(screen, {"HelpLifeCards", "HelpLifeDamage", "HelpLifeRefill"}, {660, 200}, isTooltip);
    help.Init();
    help.GetNode().At({520, isTooltip ? 170.f : -240.f});
  }
  game.Run(0.3f);
  gallery.Shoot("small_widgets");
}

}  // namespace

// The hub is looked up after NewGame, so that it is the manager of the game being photographed.
// The three steps share that one game, and the first two close each view behind them.
void ShootViews(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  UIManager& hub = *UIManager::GetInstance();
  ShootKeyboardViews(gallery, game);
  ShootJournal(gallery, game, hub);
  ShootSmallWidgets(gallery, game, hub);
}

}  // namespace tavrin
