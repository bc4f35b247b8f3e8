#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/net/network.h"
#include "online/replies.h"
#include "run/score_uploader.h"

namespace tavrin {

// The leaderboard's client. It opens one connection for its scene when there is something to ask, and
// turns each reply into an event on the bus. A request never gives up: if the connection fails, it waits
// for a later request to open another. Days are written "yyyyMMdd".
class SocketManager : public Manager<SocketManager>, public ScoreUploader, private WebSocketListener {
 public:
  // The connection could not be made, or has ended. What was already sent will get no reply.
  Signal<> disconnected;

  bool IsOpen() const { return isOpen_; }

  void GetSeed();
  // Asks whether the server knows the stored name.
  void ServerCheckName();
  void GetMyScore(const std::string& date);
  void GetLeaderBoard(const std::string& date, int page);
  // Asks to have this name.
  void CheckName(const std::string& username);
  // A reply does not say which name it is about, so whoever stops waiting for one must say so. A request
  // that has not left stays here, and the reply to one that has is not announced.
  void WithdrawName();
  void SentScore(int score, const std::string& date) override;
  // The day is written "yyyy-MM-dd".
  void SentSeed(const std::string& date, int seed);

 protected:
  void OnDestroy() override { webSocket_.reset(); }

 private:
  // Opens the socket if there is none, and sends the message as soon as it is open.
  Routine Request(std::string message);
  Routine RequestName(std::string message);
  Routine PingThread();
  void OpenWebSocket();
  void Disconnect();

  void OnOpen() override;
  void OnMessageReceived(const std::string& message) override;
  void OnClosed(std::uint16_t code, const std::string& message) override;
  void OnError(const std::string& error) override;

  void Announce(const SeedReply& reply);
  void Announce(const MyScoreReply& reply);
  void Announce(const LeaderboardReply& reply);
  void Announce(const NewNameReply& reply);
  void Announce(const StoredNameReply& reply);

  std::unique_ptr<WebSocket> webSocket_;
  bool isOpen_ = false;
  int namesUnanswered_ = 0;
  int namesWithdrawn_ = 0;  // The oldest of the unanswered.
};

}  // namespace tavrin
