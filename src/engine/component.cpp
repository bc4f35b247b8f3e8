/*
 * Keeps a component's live state in step with its own flag and its node, and owns its routines.
 * Wake runs Awake once; Refresh then enrols or withdraws the component and calls OnEnable or
 * OnDisable only when the state flips.
 */
#include "engine/component.h"

#include <algorithm>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/roster.h"

namespace tavrin {

void FailOnEmptyRef() {
  LogError("a handle to nothing was followed");
  std::abort();
}

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::StartRoutine(std::string name, Routine routine) {
  if (!node_->IsActiveInScene()) return;
  // Finished tasks linger until a later start or StopAllRoutines clears them, which is why
  // IsRoutineRunning also checks IsOver.
  std::erase_if(routines_, [](const auto& task) { return task->IsOver(); });
  const auto task = std::make_shared<RoutineTask>(std::move(name), std::move(routine));
  // Listed before it runs, so that its first stretch can find or stop itself by name.
  routines_.push_back(task);
  task->Resume();
}

void Component::RestartRoutine(std::string name, Routine routine) {
  StopRoutine(name);
  StartRoutine(std::move(name), std::move(routine));
}

// Both walk a copy: the locals of a stopped routine may start or stop others as they go.
void Component::StopRoutine(std::string_view name) {
  for (const auto& task : std::vector(routines_)) {
    if (task->Name() == name) task->Stop();
  }
}

void Component::StopAllRoutines() {
  for (const auto& task : std::exchange(routines_, {})) task->Stop();
}

bool Component::IsRoutineRunning(std::string_view name) const {
  return std::ranges::any_of(routines_,
                             [name](const auto& task) { return !task->IsOver() && task->Name() == name; });
}

void Component::Wake() {
  if (awake_ || !node_->IsActiveInScene()) return;
  awake_ = true;
  Awake();
}

void Component::Refresh() {
  const bool live = awake_ && enabled_ && node_->IsActiveInScene();
  if (live == live_) return;
  // Set before the callbacks, so a SetEnabled made inside one compares against the new state.
  live_ = live;
  if (live) {
    Service<Roster>().Enrol(*this);
    OnEnable();
  } else {
    Service<Roster>().Withdraw(*this);
    // Signals raised in OnDisable no longer reach this component's handlers.
    connections_.clear();
    OnDisable();
  }
}

}  // namespace tavrin
