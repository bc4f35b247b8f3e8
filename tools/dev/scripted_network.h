#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/network.h"

namespace tavrin {

// A network with no machine behind it, for tests and the gallery. It carries one socket at a time, and
// the far side does what it is told, at the next frame. It must outlive its socket.
class ScriptedNetwork : public Network {
 public:
  enum class Door { Opens, Stalls, Refuses };

  // What becomes of a socket that is being opened.
  Door door = Door::Opens;
  // Answers each message, unless it is unset or gives an empty text.
  std::function<std::string(const std::string&)> server;

  std::vector<NetAddress> opened;
  std::vector<std::string> sent;

  void Say(std::string message);
  void Close();
  void Break();

  std::unique_ptr<WebSocket> Open(const NetAddress& address, WebSocketListener& listener) override;
  void Poll() override;

 private:
  class Socket;

  WebSocketListener* listener_ = nullptr;
  bool isOpening_ = false;
  std::deque<std::function<void(WebSocketListener&)>> due_;
};

}  // namespace tavrin
