/*
 * Runs the game as a child process with its saves and recorded sound in a temporary folder, and
 * steers it with xdotool. The constructor writes the saves, Start launches the program on them,
 * and the destructor kills it and deletes the folder. The child shares no state with the test, so
 * Persist judges progress by loading copies of its saves into a Sandbox.
 */
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "dev/sandbox.h"

namespace tavrin {

// The shipped program, filling the display, with a home of its own in which it also records its sound.
class RealGame {
 public:
  static constexpr Resolution kDisplay{1280, 720};

  explicit RealGame(const MemoryFolder& saves) {
    for (const auto& [name, bytes] : saves.files) saves_.Write(name, bytes);
  }
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;
  ~RealGame() {
    // Killed first, so that it no longer writes into the folder being deleted.
    Kill();
    std::filesystem::remove_all(home_);
  }

  void Start() {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("tavrin");
    // The parent returns here; what follows runs in the child. A failed fork leaves -1, which Kill
    // passes over.
    if ((process_ = fork()) != 0) return;
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", SoundFile().c_str(), 1);
    execl(program.c_str(), program.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }

  // Without a chance to save anything.
  void Kill() {
    // kill() with 0 or -1 would signal a whole group or more, hence the check; waitpid then reaps
    // the child.
    if (process_ > 0 && kill(process_, SIGKILL) == 0) waitpid(process_, nullptr, 0);
    process_ = 0;
  }

  static void Click(Vec2 point) { Xdotool(fmt::format("{} sleep 0.2 click 1", MoveTo(point))); }
  static void Drag(Vec2 from, Vec2 to) {
    Xdotool(fmt::format("{} sleep 0.3 mousedown 1 sleep 0.2 {} sleep 0.2 {} sleep 0.3 mouseup 1",
                        MoveTo(from), MoveTo(Lerp(from, to, 0.5f)), MoveTo(to)));
  }

  // Repeats an action until the condition holds in a game that is started on a copy of the real one's saves.
  [[nodiscard]] bool Persist(const std::function<void()>& action, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    // waitpid gives 0 while the child runs; once it has ended, waiting on is pointless.
    while (std::chrono::steady_clock::now() < deadline && waitpid(process_, nullptr, WNOHANG) == 0) {
      action();
      std::this_thread::sleep_for(500ms);
      const Sandbox onlooker({.saves = CopyOfSaves()});
      if (condition()) return true;
    }
    return false;
  }

  // 16-bit samples of the last start.
  std::filesystem::path SoundFile() const { return home_ / "sound.raw"; }

 private:
  static std::string MoveTo(Vec2 point) {
    // Layout y grows upwards and screen y downwards: a point at kLayoutSize.y lands on pixel row
    // 0. The factor taken from the width serves both axes, so layout and display need the same
    // proportions.
    const Vec2 pixel = Vec2{point.x, kLayoutSize.y - point.y} * (kDisplay.width / kLayoutSize.x);
    return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y);
  }

  static void Xdotool(const std::string& commands) {
    if (std::system(("xdotool " + commands).c_str()) != 0) throw std::runtime_error("xdotool failed");
  }

  std::shared_ptr<MemoryFolder> CopyOfSaves() {
    const auto copy = std::make_shared<MemoryFolder>();
    for (const std::string& name : saves_.List()) {
      // The game may be saving meanwhile, so a file listed but no longer readable is left out.
      if (const auto bytes = saves_.Read(name)) copy->files[name] = *bytes;
    }
    return copy;
  }

  std::filesystem::path home_ =
      std::filesystem::temp_directory_path() / fmt::format("tavrin-window-{}", getpid());
  DiskFolder saves_{home_ / "Tavrin"};
  pid_t process_ = 0;
};

}  // namespace tavrin
