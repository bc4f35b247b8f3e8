#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"
#include "run/lore/task_manager.h"

namespace tavrin {

class ScrollView;
class UIButton;
class UITaskInfo;
class UIToggle;

// A tab of the log. Only that of the accepted tasks also asks for a type.
struct UITaskType {
  TaskState taskState = TaskState::Accepted;
  TaskType taskType = TaskType::MainTask;
  Ref<UIButton> button;
};

// A line of the log.
struct UITask {
  const Task* task = nullptr;
  Ref<Node> choosingMark;
};

// The task log: tabs, the tasks of the chosen tab, and the details of one of them. Choosing a task makes
// it the main one. The log starts by itself, on the main task.
class UITaskPanel : public Component {
 public:
  std::vector<UITaskType> uiTaskTypes;
  std::vector<UITask> uiTasks;
  Ref<UITaskInfo> uiTaskInfo;

  // Each does nothing for the tab, or the line, that is chosen already.
  void OnTypeChoosing(int tab);
  void OnChoosing(int line);

  void Init(TaskState taskState, TaskType taskType);
  void Init(TaskState taskState);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AddTab(Node& body, TextKey caption, TaskState state, TaskType type);
  void CreateUITaskList(const std::vector<const Task*>& tasks);
  void AddLine(const Task& task);

  Ref<UIToggle> tabs_;
  Ref<ScrollView> taskList_;
  std::optional<int> choosingTaskType_;
  const Task* mainTask_ = nullptr;
};

}  // namespace tavrin
