// The real client against the real server, over loopback.

#include <future>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/net/beast_network.h"
#include "support/live_socket.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kGetSeed[] = R"({"type":"get_seed"})";

TEST(WebSocket, ConnectsByNameAndTriesEachAddress) {
  const RunningServer server;
  const auto network = OpenNetwork([](const std::string& host) {
    return host == "board.test" ? std::vector<std::string>{"127.0.0.2", "127.0.0.1"}
                                : std::vector<std::string>{};
  });
  EXPECT_THAT(HeardSocket(*network, {"board.test", server.Address().port}).Ask(kGetSeed),
              HasSubstr("\"start\""));
  EXPECT_EQ(HeardSocket(*network, {"other.test", 1}).AwaitEnd(), "error cannot find the host other.test");
  EXPECT_THAT(HeardSocket(*network, {"127.0.0.2", server.Address().port}).AwaitEnd(), StartsWith("error"));
  // Through the system's own lookup, with an address written out, since a bare system may know no names.
  EXPECT_THAT(LookUpHost("127.0.0.1"), testing::Contains("127.0.0.1"));
}

// The lookup blocks until the test releases it. If Poll or the network's destructor waited for it,
// the test would hang.
TEST(WebSocket, ALookupThatHangsHoldsUpNeitherFramesNorQuitting) {
  std::promise<void> release;
  // Shared ownership lets the lookup outlive both the network and this test's scope without
  // writing to a dead flag.
  const auto asked = std::make_shared<std::atomic<bool>>();
  auto network = OpenNetwork([asked, released = release.get_future().share()](const std::string&) {
    *asked = true;
    released.wait();
    return std::vector<std::string>();
  });
  {
    HeardSocket client(*network, {"slow.test", 1});
    EXPECT_TRUE(client.Await([&] { return asked->load(); }));
    network->Poll();
    EXPECT_FALSE(client.end);
  }
  // The order is the point of the test: the network goes while its lookup is still blocked, and
  // the release comes afterwards.
  network.reset();
  release.set_value();
}

TEST(WebSocket, ADroppedSocketIsSilentButStillDeliversWhatItSent) {
  const RunningServer server;
  const auto network = OpenNetwork();
  HeardSocket leaver(*network, server.Address());
  ASSERT_TRUE(leaver.AwaitOpen());
  for (const char* name : {"Ann", "Bob", "Cat"}) {
    leaver.socket->Send(fmt::format(R"({{"type":"send_name","name":"{}"}})", name));
  }
  // The socket is dropped straight after sending, with no frame in between to flush the three
  // names.
  leaver.socket.reset();

  HeardSocket witness(*network, server.Address());
  // Two connections have no order between them, so the question is repeated until the server knows
  // Cat, the last name sent.
  EXPECT_TRUE(RepeatUntil(
      [] {},
      [&] { return witness.Ask(R"({"type":"servercheck_name","name":"Cat"})").ends_with(R"("1"})"); }));
  EXPECT_TRUE(leaver.messages.empty() && !leaver.end);
}

TEST(WebSocket, TheServerDropsSilentClients) {
  const RunningServer server({.file = ":memory:", .patience = 300ms});
  const auto network = OpenNetwork();
  // This client completes the handshake and then says nothing for longer than the 300 ms of
  // patience.
  EXPECT_THAT(HeardSocket(*network, server.Address()).AwaitEnd(), StartsWith("error"));

  // One that never even shakes hands.
  const int mute = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{AF_INET, htons(server.Address().port), {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(connect(mute, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  char byte = 0;
  // recv gives 0 once the server has closed the connection. While it is open and quiet,
  // MSG_DONTWAIT makes it give -1 at once, so the loop goes on.
  EXPECT_TRUE(RepeatUntil([] {}, [&] { return recv(mute, &byte, 1, MSG_DONTWAIT) == 0; }));
  close(mute);
}

}  // namespace
}  // namespace tavrin
