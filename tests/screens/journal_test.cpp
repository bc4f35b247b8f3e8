/*
 * Opens the perk, report and task screens directly through UIManager, works them by clicks and
 * keys, and compares what they show with the expected IDs and texts. The screens are opened under
 * the node name View, which is why the paths of their controls start with it. Node names count
 * from 0 while perk IDs count from 1, so Perk0 shows perk 1.
 */
#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "dev/sandbox.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "run/lore/perk_manager.h"
#include "run/lore/save_slot.h"
#include "screens/perks/ui_perk_panel.h"
#include "screens/reports/ui_report_panel.h"
#include "screens/reports/ui_report_show.h"
#include "screens/tasks/ui_task_info.h"
#include "screens/tasks/ui_task_panel.h"
#include "support/screen_reading.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Returns the screen as opened. The perk and report tests call Init on it themselves before
// reading anything.
template <class Screen>
Screen& Open() {
  return UIManager::GetInstance()->Open<Screen>("View", true);
}

// Collects IDs in the order of the panel, and more than one can be lit at once.
std::vector<int> LitPerks(const UIPerkPanel& panel) {
  std::vector<int> lit;
  for (const UIPerk* entry : panel.allUIPerks) {
    if (entry->IsCursorOn()) lit.push_back(entry->perk->ID);
  }
  return lit;
}

std::vector<int> Listed(const UITaskPanel& log) {
  std::vector<int> IDs;
  for (const UITask& line : log.uiTasks) IDs.push_back(line.task->ID);
  return IDs;
}

std::vector<std::string> ConditionsShown(const UITaskPanel& log) {
  std::vector<std::string> rows;
  for (const UITaskCondition& row : log.uiTaskInfo->uiTaskConditions) {
    // The parentheses matter: + binds tighter than ?:, so without them a finished row would
    // consist of its sign alone.
    rows.push_back((row.finishMark->IsActive() ? "+ " : "- ") + row.conditionText->GetText());
  }
  return rows;
}

// Perks 1 to 3 stand at the left, 4 and 5 at the right. The first two also light the third, which is defence.
TEST(Perks, TheHighlightedOneIsRaisedUntilItIsComplete) {
  Sandbox game;
  auto& panel = Open<UIPerkPanel>();
  panel.Init();
  game.Click("View/Up");
  game.Click("View/Left");
  EXPECT_THAT(LitPerks(panel), ElementsAre(1, 3));
  game.Click("View/Down");
  EXPECT_THAT(Reads(game, "Perk1"), EndsWith("0"));
  game.Click("View/Right");
  EXPECT_THAT(LitPerks(panel), ElementsAre(5));

  // One level completes perk 5, which then leaves the list, and the highlight falls back to the
  // first perk.
  game.Click("View/Raise");
  EXPECT_THAT(LitPerks(panel), ElementsAre(1, 3)) << "the last of the list has left it";
  game.Click("View/Raise");
  game.Click("View/Raise");
  EXPECT_THAT(Reads(game, "Perk0"), EndsWith("4"));
  // The total adds up the levels of all perks: one for perk 5 and two for perk 1.
  EXPECT_EQ(Reads(game, "TotalLevel"), "3");

  // Only nine of the twelve levels are left, so the twenty presses run past the end. Neither they
  // nor the direct call below may raise the total further.
  for (int presses = 0; presses < 20; ++presses) game.Click("View/Raise");
  game.Click("View/Down");
  panel.PerkLevelUp();
  EXPECT_EQ(Reads(game, "TotalLevel"), "12");
  EXPECT_THAT(LitPerks(panel), IsEmpty());
}

TEST(Perks, AStoredLevelBeyondTheLastShowsTheLast) {
  // The level has to be stored before the launch, so that the game starts with it. The key uses
  // the perk's ID, 1, and save slot 0.
  Sandbox game({.beforeLaunch = [] {
    SaveManager::GetInstance()->SetInt(SaveSlotKey(0, "Perk1_Level"), 40, kSaveKeySection);
  }});
  Open<UIPerkPanel>().Init();
  EXPECT_THAT(Reads(game, "Perk0"), EndsWith("7"));
}

