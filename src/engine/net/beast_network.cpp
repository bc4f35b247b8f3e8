/*
 * Runs WebSocket connections, through an HTTP proxy if one is set, on an io_context that advances
 * only inside Poll. Open starts a Link, whose Run coroutine looks up the host, connects, tunnels
 * and shakes hands, then hands over to a chain of reads. The Link is owned by its own pending
 * operations, and BeastSocket only points to it weakly. A cleared listener_ marks a link that was
 * let go or has ended, so the steps look at it again after they have waited.
 */
#include "engine/net/beast_network.h"

#include <deque>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/detail/base64.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include "engine/net/beast_stream.h"

namespace tavrin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kOpenTimeout = 15s;
constexpr auto kCloseTimeout = 5s;
constexpr auto kLookupCheckInterval = 5ms;
// A peer that never stops talking must not keep the frame from ending.
constexpr int kMaxStepsPerPoll = 256;

std::string Authority(const NetAddress& address) {
  // The colons of an IPv6 host would run into the port, so it gets brackets: ::1 with port 80
  // becomes [::1]:80.
  const bool isIPv6 = address.host.find(':') != std::string::npos;
  return fmt::format("{}:{}", isIPv6 ? "[" + address.host + "]" : address.host, address.port);
}

std::string Base64(const std::string& text) {
  std::string encoded(beast::detail::base64::encoded_size(text.size()), '\0');
  // encode does not check the room it has, so the string is made large enough first and then cut
  // to the length written.
  encoded.resize(beast::detail::base64::encode(encoded.data(), text.data(), text.size()));
  return encoded;
}

// One connection, from the name lookup to the close. Its coroutines keep it alive, so it can take its
// leave properly after the game has let go of it.
class Link : public std::enable_shared_from_this<Link> {
 public:
  // The listener is borrowed. It has to live until it hears OnClosed or OnError, or until the
  // socket is destroyed.
  Link(asio::io_context& io, WebSocketListener& listener) : stream_(io), listener_(&listener) {}

  void Open(NetAddress server, std::optional<HttpProxy> proxy, NameLookup lookup) {
    Spawn(Run(std::move(server), std::move(proxy), std::move(lookup)));
  }

  void Send(std::string message) {
    outbox_.push_back(std::move(message));
    // Beast allows one message write at a time, so only a message that finds the queue empty
    // starts one; OnWritten starts the others.
    if (outbox_.size() == 1) WriteNext();
  }

  // Before the stream is open, closing the transport makes the step under way fail, and Run ends
  // with nobody to tell. An open stream with an empty outbox says goodbye at once; otherwise
  // OnWritten does so after the last message.
  void Abandon() {
    listener_ = nullptr;
    if (!stream_.is_open()) {
      Transport().close();
    } else if (outbox_.empty()) {
      SayGoodbye();
    }
  }

 private:
  beast::tcp_stream& Transport() { return stream_.next_layer(); }

  void Spawn(asio::awaitable<void> task) {
    asio::co_spawn(stream_.get_executor(), std::move(task),
                   [self = shared_from_this()](std::exception_ptr fault) {
                     // What Run does not catch, such as an exception from OnOpen, leaves through
                     // Poll to its caller.
                     if (fault) std::rethrow_exception(fault);
                   });
  }

  // The listener is called outside the try block: what it throws is not a fault of the connection.
  asio::awaitable<void> Run(NetAddress server, std::optional<HttpProxy> proxy, NameLookup lookup) {
    std::optional<std::string> failure;
    try {
      // With a proxy, the connection goes to the proxy and Tunnel names the real server. Handshake
      // is the same either way.
      co_await Connect(proxy ? proxy->address : server, std::move(lookup));
      if (proxy) co_await Tunnel(server, *proxy);
      co_await Handshake(server);
    } catch (const std::runtime_error& error) {
      failure = error.what();
    }
    if (failure) co_return Fail(*failure);
    if (!listener_) co_return;
    listener_->OnOpen();
    ReadNext();
  }

