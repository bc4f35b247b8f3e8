#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

struct NetAddress {
  std::string host;
  std::uint16_t port = 0;
};

// An HTTP proxy that tunnels connections. Without a user it is given no credentials.
struct HttpProxy {
  NetAddress address;
  std::string user;
  std::string password;
};

// Hears a socket, always from inside Network::Poll. A close or an error is the last thing it hears.
class WebSocketListener {
 public:
  virtual ~WebSocketListener() = default;

  virtual void OnOpen() = 0;
  virtual void OnMessageReceived(const std::string& message) = 0;
  virtual void OnClosed(std::uint16_t code, const std::string& message) = 0;
  virtual void OnError(const std::string& error) = 0;
};

// An unencrypted WebSocket, opening or open. Dropping it, which its listener may do from any callback,
// silences it at once and closes it after whatever was sent.
class WebSocket {
 public:
  // A longer message from the peer is an error.
  static constexpr std::size_t kMaxMessageSize = 64 * 1024;

  virtual ~WebSocket() = default;

  // Sends one text message. Call it only between the open and the close.
  virtual void Send(std::string message) = 0;
};

// The way to other machines. A service. This one leads nowhere, and every socket fails at the next poll;
// the game hands in the one from OpenNetwork.
class Network {
 public:
  virtual ~Network() = default;

  std::optional<HttpProxy> proxy;

  // Starts to open a socket. Nothing here ever waits for the other side.
  virtual std::unique_ptr<WebSocket> Open(const NetAddress& server, WebSocketListener& listener);
  // Makes the callbacks that are due. The engine calls it at the start of every frame.
  virtual void Poll();

 private:
  std::vector<std::weak_ptr<WebSocketListener*>> refused_;
};

}  // namespace tavrin
