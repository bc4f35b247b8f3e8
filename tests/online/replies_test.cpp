/*
 * Checks how the text of a server's reply becomes a typed value, or nothing when it cannot be
 * used. ParseReply reads numbers and strings alike and fills in defaults where it can. Through an
 * optional second argument it reports the keys it looked for in vain. That report is separate from
 * the result: a reply can lack keys and still give a value.
 */
#include "online/replies.h"

#include <gmock/gmock.h>

#include "engine/net/network.h"

namespace tavrin {
namespace {

// An absent status and a null one both read as "-1" and are noted as missing. Numbers pass for
// text and text for numbers, so a name sent as 12 becomes "12" and a score sent as "40" becomes
// 40.
TEST(Replies, ValuesAreReadAsTextAndMissingOnesHaveDefaults) {
  const std::tuple<const char*, Reply, std::vector<std::string>> cases[] = {
      {R"({"type":"get_seed","seed":-7,"time":"t","start":"s"})", SeedReply{-7, "t", "s"}, {}},
      {R"({"type":"get_my_score","score":"40","rank":3,"count":"25"})", MyScoreReply{40, 3, 25}, {}},
      {R"({"type":"get_my_score"})", MyScoreReply{-1, -1, 0}, {"score", "rank", "count"}},
      {R"({"type":"get_ld"})", LeaderboardReply{}, {"ld"}},
      {R"({"type":"get_ld","ld":[{"name":12,"score":9}]})", LeaderboardReply{{"12"}, {9}}, {}},
      {R"({"type":"send_name","status":1})", NewNameReply{"1"}, {}},
      {R"({"type":"send_name"})", NewNameReply{"-1"}, {"status"}},
      {R"({"type":"servercheck_name","status":null})", StoredNameReply{"-1"}, {"status"}}};
  for (const auto& [text, reply, missing] : cases) {
    std::vector<std::string> lacked;
    EXPECT_EQ(ParseReply(text, &lacked), reply) << text;
    EXPECT_EQ(lacked, missing) << text;
  }
}

// A seed reply has no defaults, so the search ends at its first gap: without seed and time, just
// "seed" is noted. In the board, Ann lacks a score, the empty entry lacks a name, and Bob's
// missing score is not noted again, which gives "score" before "name".
TEST(Replies, MissingKeysAreNotedOnceInTheOrderTheyAreLookedForAndASeedStopsAtTheFirst) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {R"({"seed":1,"time":"t","start":"s"})", {"type"}},
      {R"({"type":"get_seed","start":"s"})", {"seed"}},
      {R"({"type":"get_seed","seed":1})", {"time"}},
      {R"({"type":"get_seed","seed":1,"time":"t"})", {"start"}},
      {R"({"type":"send_score"})", {"status"}},
      {R"({"type":"get_ld","ld":[{"name":"Ann"},{},{"name":"Bob"}]})", {"score", "name"}}};
  for (const auto& [text, missing] : cases) {
    std::vector<std::string> lacked;
    ParseReply(text, &lacked);
    EXPECT_EQ(lacked, missing) << text;
  }
}

// Names and scores are kept in two parallel lists, so an incomplete entry must leave both. If the
// nameless 7 stayed, Dan would be paired with it instead of with his 6.
TEST(Replies, AnIncompleteEntryLeavesTheOthersTheirScores) {
  EXPECT_EQ(ParseReply(R"({"type":"get_ld","ld":[{"name":"Ann"},{"name":"Bob","score":"8"},{"score":"7"},
                                                {"name":"Dan","score":"6"}]})"),
            Reply(LeaderboardReply{{"Bob", "Dan"}, {8, 6}}));
}

TEST(Replies, WhatIsMalformedOversizedOrOfNoUseGivesNothing) {
  const std::string name = R"({"type":"send_name","status":)";
  // 2147483648 is one more than an int holds, and 1.9 is refused rather than rounded. The byte C3
  // begins a UTF-8 character that never ends. The brackets test deep nesting, and the last text is
  // valid JSON apart from its length.
  const std::string cases[] = {"",
                               "[1]",
                               "{}",
                               R"({"type":"send_score","status":"1"})",
                               R"({"type":"get_seed","seed":"1","time":"t"})",
                               R"({"type":"get_seed","seed":"2147483648","time":"t","start":"s"})",
                               R"({"type":"get_my_score","score":1.9})",
                               R"({"type":"get_ld","ld":"none"})",
                               R"({"type":"get_ld","ld":[3]})",
                               R"({"type":"get_ld","ld":[{"name":"Ann","score":"many"}]})",
                               name + "\"\xC3\"}",
                               name + std::string(30'000, '[') + std::string(30'000, ']') + "}",
                               name + std::string(WebSocket::kMaxMessageSize, ' ') + "1}"};
  for (const std::string& text : cases) EXPECT_EQ(ParseReply(text), std::nullopt) << text.substr(0, 80);
}

}  // namespace
}  // namespace tavrin
