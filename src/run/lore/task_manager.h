#pragma once

#include <string>
#include <vector>

#include "core/model/conditions.h"
#include "core/model/queries.h"
#include "core/text/text_key.h"
#include "engine/engine.h"

namespace tavrin {

TAVRIN_ENUM(TaskType, MainTask, BranchTask, Hunting)

// A line of the task log.
struct Task {
  int ID = -1;
  TextKey title;
  TextKey desc;
  TextKey location;
  TextKey suggestLevel;
  TaskType type = TaskType::BranchTask;
  TaskState state = TaskState::Lock;
  Conditions triggerConditions;
  Conditions finishConditions;
  Status consume;
  Status rewards;
  bool isMainTask = false;

  void SetTaskState(TaskState taskState) { state = taskState; }
};
TAVRIN_RECORD(Task, ID, title, desc, location, suggestLevel, type, state, triggerConditions, finishConditions,
              consume, rewards, isMainTask)

struct TaskDB {
  std::vector<Task> tasks;

  static const TaskDB& LoadDB();
  const Task* GetTaskByID(int ID) const;

  // Lookups for authoring tools.
  const Task* GetTaskByIndex(int index) const;
  int GetIndexByTaskID(int ID) const;
  std::vector<std::string> GetTaskNames() const;
};
TAVRIN_RECORD(TaskDB, tasks)

// Serves the tasks to the log and to conditions. Their states are the authored ones; only the mark of
// the main task moves, and it lasts as long as the application.
class TaskManager : public Manager<TaskManager>, public TaskQuery {
 public:
  // Null for an ID without a row.
  const Task* GetTask(int ID) const;
  std::vector<const Task*> GetTask(TaskState taskState) const;
  std::vector<const Task*> GetTask(TaskState taskState, TaskType taskType) const;
  std::optional<TaskState> GetTaskState(int taskID) const override;
  // The last task that is marked, or null.
  const Task* GetMainTask() const;
  // An ID without a row leaves the mark where it is.
  void SetMainTask(int ID);
};

}  // namespace tavrin
