#pragma once

#include "dev/sandbox.h"
#include "support/virtual_screen.h"

namespace tavrin {

// The shipped program on a virtual screen, with a home of its own in which it also records its sound.
class RealGame {
 public:
  explicit RealGame(const VirtualScreen& screen, const MemoryFolder& saves = {}) : screen_(screen) {
    for (const auto& [name, bytes] : saves.files) saves_.Write(name, bytes);
  }

  std::filesystem::path program = BuiltProgram("tavrin");

  // If it is running already, it is first killed without a chance to save anything.
  ChildProcess& Start(const ChildProcess::Environment& changes = {}) {
    ChildProcess::Environment environment = screen_.Environment();
    environment.insert(environment.end(), {"XDG_DATA_HOME=" + home_.Path().string(), "SDL_AUDIODRIVER=disk",
                                           "SDL_DISKAUDIOFILE=" + SoundFile().string()});
    environment.insert(environment.end(), changes.begin(), changes.end());
    return process_.emplace(std::vector<std::string>{program}, environment);
  }
  void Kill() { process_.reset(); }

  // Repeats an action until the condition holds in a game that is started on a copy of the real one's saves.
  [[nodiscard]] bool Persist(const std::function<void()>& action, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    while (std::chrono::steady_clock::now() < deadline && process_->IsRunning()) {
      action();
      std::this_thread::sleep_for(500ms);
      const Sandbox onlooker({.saves = CopyOfSaves()});
      if (condition()) return true;
    }
    fmt::print(stderr, "{}", process_->Output());
    return false;
  }

  // 16-bit samples of the last start.
  std::filesystem::path SoundFile() const { return home_.Path() / "sound.raw"; }

 private:
  std::shared_ptr<MemoryFolder> CopyOfSaves() {
    const auto copy = std::make_shared<MemoryFolder>();
    for (const std::string& name : saves_.List()) {
      if (const auto bytes = saves_.Read(name)) copy->files[name] = *bytes;
    }
    return copy;
  }

  const VirtualScreen& screen_;
  ScratchFolder home_;
  DiskFolder saves_{home_.Path() / "Tavrin"};
  std::optional<ChildProcess> process_;
};

// Where a control comes to rest in a game without a window, and so in the real one.
inline Vec2 Locate(Sandbox& rehearsal, std::string_view control) {
  rehearsal.Reach(control, 30);
  rehearsal.Run(1);
  return *rehearsal.PointOn(rehearsal.Reach(control));
}

}  // namespace tavrin
