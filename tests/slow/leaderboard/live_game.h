#pragma once

#include <cstdlib>
#include <stdexcept>

#include "dev/sandbox.h"
#include "engine/net/beast_network.h"
#include "engine/ui/text.h"
#include "online/online_settings.h"
#include "support/live_socket.h"

namespace tavrin {

// The process that leaderboard.sh has started.
inline NetAddress Peer() {
  const char* port = std::getenv("TAVRIN_TEST_PORT");
  if (!port) throw std::runtime_error("run these through tests/slow/leaderboard.sh");
  return {"127.0.0.1", static_cast<std::uint16_t>(std::stoi(port))};
}

// A game that is really connected to it.
struct LiveGame : Sandbox {
  explicit LiveGame(std::uint32_t seed,
                    std::shared_ptr<MemoryFolder> saves = std::make_shared<MemoryFolder>())
      : Sandbox({.seed = seed, .saves = std::move(saves), .network = OpenNetwork()}) {
    SetServerAddress(Peer());
  }

  // Replies take real time, however many frames that is.
  void AwaitPeer(const std::string& what, const std::function<bool()>& condition) {
    if (!RepeatUntil([this] { Step(); }, condition)) throw std::runtime_error("waited in vain for " + what);
  }

  // Empty while there is no such node.
  std::string TextAt(std::string_view path) {
    const Node* node = FindNode(path);
    return node ? node->Get<Text>()->PlainText() : "";
  }
  void AwaitText(const std::string& path) {
    AwaitPeer(path, [&] { return !TextAt(path).empty(); });
  }
};

}  // namespace tavrin
