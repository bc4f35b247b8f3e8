#pragma once

#include <memory>

#include "app/game_data.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "engine/save_folder.h"
#include "engine/system.h"
#include "engine/window.h"

namespace tavrin {

// Everything that lies outside the game. The defaults are unseen, unheard and leave no trace.
struct Surroundings {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<AudioDevice> audio = std::make_shared<AudioDevice>();
  std::shared_ptr<SaveFolder> saves = std::make_shared<MemoryFolder>();
  std::shared_ptr<Entropy> entropy = std::make_shared<Entropy>();
  std::shared_ptr<Calendar> calendar = std::make_shared<Calendar>();
  std::shared_ptr<Network> network = std::make_shared<Network>();
};

// The whole game on an engine of its own. Whoever owns it runs its frames.
class Application {
 public:
  Application(const GameData& data, const Surroundings& surroundings);

  // Applies the player's settings and opens the main menu.
  void Launch();

  Engine& GetEngine() { return engine_; }

 private:
  Engine engine_;
};

}  // namespace tavrin
