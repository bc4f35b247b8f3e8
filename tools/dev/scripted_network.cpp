/*
 * Plays the far side of a network connection from a script. Say, Close, Break and the server's
 * replies only queue a call, and Poll first settles a pending opening and then runs the queue, so
 * the listener is not called back from inside its own Send.
 */
#include "dev/scripted_network.h"

namespace tavrin {

class ScriptedNetwork::Socket : public WebSocket {
 public:
  explicit Socket(ScriptedNetwork& network) : network_(network) {}

  ~Socket() override {
    // With the listener gone the loop in Poll stops, even if a callback destroyed the socket
    // halfway through.
    network_.listener_ = nullptr;
    network_.due_.clear();
  }

  void Send(std::string message) override {
    network_.sent.push_back(message);
    if (!network_.server) return;
    if (std::string reply = network_.server(message); !reply.empty()) network_.Say(std::move(reply));
  }

 private:
  ScriptedNetwork& network_;
};

void ScriptedNetwork::Say(std::string message) {
  due_.emplace_back([message](WebSocketListener& listener) { listener.OnMessageReceived(message); });
}

void ScriptedNetwork::Close() {
  due_.emplace_back([](WebSocketListener& listener) { listener.OnClosed(1000, "bye"); });
}

void ScriptedNetwork::Break() {
  due_.emplace_back([](WebSocketListener& listener) { listener.OnError("the script broke the line"); });
}

std::unique_ptr<WebSocket> ScriptedNetwork::Open(const NetAddress& address, WebSocketListener& listener) {
  opened.push_back(address);
  listener_ = &listener;
  isOpening_ = true;
  return std::make_unique<Socket>(*this);
}

void ScriptedNetwork::Poll() {
  if (listener_ && isOpening_ && door != Door::Stalls) {
    isOpening_ = false;
    if (door == Door::Opens) listener_->OnOpen();
    // Break only queues the error, but the loop below delivers it in this same Poll.
    if (door == Door::Refuses) Break();
  }
  while (listener_ && !due_.empty()) {
    // Taken out of the queue before it runs, because the call may destroy the socket, which clears
    // the queue.
    const auto call = std::move(due_.front());
    due_.pop_front();
    call(*listener_);
  }
}

}  // namespace tavrin
