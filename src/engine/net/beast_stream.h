#pragma once

#include <utility>

#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

// The stream of both the client and the leaderboard server. It is slow to compile: keep it out of headers.
namespace tavrin {

// Once a WebSocket has closed or failed, Beast waits for the peer to hang up, and no deadline applies to
// that wait. This stream hangs up by itself.
struct CurtTcpStream : boost::beast::tcp_stream {
  using boost::beast::tcp_stream::tcp_stream;

  // Beast finds it by this name.
  template <class Handler>
  friend void async_teardown(boost::beast::role_type, CurtTcpStream& stream, Handler&& done) {
    stream.close();
    boost::asio::post(stream.get_executor(), boost::beast::bind_front_handler(std::forward<Handler>(done),
                                                                              boost::beast::error_code()));
  }
};

using WebSocketStream = boost::beast::websocket::stream<CurtTcpStream, /*deflateSupported=*/false>;

}  // namespace tavrin
