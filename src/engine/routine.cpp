/*
 * Runs coroutines as tasks that the scheduler wakes. A task remembers its innermost waiting frame:
 * a Wait stores it and queues the task, and Resume continues there. Awaiting another routine, or
 * finishing one, passes control straight between the frames within the same Resume.
 */
#include "engine/routine.h"

#include "engine/engine.h"

namespace tavrin {
namespace {

// Sums of frame times fall a hair short of the round figures that routines ask for.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const promise_type& promise = finished.promise();
  if (promise.caller && !promise.task->IsOver()) return promise.caller;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  promise_type& promise = frame_.promise();
  promise.task = caller.promise().task;
  promise.caller = caller;
  // A task stopped earlier in this run does not enter the awaited routine; control goes back to
  // Resume, which then destroys the frames.
  if (promise.task->IsOver()) return std::noop_coroutine();
  return frame_;
}

void Wait::await_suspend(Routine::Handle waiting) const {
  RoutineTask& task = *waiting.promise().task;
  if (task.over_) return;
  task.innermost_ = waiting;

  Scheduler& scheduler = Service<Scheduler>();
  if (kind == For::FixedStep) return scheduler.forFixedStep_.push_back(task.shared_from_this());
  if (kind == For::EndOfFrame) return scheduler.forEndOfFrame_.push_back(task.shared_from_this());

  task.waitsInGameTime_ = kind == For::GameTime;
  // At time 10, a wait of 0.5 seconds is due from 10.49999. A wait of 0 is due at once, and the
  // frame check in ResumeDue holds it until a later frame.
  task.wakeTime_ = (task.waitsInGameTime_ ? Time::Now() : Time::RealNow()) + seconds - kTimeTolerance;
  task.waitingSinceFrame_ = Time::Frame();
  scheduler.forTime_.push_back(task.shared_from_this());
}

RoutineTask::RoutineTask(std::string name, Routine routine)
    : name_(std::move(name)), routine_(std::move(routine)), innermost_(routine_.frame_), over_(!innermost_) {
  if (routine_.frame_) routine_.frame_.promise().task = this;
}

void RoutineTask::Resume() {
  if (over_) return;
  running_ = true;
  innermost_.resume();
  running_ = false;
  if (over_ || routine_.frame_.done()) Stop();
}

void RoutineTask::Stop() {
  over_ = true;
  // A running coroutine cannot be destroyed from within. Resume calls Stop again once control is
  // back, and the frame goes then.
  if (!running_) routine_ = {};
}

void Scheduler::ResumeDue() {
  const double gameTime = Time::Now();
  const double realTime = Time::RealNow();
  const long frame = Time::Frame();
  std::erase_if(forTime_, [&](const auto& task) {
    const bool due =
        task->waitingSinceFrame_ < frame && task->wakeTime_ <= (task->waitsInGameTime_ ? gameTime : realTime);
    if (due) resuming_.push_back(task);
    return due || task->over_;
  });
  // The due tasks have left forTime_ by now, because a resumed routine may wait again and append
  // to it.
  for (const auto& task : resuming_) task->Resume();
  resuming_.clear();
}

void Scheduler::ResumeAll(Queue& queue) {
  resuming_.swap(queue);
  for (const auto& task : resuming_) task->Resume();
  resuming_.clear();
}

}  // namespace tavrin
