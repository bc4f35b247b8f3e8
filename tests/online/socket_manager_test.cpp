/*
 * Checks the client that turns the game's calls into JSON messages on one shared socket. The first
 * request opens the socket, requests made meanwhile wait in order, and a timer keeps an open
 * connection alive. The tests call the client directly and compare the exact text that the
 * scripted network records.
 */
#include "online/socket_manager.h"

#include <gmock/gmock.h>

#include "dev/sandbox.h"
#include "dev/scripted_network.h"
#include "online/online_settings.h"
#include "run/saves/archive_manager.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The sandbox has to be built before the client is fetched, because GetInstance() is dereferenced
// at once.
class Client : public testing::Test {
 protected:
  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  Sandbox game{{.language = "zh-CN", .network = network}};
  SocketManager& client = *SocketManager::GetInstance();
};

TEST_F(Client, RequestsShareOneSocketAndGoOutInOrderOnceItIsOpen) {
  // A second without requests shows that launching the game opens no connection by itself.
  game.Run(1);
  EXPECT_THAT(network->opened, IsEmpty());

  ArchiveManager::GetInstance()->SetGameName("A \"b\"");
  client.GetSeed();
  client.ServerCheckName();
  client.GetMyScore("20310314");
  client.GetLeaderBoard("20310313", 2);
  client.CheckName("灯");
  client.SentScore(120, "20310314");
  // The six requests wait here, since the socket opens during the next frame. The seed after that
  // frame finds it open and must still come last.
  EXPECT_THAT(network->sent, IsEmpty());
  game.Step();
  client.SentSeed("2031-03-15", -4);

  ASSERT_THAT(network->opened, SizeIs(1));
  EXPECT_EQ(network->opened[0].host, "127.0.0.1");
  EXPECT_EQ(network->opened[0].port, 7272);
  const std::string device = R"("dev":"android","devid":")" + GetDeviceID() + '"';
  // Quotes in a name are escaped, numbers go out as strings, and dates are passed on as the caller
  // wrote them.
  EXPECT_THAT(
      network->sent,
      ElementsAre(R"({"type":"get_seed"})", R"({"type":"servercheck_name","name":"A \"b\""})",
                  R"({"type":"get_my_score","date":"20310314",)" + device + "}",
                  R"({"type":"get_ld","date":"20310313","page":"2"})", R"({"type":"send_name","name":"灯"})",
                  R"({"type":"send_score","date":"20310314","name":"A \"b\"",)" + device +
                      R"(,"lang":"zh-CN","score":"120"})",
                  R"({"type":"send_seed","date":"2031-03-15","seed":"-4"})"));
}

TEST_F(Client, AScoreWaitsOutAFailedConnectionForTheNextRequest) {
  network->door = ScriptedNetwork::Door::Refuses;
  client.SentScore(120, "20310314");
  game.Run(1);
  network->door = ScriptedNetwork::Door::Opens;
  // An open door alone does not bring the score out, as the client does not retry by itself. The
  // next request opens a socket, and the score that waited goes ahead of it.
  game.Run(1);
  EXPECT_THAT(network->sent, IsEmpty());

  client.GetSeed();
  game.Step();
  EXPECT_THAT(network->sent, ElementsAre(testing::HasSubstr("send_score"), testing::HasSubstr("get_seed")));
}

TEST_F(Client, KeepsAliveEveryFortySecondsWhileOpen) {
  game.frameSeconds = 0.1f;
  client.GetSeed();
  game.Run(39);
  network->sent.clear();
  // 39 s and 43 s make 82 s, so messages are due at 40 s and 80 s.
  game.Run(43);
  EXPECT_THAT(network->sent, ElementsAre(R"({"type":"pong"})", R"({"type":"pong"})"));

  network->Close();
  game.Step();
  client.GetSeed();
  game.Step();
  network->sent.clear();
  // The new socket starts its own count. A timer left from the first would be due at about 120 s,
  // within these 39 s. The break then comes just before the new one is due, and nothing may follow
  // it.
  game.Run(39);
  network->Break();
  game.Run(50);
  EXPECT_THAT(network->sent, IsEmpty());
}

TEST(DeviceID, IsRandomAndLastsAsLongAsTheSaves) {
  const auto saves = std::make_shared<MemoryFolder>();
  const auto idOf = [](SandboxOptions options) {
    const Sandbox game(std::move(options));
    return GetDeviceID();
  };
  const std::string first = idOf({.seed = 1, .saves = saves});
  // Another random seed with the same saves gives the same ID, so it was read back and not drawn
  // again. With other saves the seed decides.
  EXPECT_EQ(idOf({.seed = 2, .saves = saves}), first);
  EXPECT_NE(idOf({.seed = 2}), first);
}

}  // namespace
}  // namespace tavrin
