/*
 * Turns calls into JSON messages for the leaderboard server, and its replies into events on the
 * bus. Each request runs as a routine that opens the shared socket if there is none, waits until
 * it is open and then sends. Replies are parsed by ParseReply and passed to the Announce overload
 * for their type. Replies about a new name are matched to requests by counting, so both counters
 * must follow what is sent, answered and withdrawn.
 */
#include "online/socket_manager.h"

#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "engine/log.h"
#include "online/online_settings.h"
#include "online/protocol.h"
#include "run/saves/archive_manager.h"

namespace tavrin {
namespace {

using protocol::Encode;

constexpr char kPlatform[] = "android";  // The protocol knows no other.
constexpr char kPingRoutine[] = "PingThread";
constexpr char kNameRoutine[] = "CheckName";
constexpr float kPingInterval = 40;

std::string StoredName() { return ArchiveManager::GetInstance()->GetGameName(); }

}  // namespace

void SocketManager::GetSeed() { StartRoutine(Request(Encode({{"type", protocol::kGetSeed}}))); }

void SocketManager::ServerCheckName() {
  StartRoutine(Request(Encode({{"type", protocol::kServerCheckName}, {"name", StoredName()}})));
}

void SocketManager::GetMyScore(const std::string& date) {
  StartRoutine(Request(Encode(
      {{"type", protocol::kGetMyScore}, {"date", date}, {"dev", kPlatform}, {"devid", GetDeviceID()}})));
}

void SocketManager::GetLeaderBoard(const std::string& date, int page) {
  StartRoutine(
      Request(Encode({{"type", protocol::kGetLeaderboard}, {"date", date}, {"page", std::to_string(page)}})));
}

void SocketManager::CheckName(const std::string& username) {
  // The routine has a name so that WithdrawName can stop it while it still waits for the socket.
  StartRoutine(kNameRoutine, RequestName(Encode({{"type", protocol::kSendName}, {"name", username}})));
}

void SocketManager::WithdrawName() {
  StopRoutine(kNameRoutine);
  // This is an assignment, not a sum, because the unanswered include those withdrawn earlier: with
  // two sent and one already withdrawn, a second call gives 2, not 3.
  namesWithdrawn_ = namesUnanswered_;
}

void SocketManager::SentScore(int score, const std::string& date) {
  LogDebug("SentScore");
  StartRoutine(Request(Encode({{"type", protocol::kSendScore},
                               {"date", date},
                               {"name", StoredName()},
                               {"dev", kPlatform},
                               {"devid", GetDeviceID()},
                               {"lang", Lang::GetInstance()->GetLanguage()},
                               {"score", std::to_string(score)}})));
}

void SocketManager::SentSeed(const std::string& date, int seed) {
  StartRoutine(
      Request(Encode({{"type", protocol::kSendSeed}, {"date", date}, {"seed", std::to_string(seed)}})));
}

// The message is taken by value because the routine may outlive the caller's string by many
// frames.
Routine SocketManager::Request(std::string message) {
  // Requests made while the socket is still opening find it here and wait for it instead of
  // opening their own. After a failure the pointer is null again, so the next request opens a new
  // one, and that also releases those still waiting below.
  if (!webSocket_) OpenWebSocket();
  while (!isOpen_) co_await EndOfFrame();
  webSocket_->Send(std::move(message));
}

Routine SocketManager::RequestName(std::string message) {
  co_await Request(std::move(message));
  // Counted after the sending, so a request stopped while waiting leaves no reply to expect.
  ++namesUnanswered_;
}

Routine SocketManager::PingThread() {
  while (true) {
    co_await Seconds(kPingInterval);
    // Between connections the pointer is null, so the flag is checked before each ping.
    if (isOpen_) webSocket_->Send(Encode({{"type", protocol::kKeepAlive}}));
  }
}

void SocketManager::OpenWebSocket() {
  webSocket_ = Service<Network>().Open(GetServerAddress(), *this);
  LogDebug("Opening Web Socket...\n");
}

void SocketManager::Disconnect() {
  // All state is cleared before the signal, so a listener that sends a new request at once starts
  // with a fresh socket. The counters go to zero because the old connection's replies will not
  // come.
  webSocket_.reset();
  isOpen_ = false;
  namesUnanswered_ = namesWithdrawn_ = 0;
  disconnected();
}

void SocketManager::OnOpen() {
  isOpen_ = true;
  StartRoutine(kPingRoutine, PingThread());
  LogDebug("-WebSocket Open!");
}

void SocketManager::OnMessageReceived(const std::string& message) {
  LogDebug("-Message received: {}", message);
  std::vector<std::string> missing;
  const auto reply = ParseReply(message, &missing);
  // Missing keys are logged even when the reply as a whole was rejected.
  for (const std::string& key : missing) LogDebug("No '{}' key found in response: {}", key, message);
  if (reply) std::visit([this](const auto& kind) { Announce(kind); }, *reply);
}

void SocketManager::OnClosed(std::uint16_t code, const std::string& message) {
  LogDebug("-WebSocket closed! Code: {} Message: {}", code, message);
  StopRoutine(kPingRoutine);
  Disconnect();
}

void SocketManager::OnError(const std::string& error) {
  LogWarning("-An error occured: {} ", error);
  Disconnect();
}

void SocketManager::Announce(const SeedReply& reply) {
  EventManager::SocketMessageSeed(reply.seed, reply.time, reply.startDay);
}

void SocketManager::Announce(const MyScoreReply& reply) {
  EventManager::SocketMessageMyScore(reply.score, reply.rank, reply.count);
}

void SocketManager::Announce(const LeaderboardReply& reply) {
  EventManager::SocketMessageLeaderboard(reply.names, reply.scores);
}

void SocketManager::Announce(const NewNameReply& reply) {
  // The check keeps a reply that nobody asked for from taking the count below zero.
  if (namesUnanswered_ > 0) --namesUnanswered_;
  // Withdrawn requests are the oldest, so their replies are expected first. With two sent and the
  // first withdrawn, the first reply is dropped and the second announced.
  if (namesWithdrawn_ > 0) {
    --namesWithdrawn_;
  } else {
    EventManager::SocketMessageCheckNameFinish(reply.status);
  }
}

void SocketManager::Announce(const StoredNameReply& reply) { EventManager::SocketMessageName(reply.status); }

}  // namespace tavrin
