#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/application.h"
#include "engine/driver.h"

namespace tavrin {

// The game as it ships, loaded once for the whole process.
const GameData& ShippedData();
// The same with some content files replaced or added, such as "tables/ItemDB/zz_test.json".
GameData ShippedDataWith(const ContentFiles& changes);

struct SandboxOptions {
  // The shipped game unless given.
  const GameData* data = nullptr;
  std::uint32_t seed = 1;
  std::string language = "en";
  // Whether the tutorial's masks are still to be seen.
  bool tutorial = false;
  // Pass an earlier sandbox's to restart the game on its saves.
  std::shared_ptr<MemoryFolder> saves = std::make_shared<MemoryFolder>();
  std::shared_ptr<Window> window = std::make_shared<Window>();
  // Leads nowhere unless one is given.
  std::shared_ptr<Network> network = std::make_shared<Network>();
  // Runs before the menu opens: the place to store settings.
  std::function<void()> beforeLaunch;
};

// The real game on a manual clock, with saves of its own and luck that repeats, standing at the main
// menu. Tests, the gallery and the bot all play in one.
class Sandbox : public Application, public Driver {
 public:
  explicit Sandbox(SandboxOptions options = {});

  const SandboxOptions& Options() const { return options_; }

  // Like WaitUntil, but throws if `what` has not come about by the deadline.
  void Await(std::string_view what, const std::function<bool()>& condition, float deadline = 30);

 private:
  SandboxOptions options_;
};

}  // namespace tavrin
