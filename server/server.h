#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "online/protocol.h"
#include "server/requests.h"

namespace tavrin {

struct ServerOptions {
  std::string address = "127.0.0.1";
  std::uint16_t port = protocol::kPort;  // 0 for any that is free.
  std::string file = "leaderboard.db";
  RequestPolicy policy;
  // How long a client may take over its handshake, its next message, or reading a reply. The game sends a
  // keep-alive every 40 seconds.
  std::chrono::milliseconds patience = std::chrono::seconds(100);
  std::function<std::chrono::sys_seconds()> clock = [] {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  };
};

// Serves a leaderboard over WebSockets, on one thread. Each client has one request in hand at a time, so
// its replies come in order and it cannot pile up work or memory.
class Server {
 public:
  // Opens the file and starts to listen. Throws if either cannot be done.
  explicit Server(ServerOptions options);
  ~Server();

  std::uint16_t Port() const;

  // Serves until Stop, which any thread may call.
  void Run();
  void Stop();
  // Makes SIGINT and SIGTERM stop it too.
  void StopOnSignals();

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
};

// Lets the process hold as many connections as the system allows. The usual limit is about a thousand.
void RaiseOpenFileLimit();

}  // namespace tavrin
