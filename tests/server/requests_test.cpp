/*
 * Sends JSON requests straight to HandleRequest, with no socket between, and checks the replies
 * and what the Leaderboard then holds. The fixture owns the clock, the policy and a board on a
 * file in the temporary folder; Ask passes these on, so a test changes the day or the rules by
 * assigning to now or policy. Restart opens the same file again, which shows what was stored and
 * not merely remembered.
 */
#include "server/requests.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "online/protocol.h"
#include "server/leaderboard.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using std::chrono::days;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::chrono::sys_days kDay = std::chrono::year(2031) / 3 / 14;

class Requests : public testing::Test {
 protected:
  Requests() {
    std::filesystem::create_directories(folder);
    Restart();
  }
  ~Requests() override { std::filesystem::remove_all(folder); }

  void Restart() {
    // The old board must be gone before the new one opens: a second Leaderboard on a file in use
    // throws DatabaseError.
    board.reset();
    board.emplace(File(), std::chrono::floor<days>(now));
  }
  std::string File() const { return folder / "board.db"; }

  // Fits requests that get an answer: a hang-up leaves the reply empty, and json::parse throws on
  // that.
  json Ask(const json& request) {
    return json::parse(HandleRequest(request.dump(), *board, now, policy).reply);
  }
  bool Accepts(const json& request) { return Ask(request).at("status") == "1"; }
  bool Register(const std::string& name) { return Accepts({{"type", "send_name"}, {"name", name}}); }
  bool Score(const std::string& name, const std::string& device, int score, const char* date = "20310314") {
    return Accepts(
        {{"type", "send_score"}, {"date", date}, {"name", name}, {"devid", device}, {"score", score}});
  }
  json Seed() { return Ask({{"type", "get_seed"}}).at("seed"); }

  std::vector<std::string> Page(int page, const char* date = "20310314") {
    std::vector<std::string> rows;
    const json reply = Ask({{"type", "get_ld"}, {"date", date}, {"page", page}});
    // With a string default, value() throws if the field holds a number, so this also insists that
    // scores arrive as text.
    for (const json& row : reply.at("ld"))
      rows.push_back(row.value("name", "") + " " + row.value("score", ""));
    return rows;
  }