  asio::awaitable<void> Connect(NetAddress address, NameLookup lookup) {
    std::vector<tcp::endpoint> endpoints;
    for (const std::string& number : co_await Resolve(address.host, std::move(lookup))) {
      endpoints.emplace_back(asio::ip::make_address(number), address.port);
    }
    if (endpoints.empty() || !listener_) throw std::runtime_error("cannot find the host " + address.host);
    // One deadline covers connecting, the tunnel and the handshake together, until Handshake lifts
    // it. The lookup has its own, so opening can take about 30 seconds in all.
    Transport().expires_after(kOpenTimeout);
    co_await Transport().async_connect(endpoints, use_awaitable);
    // Sends small messages at once instead of holding them back to be joined with later ones.
    Transport().socket().set_option(tcp::no_delay(true));
  }

  // Asio's own resolver is joined when its context ends, so a slow name server would hold up quitting.
  // This thread shares nothing but its answer, and can be left behind.
  asio::awaitable<std::vector<std::string>> Resolve(std::string host, NameLookup lookup) {
    beast::error_code notNumeric;
    asio::ip::make_address(host, notNumeric);
    if (!notNumeric) co_return std::vector{host};

    // Unlike a future from std::async, this one does not wait in its destructor, so giving up
    // below really leaves the thread behind.
    std::packaged_task task(std::move(lookup));
    auto answer = task.get_future();
    std::thread(std::move(task), host).detach();

    const auto deadline = std::chrono::steady_clock::now() + kOpenTimeout;
    asio::steady_timer timer(stream_.get_executor());
    // Waiting on the future itself would block the thread that calls Poll, so the coroutine sleeps
    // on a timer between looks.
    while (answer.wait_for(0s) != std::future_status::ready) {
      if (!listener_ || std::chrono::steady_clock::now() > deadline) co_return std::vector<std::string>();
      timer.expires_after(kLookupCheckInterval);
      co_await timer.async_wait(use_awaitable);
    }
    co_return answer.get();
  }

  asio::awaitable<void> Tunnel(NetAddress server, HttpProxy proxy) {
    // Beast writes HTTP/1.1 as 11. The target of a CONNECT is a host and port, not a path.
    http::request<http::empty_body> request(http::verb::connect, Authority(server), 11);
    request.set(http::field::host, Authority(server));
    if (!proxy.user.empty()) {
      request.set(http::field::proxy_authorization, "Basic " + Base64(proxy.user + ":" + proxy.password));
    }
    co_await http::async_write(Transport(), request, use_awaitable);

    beast::flat_buffer buffer;
    http::response_parser<http::empty_body> response;
    // A successful reply to CONNECT has no body, whatever its headers say, so the parser must not
    // wait for one.
    response.skip(true);
    co_await http::async_read_header(Transport(), buffer, response, use_awaitable);
    if (http::to_status_class(response.get().result_int()) != http::status_class::successful) {
      throw std::runtime_error(fmt::format("the proxy answered with status {}", response.get().result_int()));
    }
  }

  asio::awaitable<void> Handshake(NetAddress server) {
    // A longer incoming message makes the read fail, which ends the link with OnError.
    stream_.read_message_max(WebSocket::kMaxMessageSize);
    websocket::response_type answer;
    try {
      co_await stream_.async_handshake(answer, Authority(server), "/", use_awaitable);
    } catch (const boost::system::system_error& error) {
      // Only a declined upgrade comes with an HTTP reply to quote; other errors keep their own
      // text.
      if (error.code() != websocket::error::upgrade_declined) throw;
      throw std::runtime_error(fmt::format("Status Code from Server: {} and Message: {}", answer.result_int(),
                                           std::string_view(answer.reason())));
    }
    // Left running, the opening deadline would cut off a healthy connection. The stream's own
    // timeouts take over.
    Transport().expires_never();
    // Beast applies handshake_timeout to the closing handshake as well, which is what it is for
    // here. A silent connection stays open.
    stream_.set_option(websocket::stream_base::timeout{.handshake_timeout = kCloseTimeout,
                                                       .idle_timeout = websocket::stream_base::none(),
                                                       .keep_alive_pings = false});
  }

  void ReadNext() {
    stream_.async_read(inbox_, beast::bind_front_handler(&Link::OnRead, shared_from_this()));
  }

