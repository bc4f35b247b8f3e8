#pragma once

#include <coroutine>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavrin {

class RoutineTask;

// A procedure that can wait. It does nothing until a component starts it or another routine awaits it.
//
//   Routine Lamp::Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       Toggle();
//       co_await Seconds(0.5f);
//     }
//   }
//
// It outlives its caller's locals: take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Awaiting a routine runs it as part of the awaiting one: they stop together.
  bool await_ready() const { return !frame_; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const {}

 private:
  friend class RoutineTask;
  explicit Routine(Handle frame) : frame_(frame) {}

  Handle frame_;
};

// What a routine can wait for; made by the functions below.
struct [[nodiscard]] Wait : std::suspend_always {
  enum class For { GameTime, RealTime, FixedStep, EndOfFrame };

  void await_suspend(Routine::Handle waiting) const;

  For kind = For::RealTime;
  float seconds = 0;
};

// A wait for time always lasts into a later frame.
inline Wait Seconds(float seconds) { return {{}, Wait::For::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {{}, Wait::For::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait FixedStep() { return {{}, Wait::For::FixedStep}; }
inline Wait EndOfFrame() { return {{}, Wait::For::EndOfFrame}; }

// A started routine, with whatever routines it is awaiting.
class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
 public:
  RoutineTask(std::string name, Routine routine);

  const std::string& Name() const { return name_; }
  bool IsOver() const { return over_; }

  // Runs to the next wait.
  void Resume();
  // A task that is stopped from inside itself runs on to its next wait, and no further.
  void Stop();

 private:
  friend struct Wait;
  friend class Scheduler;

  std::string name_;
  Routine routine_;
  std::coroutine_handle<> innermost_;
  bool running_ = false;
  bool over_ = false;

  bool waitsInGameTime_ = false;
  double wakeTime_ = 0;
  long waitingSinceFrame_ = 0;
};

// Holds the waiting routines and resumes them, in the order in which they began to wait.
class Scheduler {
 public:
  void ResumeDue();
  void ResumeAfterFixedStep() { ResumeAll(forFixedStep_); }
  void ResumeAtEndOfFrame() { ResumeAll(forEndOfFrame_); }

 private:
  friend struct Wait;
  using Queue = std::vector<std::shared_ptr<RoutineTask>>;

  void ResumeAll(Queue& queue);

  Queue forTime_;
  Queue forFixedStep_;
  Queue forEndOfFrame_;
  Queue resuming_;
};

}  // namespace tavrin
