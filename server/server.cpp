/*
 * Accepts TCP connections and serves each as a WebSocket in a coroutine of its own, which reads a
 * message, has it answered, and writes the reply until the client is hung up on or an error ends
 * it. Handling a request never suspends, so with Run called from one thread, requests reach the
 * board one at a time and need no lock.
 */
#include "server/server.h"

#include <csignal>
#include <cstdio>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <sys/resource.h>

#include "engine/net/beast_stream.h"
#include "server/leaderboard.h"

namespace tavrin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using asio::ip::tcp;

// Without a pause, an accept that keeps failing would spin and take the thread from the open
// connections.
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};

// Connections end in errors all day long; anything else deserves a line.
void ReportOddEnd(std::exception_ptr fault) {
  try {
    if (fault) std::rethrow_exception(fault);
  } catch (const boost::system::system_error&) {
  } catch (const std::exception& error) {
    std::fprintf(stderr, "a connection failed: %s\n", error.what());
  }
}

}  // namespace

// Members are built in the order they are declared: `io` before what runs on it, and options_
// before the acceptor and the board, which read it because the parameter has been moved from.
class Server::Listener {
 public:
  explicit Listener(ServerOptions options)
      : options_(std::move(options)),
        acceptor_(io, tcp::endpoint(asio::ip::make_address(options_.address), options_.port)),
        board_(options_.file, std::chrono::floor<std::chrono::days>(options_.clock())) {
    // Only queued here; no connection is accepted until Run.
    asio::co_spawn(io, Accept(), ReportOddEnd);
  }

  std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }

  asio::io_context io{1};
  asio::signal_set signals{io};

 private:
  asio::awaitable<void> Accept() {
    asio::steady_timer pause(io);
    while (true) {
      beast::error_code error;
      // The error is redirected because an exception would end this loop, and with it all
      // accepting.
      tcp::socket socket = co_await acceptor_.async_accept(asio::redirect_error(use_awaitable, error));
      if (!error) {
        asio::co_spawn(io, Serve(std::move(socket)), ReportOddEnd);
        continue;
      }
      // Most likely out of descriptors, until someone leaves.
      pause.expires_after(kPauseAfterFailedAccept);
      co_await pause.async_wait(use_awaitable);
    }
  }

  // The deadlines are for whole messages, so neither pings nor a trickle of bytes put them off.
  asio::awaitable<void> Serve(tcp::socket socket) {
    socket.set_option(tcp::no_delay(true));
    WebSocketStream stream(std::move(socket));
    // A longer message fails the read, which ends the connection without an answer.
    stream.read_message_max(kMaxRequestSize);
    stream.next_layer().expires_after(options_.patience);
    co_await stream.async_accept(use_awaitable);

    beast::flat_buffer inbox;
    while (true) {
      stream.next_layer().expires_after(options_.patience);
      // async_read appends, so the last message would otherwise be read again in front of the new
      // one.
      inbox.clear();
      co_await stream.async_read(inbox, use_awaitable);
      if (!stream.got_text()) break;

      const Answer answer =
          HandleRequest(beast::buffers_to_string(inbox.data()), board_, options_.clock(), options_.policy);
      if (answer.hangUp) break;
      if (answer.reply.empty()) continue;
      stream.next_layer().expires_after(options_.patience);
      co_await stream.async_write(asio::buffer(answer.reply), use_awaitable);
    }
    // Still under the deadline set before the last read, so a silent client cannot hold up the
    // close.
    co_await stream.async_close(websocket::close_code::policy_error, use_awaitable);
  }

  const ServerOptions options_;
  tcp::acceptor acceptor_;
  Leaderboard board_;
};

Server::Server(ServerOptions options) : listener_(std::make_unique<Listener>(std::move(options))) {}

Server::~Server() = default;

std::uint16_t Server::Port() const { return listener_->Port(); }

void Server::Run() { listener_->io.run(); }

// Run returns without waiting for open connections, and the context stays stopped.
void Server::Stop() { listener_->io.stop(); }

void Server::StopOnSignals() {
  listener_->signals.add(SIGINT);
  listener_->signals.add(SIGTERM);
  // The handler runs inside Run and holds `this`, so the Server must stay alive until Run returns.
  listener_->signals.async_wait([this](beast::error_code, int) { Stop(); });
}

// Each connection takes a descriptor. The soft limit may go up to the hard one without privileges;
// if that fails, the server goes on with the limit it has.
void RaiseOpenFileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace tavrin