  // "score rank count"
  std::string Mine(const std::string& device) {
    const json reply = Ask({{"type", "get_my_score"}, {"date", "20310314"}, {"devid", device}});
    return reply.value("score", "") + " " + reply.value("rank", "") + " " + reply.value("count", "");
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("tavrin-{}", getpid());
  std::chrono::sys_seconds now = kDay + 9h + 5min + 7s;
  RequestPolicy policy;
  std::optional<Leaderboard> board;
};

TEST_F(Requests, ADayKeepsItsSeedAndTheBoardItsFirstDay) {
  const json seed = Seed();
  // 23:59:59 on the first day, so the second added below reaches midnight and a new seed. The
  // board is then reopened with the 15th, yet start must remain the 14th.
  now = kDay + 24h - 1s;
  Restart();
  EXPECT_EQ(Seed(), seed);

  now += 1s;
  Restart();
  const json reply = Ask({{"type", "get_seed"}});
  EXPECT_NE(reply.at("seed"), seed);
  EXPECT_EQ(reply.at("time"), "2031-03-15 00:00:00");
  EXPECT_EQ(reply.at("start"), "2031-03-14 00:00:00");
}

TEST_F(Requests, SeedsAreTakenOnlyWhenAllowedAndNeverChangeUnderThePlayers) {
  const auto send = [&](const char* date) {
    return Accepts({{"type", "send_seed"}, {"date", date}, {"seed", "-5"}});
  };
  EXPECT_FALSE(send("2031-03-15"));

  policy.acceptSeeds = true;
  // Asking for today's seed hands it out, and a replacement is then refused. The 15th is still
  // open, but its date needs dashes: 20310315 fails where 2031-03-15 passes.
  const json today = Seed();
  EXPECT_FALSE(send("2031-03-14"));
  EXPECT_EQ(Seed(), today);
  EXPECT_FALSE(send("20310315"));
  EXPECT_TRUE(send("2031-03-15"));
  // No Restart here: the running board itself must turn to the new day.
  now += days(1);
  EXPECT_EQ(Seed(), "-5");
}

TEST_F(Requests, ANameIsUniqueAndBelongsToTheFirstDeviceThatScoresWithIt) {
  const std::string name = "'); DROP TABLE names;--";
  const json check{{"type", "servercheck_name"}, {"name", name}};
  EXPECT_FALSE(Accepts(check));
  EXPECT_FALSE(Score(name, "a", 10));

  EXPECT_TRUE(Register(name));
  EXPECT_FALSE(Register(name));
  EXPECT_TRUE(Accepts(check));
  EXPECT_TRUE(Score(name, "a", 10));
  Restart();
  // 99 would beat the stored 10, so the page below would show it if device b had been let in.
  EXPECT_FALSE(Score(name, "b", 99));
  EXPECT_THAT(Page(0), ElementsAre(name + " 10"));
}

TEST_F(Requests, NamesAreCountedInCharactersAndMustBeVisible) {
  std::string longest;
  // Each 灯 takes three bytes in UTF-8, so a limit counted in bytes would turn this name away.
  for (int i = 0; i < protocol::kMaxNameLength; ++i) longest += "灯";
  EXPECT_TRUE(Register(longest));
  // The explicit length 3 keeps the NUL inside the last name; without it the string would end
  // after the "a".
  for (const std::string& bad :
       {longest + "x", std::string(), std::string("  "), std::string("a\nb"), std::string("a\0b", 3)}) {
    EXPECT_FALSE(Register(bad)) << bad;
  }
}

TEST_F(Requests, NoNameIsRegisteredThatTheBoardWouldShowAsAnothers) {
  EXPECT_TRUE(Register("Marrow"));
  EXPECT_TRUE(Register("Mar row"));
  EXPECT_TRUE(Register("王　小明")) << "a wide blank inside is a name's own";
  // Invisible marks, direction overrides, control characters and blanks at either end can hide in
  // a name or change how it is displayed. A blank inside, as in "Mar row", can be seen and is
  // accepted.
  for (const char* lookalike :
       {"Marrow\u200E", "Mar\u202Erow", "Mar\u00ADrow", "Mar\u0085row", "Marrow ", " Marrow", "\u3000Marrow",
        "Marrow\u00A0", "Mar\u200Brow", "Marrow\uFE0F", "\uFEFFMarrow", "Marrow\U000E0041", "\u2800Marrow"}) {
    EXPECT_EQ(Ask({{"type", "send_name"}, {"name", lookalike}}).at("status"), "-1") << lookalike;
  }
}

TEST_F(Requests, ADeviceKeepsItsBestOfTheDayAndTiesGoToTheEarlierScore) {
  for (const char* name : {"Ann", "Bob", "Cat"}) Register(name);
  Score("Ann", "a", 10);
  Score("Bob", "b", 50);
  Score("Cat", "c", 50);
  // Ann reaches 50 after Bob and Cat, so she ranks third. Bob's second 50 does not cost him his
  // place, and Cat's 5 is accepted without lowering the 50.
  Score("Ann", "a", 50);
  EXPECT_TRUE(Score("Bob", "b", 50));
  EXPECT_TRUE(Score("Cat", "c", 5));
  now += days(1);
  Score("Cat", "c", 7, "20310315");

  // The second pass reads the reopened file, so the order among equal scores has to survive there
  // too.
  for (const bool restarted : {false, true}) {
    if (restarted) Restart();
    EXPECT_THAT(Page(0), ElementsAre("Bob 50", "Cat 50", "Ann 50"));
    EXPECT_THAT(Page(0, "20310315"), ElementsAre("Cat 7"));
    EXPECT_EQ(Mine("c"), "50 2 3");
    EXPECT_EQ(Mine("nobody"), "-1 -1 3");
  }
}

TEST_F(Requests, PagesHoldTen) {
  for (int i = 1; i <= 12; ++i) {
    const std::string name = fmt::format("p{}", i);
    Register(name);
    // The name doubles as device id, giving each score a row of its own. Scores 12 to 3 fill page
    // 0 and leave 2 and 1 for page 1.
    Score(name, name, i);
  }
  EXPECT_EQ(Page(0).size(), 10u);
  EXPECT_THAT(Page(1), ElementsAre("p2 2", "p1 1"));
  EXPECT_THAT(Page(2), IsEmpty());
  // Ten times this number does not fit in 32 bits; an offset that wrapped round could land on real
  // rows.
  EXPECT_THAT(Page(2147483647), IsEmpty());
}

TEST_F(Requests, BadValuesAreRefused) {
  Register("Ann");
  // Holds the fields of three request types together; each case overwrites one of them. 2147483648
  // is one more than a 32-bit int holds, and 20310245 has the right shape but names no day.
  const json good{{"date", "20310314"}, {"name", "Ann"}, {"devid", "a"}, {"score", "1"}, {"page", "0"}};
  const std::tuple<const char*, const char*, json> cases[] = {{"send_score", "score", "-1"},
                                                              {"send_score", "score", "2147483648"},
                                                              {"send_score", "score", 1.5},
                                                              {"send_score", "score", "1 "},
                                                              {"send_score", "score", nullptr},
                                                              {"send_score", "devid", ""},
                                                              {"send_score", "date", "20310315"},
                                                              {"send_score", "devid", std::string(129, 'x')},
                                                              {"send_score", "date", "20310313"},
                                                              {"get_ld", "date", "20310245"},
                                                              {"get_ld", "date", "2031-03-14"},
                                                              {"get_ld", "page", "-1"},
                                                              {"get_ld", "page", "x"},
                                                              {"get_my_score", "date", ""}};
  for (const auto& [type, key, value] : cases) {
    json request = good;
    request["type"] = type;
    request[key] = value;
    EXPECT_EQ(Ask(request), json({{"type", type}, {"status", "-1"}})) << request;
  }
  EXPECT_THAT(Page(0), IsEmpty());
}

// A message that cannot be read as a request gets a hang-up and no reply, unlike the -1 for a bad
// value. The last case is a valid request padded beyond kMaxRequestSize, so its length alone
// condemns it.
TEST_F(Requests, WhatIsNoRequestEndsTheConnection) {
  const std::string cases[] = {"",
                               "[]",
                               R"({"type":"get_seed")",
                               R"({"type":"dance"})",
                               R"({"type":"send_name","name":["Ann"]})",
                               "{\"type\":\"send_name\",\"name\":\"\xFF\"}",
                               R"({"type":"get_seed"})" + std::string(kMaxRequestSize, ' ')};
  for (const std::string& message : cases) {
    const Answer answer = HandleRequest(message, *board, now);
    EXPECT_TRUE(answer.hangUp && answer.reply.empty()) << message;
  }
  const Answer keepAlive = HandleRequest(R"({"type":"pong"})", *board, now);
  EXPECT_TRUE(!keepAlive.hangUp && keepAlive.reply.empty());
}

TEST_F(Requests, AScoreThatCannotBeStoredIsNeitherAcknowledgedNorRanked) {
  Register("Ann");
  Score("Ann", "a", 10);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // With a soft limit of 0, writing to a file fails, and SIGXFSZ would end the process if it were
  // not ignored. The hard limit stays as it was, so that the soft one can be raised again.
  const rlimit fullDisk{0, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const Answer answer = HandleRequest(
      R"({"type":"send_score","date":"20310314","name":"Ann","devid":"a","score":"20"})", *board, now);
  setrlimit(RLIMIT_FSIZE, &usual);
  // If stderr goes to a file, a message written under the limit may have failed and left the
  // stream's error flag set.
  std::clearerr(stderr);

  EXPECT_EQ(answer.reply, R"({"type":"send_score","status":"-1"})");
  EXPECT_THAT(Page(0), ElementsAre("Ann 10"));
  EXPECT_TRUE(Score("Ann", "a", 30));
  EXPECT_EQ(Mine("a"), "30 1 1");
}

TEST_F(Requests, ASecondServerCannotShareTheFile) { EXPECT_THROW(Leaderboard(File(), kDay), DatabaseError); }

}  // namespace
}  // namespace tavrin
