/*
 * Turns one message into an Answer: it is decoded into fields, its type picks a handler, and the
 * handler's fields are added to a reply that repeats the type. Handlers read values through
 * Request and check them before they use the board, which holds all that lasts between requests.
 * Database errors are caught here and end in a refusal or a closed connection.
 */
#include "server/requests.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "online/protocol.h"
#include "server/leaderboard.h"

namespace tavrin {
namespace {

using protocol::Message;
using Day = Leaderboard::Day;

// In bytes, not characters: 128 still pass, 129 do not.
constexpr std::size_t kMaxDeviceSize = 128;

// One request and what it is answered from. Its readers give nothing for a value that is missing or bad.
struct Request {
  std::string Text(const char* key) const { return protocol::TextOf(fields, key).value_or(""); }

  std::optional<int> Natural(const char* key) const {
    const auto number = protocol::ParseInt(Text(key));
    // An empty optional compares as less than 0, so a value that did not parse stays empty, like a
    // negative one.
    return number >= 0 ? number : std::nullopt;
  }

  std::optional<std::string> Device() const {
    std::string device = Text("devid");
    if (device.empty() || device.size() > kMaxDeviceSize) return std::nullopt;
    return device;
  }

  std::optional<Day> Date(std::string_view pattern) const {
    const auto time = protocol::ParseDate(Text("date"), pattern);
    if (!time) return std::nullopt;
    // Rounds down, so 23:59:59 still belongs to its own day.
    return std::chrono::floor<std::chrono::days>(*time);
  }

  // A day that has had a challenge.
  std::optional<Day> ChallengeDay() const {
    const auto day = Date(protocol::kDayPattern);
    // Both ends count: with a first day of 100 and today at 105, days 100 and 105 pass, 99 and 106
    // do not. A missing day is less than any first day and fails the first test; the second alone
    // would let it through.
    return day >= board.FirstDay() && day <= Today() ? day : std::nullopt;
  }

  // Taken from the one time the request carries, so a request handled around midnight UTC sees a
  // single day throughout.
  Day Today() const { return std::chrono::floor<std::chrono::days>(now); }

  // References to what HandleRequest was given, so a Request must not outlive that call.
  const nlohmann::json& fields;
  Leaderboard& board;
  std::chrono::sys_seconds now;
  const RequestPolicy& policy;
};

Message Status(bool accepted) { return {{"status", accepted ? protocol::kAccepted : protocol::kRefused}}; }

Message GetSeed(const Request& request) {
  return {{"seed", std::to_string(request.board.Seed(request.Today()))},
          {"time", protocol::FormatDate(request.now, protocol::kTimePattern)},
          {"start", protocol::FormatDate(request.board.FirstDay(), protocol::kTimePattern)}};
}

// The policy is tested first, so without it the board is never touched. Unlike a score, a seed may
// be negative.
Message SendSeed(const Request& request) {
  const auto day = request.Date(protocol::kSeedDayPattern);
  const auto seed = protocol::ParseInt(request.Text("seed"));
  return Status(request.policy.acceptSeeds && day && seed &&
                request.board.SetSeed(*day, *seed, request.Today()));
}

Message SendName(const Request& request) {
  const std::string name = request.Text("name");
  // The form is checked first, so a faulty name is never stored.
  return Status(protocol::CheckName(name) == protocol::NameFault::None && request.board.Register(name));
}

// Accepted means that the name is registered, whereas SendName refuses such a name.
Message CheckName(const Request& request) { return Status(request.board.IsRegistered(request.Text("name"))); }

// Also accepted when the device already has a better score that day, since Submit fails only over
// the name.
Message SendScore(const Request& request) {
  const auto day = request.ChallengeDay();
  const auto device = request.Device();
  const auto score = request.Natural("score");
  return Status(day && device && score && request.board.Submit(*day, request.Text("name"), *device, *score));
}

Message GetMyScore(const Request& request) {
  const auto day = request.ChallengeDay();
  const auto device = request.Device();
  if (!day || !device) return Status(false);
  // A device without a score still learns the count: with 12 others on the board it gets score -1,
  // rank -1 and count 12.
  const auto standing = request.board.StandingOf(*day, *device).value_or(Leaderboard::Standing{-1, -1});
  return {{"score", std::to_string(standing.score)},
          {"rank", std::to_string(standing.rank)},
          {"count", std::to_string(request.board.Count(*day))}};
}

Message GetLeaderboard(const Request& request) {
  const auto day = request.ChallengeDay();
  const auto page = request.Natural("page");
  if (!day || !page) return Status(false);
  // Made an array from the start, so that a page past the end is sent as an empty list and not as
  // null.
  Message entries = Message::array();
  for (const auto& [name, score] : request.board.Page(*day, *page)) {
    entries.push_back({{"name", name}, {"score", std::to_string(score)}});
  }
  return {{"ld", std::move(entries)}};
}

using Handler = Message (*)(const Request&);
const std::map<std::string_view, Handler> kHandlers = {{protocol::kGetSeed, GetSeed},
                                                       {protocol::kSendSeed, SendSeed},
                                                       {protocol::kSendName, SendName},
                                                       {protocol::kServerCheckName, CheckName},
                                                       {protocol::kSendScore, SendScore},
                                                       {protocol::kGetMyScore, GetMyScore},
                                                       {protocol::kGetLeaderboard, GetLeaderboard}};

}  // namespace

Answer HandleRequest(std::string_view message, Leaderboard& board, std::chrono::sys_seconds now,
                     const RequestPolicy& policy) {
  const auto fields = protocol::Decode(message, kMaxRequestSize);
  // Fields hold plain values only; a nested object or array ends the connection.
  if (!fields || std::ranges::any_of(*fields, &nlohmann::json::is_structured)) return {.hangUp = true};

  const Request request{*fields, board, now, policy};
  const std::string type = request.Text("type");
  // No reply, but the connection stays open, and the server's wait for the next message starts
  // afresh.
  if (type == protocol::kKeepAlive) return {};
  const auto handler = kHandlers.find(type);
  if (handler == kHandlers.end()) return {.hangUp = true};

  Message reply{{"type", type}};
  try {
    reply.update(handler->second(request));
  } catch (const DatabaseError& error) {
    std::fprintf(stderr, "%s failed: %s\n", type.c_str(), error.what());
    // A refusal of a name would be taken for a verdict on it, and the game would forget a good one.
    if (type != protocol::kSendScore) return {.hangUp = true};
    // The handler threw before anything was merged, so the reply holds only its type until now.
    reply.update(Status(false));
  }
  return {protocol::Encode(reply)};
}

}  // namespace tavrin
