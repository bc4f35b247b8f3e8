#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

class Leaderboard;

inline constexpr std::size_t kMaxRequestSize = 2048;

// What the operator has allowed.
struct RequestPolicy {
  bool acceptSeeds = false;
};

struct Answer {
  std::string reply;  // Empty when the request has none.
  bool hangUp = false;
};

// Answers one message of a client, whatever it holds. A request with a bad value is refused, and so is
// a score that cannot be stored. A message that is no request at all ends the connection.
Answer HandleRequest(std::string_view message, Leaderboard& board, std::chrono::sys_seconds now,
                     const RequestPolicy& policy = {});

}  // namespace tavrin
