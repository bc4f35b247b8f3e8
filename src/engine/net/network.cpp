/*
 * Fails each socket at the next poll after it is opened. The queue holds its listener weakly, so
 * dropping the socket cancels the call.
 */
#include "engine/net/network.h"

#include <utility>

namespace tavrin {
namespace {

struct DeadSocket : WebSocket {
  void Send(std::string) override {}

  std::shared_ptr<WebSocketListener*> listener;
};

}  // namespace

std::unique_ptr<WebSocket> Network::Open(const NetAddress&, WebSocketListener& listener) {
  auto socket = std::make_unique<DeadSocket>();
  socket->listener = std::make_shared<WebSocketListener*>(&listener);
  refused_.push_back(socket->listener);
  return socket;
}

void Network::Poll() {
  if (refused_.empty()) return;
  // Emptied first, so a socket opened from OnError waits for the next poll.
  for (const auto& waiting : std::exchange(refused_, {})) {
    if (const auto listener = waiting.lock()) (*listener)->OnError("there is no network");
  }
}

}  // namespace tavrin
