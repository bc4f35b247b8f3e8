/*
 * Builds a task window and keeps its chosen tab, its list of lines and its details in step.
 * Choosing a tab runs OnTypeChoosing, then an Init that asks TaskManager for tasks, then
 * CreateUITaskList, which rebuilds the lines and hands one task to the details. Choosing a line
 * goes through OnChoosing, which also reports the new main task to TaskManager. Awake has to build
 * tabs, list and details before Start makes the first choice.
 */
#include "screens/tasks/ui_task_panel.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "screens/tasks/ui_task_info.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kWindowSize{1640, 840};
// AddTab centres the row by this count, so it has to match the number of AddTab calls in Awake, or
// the tabs sit off centre.
constexpr int kTabCount = 5;
constexpr Vec2 kTabSize{296, 84};
constexpr float kTabPitch = 306;
constexpr Vec2 kListSize{740, 590};
constexpr Vec2 kLineSize{690, 116};
constexpr float kLinePitch = 122;
constexpr Vec2 kDetailsSize{760, 590};

}  // namespace

void UITaskPanel::Awake() {
  Node& body = AddWindow(GetNode(), TextKey{"TaskTitle"}, kWindowSize, [this] { GetNode().Destroy(); }).body;
  tabs_ = &body.Add<UIToggle>();
  AddTab(body, TextKey{"TaskTabMain"}, TaskState::Accepted, TaskType::MainTask);
  AddTab(body, TextKey{"TaskTabBranch"}, TaskState::Accepted, TaskType::BranchTask);
  AddTab(body, TextKey{"TaskTabHunting"}, TaskState::Accepted, TaskType::Hunting);
  AddTab(body, TextKey{"TaskTabOffered"}, TaskState::Unaccepted, TaskType::MainTask);
  AddTab(body, TextKey{"TaskTabFinished"}, TaskState::Finish, TaskType::MainTask);

  Node& well = AddPanel(body, "Tasks", kListSize + Vec2{16, 0}, theme::kWell).Pin(kBottomLeft, {8, 10});
  taskList_ = &AddScrollList(well, "List", kListSize - Vec2{0, 24});
  uiTaskInfo = &UITaskInfo::AddTo(body, kDetailsSize);
  uiTaskInfo->GetNode().Pin(kBottomRight, {-4, 10});
}

void UITaskPanel::AddTab(Node& body, TextKey caption, TaskState state, TaskType type) {
  // Read before the push_back below, so the number that the click captures is the tab's place in
  // uiTaskTypes.
  const int tab = static_cast<int>(uiTaskTypes.size());
  UIButton& button = AddButton(
      body, fmt::format("Tab{}", tab), std::move(caption), [this, tab] { OnTypeChoosing(tab); },
      ButtonStyle::Plain, kTabSize);
  button.uiToggle = tabs_;
  // Tab 0 stands at (0 - 2) * 306 = -612, tab 2 at 0 and tab 4 at 612.
  button.GetNode().Pin(kTop, {(tab - (kTabCount - 1) / 2.f) * kTabPitch, -4});
  uiTaskTypes.push_back({state, type, &button});
}

void UITaskPanel::Start() {
  mainTask_ = TaskManager::GetInstance()->GetMainTask();
  if (!mainTask_) return;
  // The first match wins. The accepted, offered and finished tabs all carry MainTask, so the
  // accepted one has to be added before the others.
  const auto tab = std::ranges::find(uiTaskTypes, mainTask_->type, &UITaskType::taskType);
  OnTypeChoosing(static_cast<int>(tab - uiTaskTypes.begin()));
}

void UITaskPanel::OnTypeChoosing(int tab) {
  const UITaskType& chosen = uiTaskTypes.at(tab);
  // The optional starts empty and then equals no index, so the first choice goes through, tab 0
  // included. For a bad index at() throws above, before the stored choice changes.
  if (std::exchange(choosingTaskType_, tab) == tab) return;
  tabs_->OnClick(*chosen.button);
  if (chosen.taskState == TaskState::Accepted) {
    Init(chosen.taskState, chosen.taskType);
  } else {
    Init(chosen.taskState);
  }
}

void UITaskPanel::Init(TaskState taskState, TaskType taskType) {
  CreateUITaskList(TaskManager::GetInstance()->GetTask(taskState, taskType));
}

void UITaskPanel::Init(TaskState taskState) {
  CreateUITaskList(TaskManager::GetInstance()->GetTask(taskState));
}

void UITaskPanel::CreateUITaskList(const std::vector<const Task*>& tasks) {
  taskList_->Content().DestroyChildren();
  uiTasks.clear();
  for (const Task* task : tasks) AddLine(*task);
  taskList_->SetContentHeight(kLinePitch * tasks.size());
  taskList_->SetOffset(0);

  if (tasks.empty()) return uiTaskInfo->CleanAll();
  // The main task's line is chosen as if clicked. Its mark is fresh and still off, so OnChoosing
  // does not return early.
  if (const auto main = std::ranges::find(tasks, mainTask_); main != tasks.end()) {
    OnChoosing(static_cast<int>(main - tasks.begin()));
  } else {
    // The first task is only shown: no mark lights up and the main task stays, so browsing the
    // tabs does not change it. A click on that line still makes it main.
    uiTaskInfo->Init(*tasks.front());
  }
}

void UITaskPanel::AddLine(const Task& task) {
  const int line = static_cast<int>(uiTasks.size());
  Node& row = AddButton(
                  taskList_->Content(), fmt::format("Task{}", line), {}, [this, line] { OnChoosing(line); },
                  ButtonStyle::Row, kLineSize)
                  .GetNode();
  row.Pin(kTop, {0, -kLinePitch * line});
  Node& mark = AddPicture(row, "Mark", theme::kArrow, {40, 40}).GetNode().Pin(kLeft, {18, 0});
  mark.SetActive(false);

  const auto add = [&row](std::string name, const TextKey& key, const theme::TextStyle& style, float width,
                          Vec2 side, Vec2 offset) {
    Text& text = AddLabel(row, std::move(name), key, style, {width, 44});
    text.style.align = side;
    text.GetNode().Pin(side, offset);
  };
  add("Title", task.title, theme::kCaption, 580, kLeft, {70, 20});
  add("Location", task.location, theme::kNote, 380, kLeft, {70, -22});
  add("Level", task.suggestLevel, theme::kNote, 190, kRight, {-30, -22});
  uiTasks.push_back({&task, &mark});
}

void UITaskPanel::OnChoosing(int line) {
  const UITask& chosen = uiTasks.at(line);
  if (chosen.choosingMark->IsActive()) return;
  for (const UITask& other : uiTasks) other.choosingMark->SetActive(&other == &chosen);
  mainTask_ = chosen.task;
  TaskManager::GetInstance()->SetMainTask(mainTask_->ID);
  uiTaskInfo->Init(*mainTask_);
}

}  // namespace tavrin
