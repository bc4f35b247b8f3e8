/*
 * Answers queries about tasks by ID, state, type and main mark from one live copy of the table.
 * Tasks() hands out that copy, so what SetMainTask writes is what GetMainTask reads next, while
 * TaskDB's own lookups keep seeing the rows as authored.
 */
#include "run/lore/task_manager.h"

#include "core/content/content.h"
#include "core/lists.h"
#include "core/model/rows.h"
#include "engine/log.h"

namespace tavrin {
namespace {

// The application's copy of the rows, which the mark of the main task is written into.
struct LiveTasks {
  std::vector<Task> rows = TaskDB::LoadDB().tasks;
};

std::vector<Task>& Tasks() { return Service<LiveTasks>().rows; }

}  // namespace

const TaskDB& TaskDB::LoadDB() { return LoadTable<TaskDB>(); }
const Task* TaskDB::GetTaskByID(int ID) const { return FindRow(tasks, ID); }
const Task* TaskDB::GetTaskByIndex(int index) const { return RowAt(tasks, index); }
int TaskDB::GetIndexByTaskID(int ID) const { return IndexOfRow(tasks, ID); }
std::vector<std::string> TaskDB::GetTaskNames() const { return NamesOf(tasks, &Task::title); }

const Task* TaskManager::GetTask(int ID) const { return FindRow(Tasks(), ID); }

std::vector<const Task*> TaskManager::GetTask(TaskState taskState) const {
  // The pointers lead into the live rows and hold only while that vector is not resized.
  std::vector<const Task*> found;
  for (const Task& task : Tasks()) {
    if (task.state == taskState) found.push_back(&task);
  }
  return found;
}

std::vector<const Task*> TaskManager::GetTask(TaskState taskState, TaskType taskType) const {
  return Filtered(GetTask(taskState), [taskType](const Task* task) { return task->type == taskType; });
}

std::optional<TaskState> TaskManager::GetTaskState(int taskID) const {
  const Task* task = GetTask(taskID);
  return task ? std::optional(task->state) : std::nullopt;
}

const Task* TaskManager::GetMainTask() const {
  const Task* mainTask = nullptr;
  for (const Task& task : Tasks()) {
    if (task.isMainTask) mainTask = &task;
  }
  return mainTask;
}

void TaskManager::SetMainTask(int ID) {
  // Checked first, because the loop below would otherwise clear every mark for an unknown ID.
  if (!GetTask(ID)) return LogWarning("There is no task {}", ID);
  // Sets and clears in one pass: with tasks 3, 5 and 7, an ID of 5 marks 5 and unmarks 3 and 7.
  for (Task& task : Tasks()) task.isMainTask = task.ID == ID;
}

}  // namespace tavrin