TEST(Reports, TheListHidesWhatIsNotFoundTurnsPagesAndScrollsRoundItsEnds) {
  // Three added reports bring the count to nine. Only 2 and 92 are reported as found, so the first
  // line stays hidden and the last one can be read.
  const GameData data = ShippedDataWith({{"tables/ReportDB/zz_test.json", R"([
    {"ID": 90, "name": "ReportName1"}, {"ID": 91, "name": "ReportName1"}, {"ID": 92, "name": "ReportName2"}])"}});
  Sandbox game({.data = &data});
  EventManager::Report(2);
  EventManager::Report(92);
  auto& panel = Open<UIReportPanel>();
  panel.Init();
  EXPECT_EQ(Reads(game, "Progress"), "2/9");
  game.Tap(KeyCode::D);
  // Joining the three texts checks them together: the title is a question mark, and the sheet and
  // its page number are empty.
  EXPECT_EQ(Reads(game, "Report0") + Reads(game, "Sheet/Text") + Reads(game, "Sheet/Page"), "?");

  game.Tap(KeyCode::S);
  // Turning back on the first page does nothing, and the second of the two turns forward below
  // stops at page 2.
  game.Tap(KeyCode::A);
  EXPECT_EQ(Reads(game, "Sheet/Page"), "1/2");
  game.Tap(KeyCode::D);
  game.Tap(KeyCode::D);
  EXPECT_EQ(Reads(game, "Sheet/Text"), Lang::GetValue("Report2Page2"));

  const ScrollView& list = *game.Reach("View/List").Get<ScrollView>();
  // From index 1 the first press leads to 0 and the second wraps to 8, the last line. The scroll
  // value is 0 at the bottom and 1 at the top.
  game.Tap(KeyCode::W);
  game.Tap(KeyCode::W);
  EXPECT_EQ(panel.selectIndex, 8);
  EXPECT_EQ(list.Value(), 0);
  EXPECT_EQ(Reads(game, "Sheet/Page"), "") << "a report without pages";
  game.Tap(KeyCode::S);
  EXPECT_EQ(list.Value(), 1);
}

TEST(Reports, TheViewerTurnsAPageOnlyOnceItHasFadedInAndKeepsTheLast) {
  Sandbox game;
  auto& viewer = Open<UIReportShow>();
  viewer.Init(ReportDB::Load().front());
  game.Run(0.8f);
  // At 0.8 seconds both the key and the click come too early and are dropped. A further 0.2
  // seconds opens the viewer to input.
  game.Tap(KeyCode::Space);
  game.Click("View/Body");
  EXPECT_EQ(viewer.selectIndex, 0);
  game.Run(0.2f);
  ASSERT_TRUE(viewer.canClick);
  EXPECT_NEAR(game.FindNode("View/Picture")->alpha, 0.45f, 0.051f);

  // The report has two pages, so the second and third presses must leave the viewer on index 1.
  for (int presses = 0; presses < 3; ++presses) {
    game.Tap(KeyCode::Space);
    game.Run(0.5f);
  }
  EXPECT_EQ(viewer.selectIndex, 1);
  EXPECT_EQ(Reads(game, "View/Text"), Lang::GetValue("Report1Page2"));
  EXPECT_GE(game.FindNode("View/Text")->alpha, 1);
}

TEST(TaskLog, ListsTheTasksOfATabAndTheConditionsOfATask) {
  Sandbox game;
  auto& log = Open<UITaskPanel>();
  // A frame passes before the list is read, as this screen gets no Init call here.
  game.Step();
  EXPECT_THAT(Listed(log), ElementsAre(1));
  EXPECT_TRUE(game.FindNode("Task0/Mark"));

  game.Click("View/Tab1");
  EXPECT_THAT(Listed(log), ElementsAre(2, 3));
  // Task 1 is still the main one and stands on another tab, so no line here bears the mark.
  EXPECT_FALSE(game.FindNode("Tasks/Mark"));
  EXPECT_THAT(ConditionsShown(log), ElementsAre("+ See to “Be Born”", "- Coins held: at least 100"));
  // Choosing a line also makes its task the main one. The second line holds task 3.
  game.Click("View/Task1");
  EXPECT_EQ(TaskManager::GetInstance()->GetMainTask()->ID, 3);
  EXPECT_EQ(ConditionsShown(log).size(), 3u);

  game.Click("View/Tab3");
  // A tab without tasks must also clear the conditions left from the task shown before.
  EXPECT_THAT(Listed(log), IsEmpty());
  EXPECT_THAT(ConditionsShown(log), IsEmpty());
  game.Click("View/Tab4");
  EXPECT_EQ(log.uiTaskInfo->taskDesc->GetText(), Lang::GetValue("TaskDesc5"));
  game.Click("View/Tab1");
  // The mark is still on task 3 after visits to other tabs.
  EXPECT_TRUE(game.FindNode("Task1/Mark"));
}

}  // namespace
}  // namespace tavrin
