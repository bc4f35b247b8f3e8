#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/network.h"
#include "server/server.h"

namespace tavrin {

// Repeats `step` until the condition holds. The deadline only keeps a broken test from hanging.
inline bool RepeatUntil(const std::function<void()>& step, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

// A socket that writes down what it hears.
struct HeardSocket : WebSocketListener {
  HeardSocket(Network& way, const NetAddress& server) : network(way), socket(way.Open(server, *this)) {}

  void OnOpen() override { opened = true; }
  void OnMessageReceived(const std::string& message) override { messages.push_back(message); }
  void OnClosed(std::uint16_t code, const std::string& message) override {
    end = "closed " + std::to_string(code) + " " + message;
  }
  void OnError(const std::string& error) override { end = "error " + error; }

  bool Await(const std::function<bool()>& condition) {
    return RepeatUntil([this] { network.Poll(); }, [&] { return condition() || end; }) && condition();
  }
  bool AwaitOpen() {
    return Await([this] { return opened; });
  }
  std::string AwaitEnd() {
    Await([] { return false; });
    return end.value_or("still open");
  }
  // The next message after this one is sent; empty if the socket ends first.
  std::string Ask(const std::string& message) {
    if (!AwaitOpen()) return {};
    messages.clear();
    socket->Send(message);
    return Await([this] { return !messages.empty(); }) ? messages.front() : "";
  }

  Network& network;
  std::unique_ptr<WebSocket> socket;
  bool opened = false;
  std::vector<std::string> messages;
  std::optional<std::string> end;
};

// A leaderboard on a thread and a port of its own.
class RunningServer {
 public:
  explicit RunningServer(ServerOptions options = {.file = ":memory:"})
      : server_(OnAnyPort(std::move(options))), address_{"127.0.0.1", server_.Port()} {}
  ~RunningServer() { server_.Stop(); }

  const NetAddress& Address() const { return address_; }

 private:
  static ServerOptions OnAnyPort(ServerOptions options) {
    options.port = 0;
    return options;
  }

  Server server_;
  NetAddress address_;
  std::jthread thread_{[this] { server_.Run(); }};
};

}  // namespace tavrin
