#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/platform/platform.h"

namespace tavrin {

void RunMainLoop(Engine& engine) {
  using Clock = std::chrono::steady_clock;
  constexpr int kUsualRate = 60;

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
  while (!engine.IsQuitting()) {
    const Clock::time_point now = Clock::now();
    engine.Frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());

    // Counting from when the frame was due keeps the rate exact; a slow frame leaves no debt.
    const int rate = engine.targetFrameRate > 0 ? engine.targetFrameRate : kUsualRate;
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace tavrin
