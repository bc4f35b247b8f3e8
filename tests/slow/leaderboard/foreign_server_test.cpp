// The game's client against peer.js.

#include <gmock/gmock.h>

#include "core/random/random_manager.h"
#include "slow/leaderboard/live_game.h"

namespace tavrin {
namespace {

using testing::EndsWith;
using testing::StartsWith;

TEST(ForeignServer, FragmentsPingsAndBinaryMessagesAreTakenInStride) {
  const auto network = OpenNetwork();
  HeardSocket client(*network, Peer());
  EXPECT_EQ(client.Ask("灯"), fmt::format("127.0.0.1:{} / 灯", Peer().port));
  EXPECT_EQ(client.Ask("fragments"), "in pieces");
  EXPECT_EQ(client.Ask("binary"), "text");
  EXPECT_EQ(client.Ask("ping"), "ponged");
}

TEST(ForeignServer, AFloodIsSpreadOverFrames) {
  const auto network = OpenNetwork();
  HeardSocket client(*network, Peer());
  client.Ask("flood");
  std::size_t heard = 0;
  // heard keeps the count from the previous check, so the difference is what came in between:
  // fewer than 500 messages at a time until 5000 are in.
  EXPECT_TRUE(client.Await([&] {
    EXPECT_LT(client.messages.size() - std::exchange(heard, client.messages.size()), 500u);
    return heard == 5000;
  }));
}

TEST(ForeignServer, EveryBreachEndsTheSocketAndDeliversNothing) {
  const auto network = OpenNetwork();
  for (const std::string trick : {"close", "vanish", "oversized", "not UTF-8", "bad frame"}) {
    // A breach ends the socket, so each trick needs a new one. Ask returns an empty string because
    // no message came; the orderly close brings a code and a reason, the others an error.
    HeardSocket client(*network, Peer());
    EXPECT_EQ(client.Ask(trick), "") << trick;
    EXPECT_THAT(client.AwaitEnd(), StartsWith(trick == "close" ? "closed 4001 bye" : "error")) << trick;
  }
}

TEST(ForeignServer, AProxyTunnelsForWhoeverHasItsPasswordAndARefusalSaysWhy) {
  const auto network = OpenNetwork();
  // The peer itself plays the proxy. It learns the wanted host from the tunnel request, so
  // far.test need not exist, and the echo shows which host was asked for.
  network->proxy = HttpProxy{Peer(), "ann", "open sesame"};
  EXPECT_EQ(HeardSocket(*network, {"far.test", 7272}).Ask("hello"), "far.test:7272 / hello");
  EXPECT_EQ(HeardSocket(*network, {"shut.test", 7272}).AwaitEnd(),
            "error Status Code from Server: 403 and Message: Forbidden");
  network->proxy->password = "open barley";
  EXPECT_EQ(HeardSocket(*network, {"far.test", 7272}).AwaitEnd(), "error the proxy answered with status 407");
}

TEST(ForeignServer, TheChallengeScreenFindsTheSenseAmongTheNoise) {
  LiveGame game(1);
  game.Click("MainMenu/Challenge");
  game.AwaitText("Row0/Name");
  // 4242 comes from the peer; the game itself was started with seed 1.
  EXPECT_EQ(RandomManager::GetInstance()->GetRootSeed(), 4242);
  EXPECT_THAT(game.TextAt("Countdown"), EndsWith("01:00:00"));
  EXPECT_EQ(game.TextAt("Board/MyScore"), "Your score: 5    Rank: 2");
  // A name is shown as it was sent: its tag must remain text and colour nothing.
  EXPECT_EQ(game.TextAt("Row0/Name"), "<color=red>20310314");
  EXPECT_EQ(game.TextAt("Row0/Points"), "9");
  EXPECT_THAT(game.TextAt("Row1/Name"), EndsWith("W..."));

  game.Click("DailyChallenge/Close");
  game.Reach("MainMenu/NewGame");
}

}  // namespace
}  // namespace tavrin