  void OnRead(beast::error_code error, std::size_t) {
    if (error == websocket::error::closed) {
      const websocket::close_reason& why = stream_.reason();
      // The listener is cleared before the call, so this is the last one it gets, even if it
      // destroys the socket from inside.
      if (listener_) std::exchange(listener_, nullptr)->OnClosed(why.code, why.reason.c_str());
      return;
    }
    if (error) return Fail(error.message());

    const std::string message = beast::buffers_to_string(inbox_.data());
    // async_read appends, so without this the next message would begin with the current one.
    inbox_.clear();
    // Binary messages are dropped, as is text that arrives after the socket was let go.
    if (listener_ && stream_.got_text()) listener_->OnMessageReceived(message);
    ReadNext();
  }

  void WriteNext() {
    stream_.async_write(asio::buffer(outbox_.front()),
                        beast::bind_front_handler(&Link::OnWritten, shared_from_this()));
  }

  // A write that fails takes the pending read with it, and that one knows the reason better.
  void OnWritten(beast::error_code error, std::size_t) {
    if (error) return;
    // The write used the bytes of this string, so it could not go any earlier.
    outbox_.pop_front();
    if (!outbox_.empty()) {
      WriteNext();
    } else if (!listener_ && stream_.is_open()) {
      SayGoodbye();
    }
  }

  void SayGoodbye() {
    // No message may follow a close frame, so callers come here only with an empty outbox.
    stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
  }

  void Fail(const std::string& error) {
    // Closing cancels whatever is pending. The error then reaches the listener only if it has not
    // yet heard how the link ended.
    Transport().close();
    if (listener_) std::exchange(listener_, nullptr)->OnError(error);
  }

  WebSocketStream stream_;
  WebSocketListener* listener_;
  beast::flat_buffer inbox_;
  std::deque<std::string> outbox_;  // The first is being written.
};

class BeastSocket : public WebSocket {
 public:
  BeastSocket(std::shared_ptr<asio::io_context> io, std::weak_ptr<Link> link)
      : io_(std::move(io)), link_(std::move(link)) {}

  ~BeastSocket() override {
    if (const auto link = link_.lock()) link->Abandon();
  }

  void Send(std::string message) override {
    // A message for a link that has ended is dropped silently.
    if (const auto link = link_.lock()) link->Send(std::move(message));
  }

 private:
  std::shared_ptr<asio::io_context> io_;  // A socket may outlive its network.
  std::weak_ptr<Link> link_;
};

class BeastNetwork : public Network {
 public:
  explicit BeastNetwork(NameLookup lookup) : lookup_(std::move(lookup)) {}

  std::unique_ptr<WebSocket> Open(const NetAddress& server, WebSocketListener& listener) override {
    const auto link = std::make_shared<Link>(*io_, listener);
    // This gives the coroutine its share in the link, which has to happen before the local pointer
    // goes.
    link->Open(server, proxy, lookup_);
    return std::make_unique<BeastSocket>(io_, link);
  }

  void Poll() override {
    // An io_context that ran out of work counts as stopped, and poll_one would do nothing until a
    // restart.
    io_->restart();
    for (int step = 0; step < kMaxStepsPerPoll && io_->poll_one() > 0;) ++step;
  }

 private:
  std::shared_ptr<asio::io_context> io_ = std::make_shared<asio::io_context>(1);
  NameLookup lookup_;
};

}  // namespace

// Blocks until the system answers, on a context of its own, so it can run on the thread that
// Resolve starts. A failed lookup gives an empty list, which Connect reports as a host that cannot
// be found.
std::vector<std::string> LookUpHost(const std::string& host) {
  asio::io_context io;
  beast::error_code unknown;
  std::vector<std::string> addresses;
  for (const auto& entry : tcp::resolver(io).resolve(host, "", tcp::resolver::flags(), unknown)) {
    addresses.push_back(entry.endpoint().address().to_string());
  }
  return addresses;
}

std::shared_ptr<Network> OpenNetwork(NameLookup lookup) {
  return std::make_shared<BeastNetwork>(std::move(lookup));
}

}  // namespace tavrin
