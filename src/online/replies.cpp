#include "online/replies.h"

#include "engine/net/network.h"
#include "engine/ui/rich_text.h"
#include "online/protocol.h"

namespace tavrin {
namespace {

using nlohmann::json;
using protocol::ParseInt;
using protocol::TextOf;

// More than any row can show.
constexpr std::size_t kLongestShownName = 128;

std::optional<Reply> ReadSeed(const json& reply) {
  const auto seed = ParseInt(TextOf(reply, "seed").value_or(""));
  const auto time = TextOf(reply, "time");
  const auto start = TextOf(reply, "start");
  if (!seed || !time || !start) return std::nullopt;
  return SeedReply{*seed, *time, *start};
}

std::optional<Reply> ReadMyScore(const json& reply) {
  const auto score = ParseInt(TextOf(reply, "score").value_or("-1"));
  const auto rank = ParseInt(TextOf(reply, "rank").value_or("-1"));
  const auto count = ParseInt(TextOf(reply, "count").value_or("0"));
  if (!score || !rank || !count) return std::nullopt;
  return MyScoreReply{*score, *rank, *count};
}

std::optional<Reply> ReadLeaderboard(const json& reply) {
  LeaderboardReply page;
  const auto entries = reply.find("ld");
  if (entries == reply.end() || entries->is_null()) return page;
  if (!entries->is_array()) return std::nullopt;

  for (const json& entry : *entries) {
    if (!entry.is_object()) return std::nullopt;
    const auto name = TextOf(entry, "name");
    const auto scoreText = TextOf(entry, "score");
    // Half an entry would give every later player his neighbour's score.
    if (!name || !scoreText) continue;
    const auto score = ParseInt(*scoreText);
    if (!score) return std::nullopt;
    page.names.push_back(*name);
    page.scores.push_back(*score);
  }
  return page;
}

std::string ReadStatus(const json& reply) {
  return TextOf(reply, "status").value_or(std::string(protocol::kRefused));
}

bool IsControl(char32_t character) {
  const auto within = [character](char32_t first, char32_t last) {
    return first <= character && character <= last;
  };
  // After the two classic ranges come the marks of direction and the separators of lines.
  return within(0, 0x1F) || within(0x7F, 0x9F) || within(0x200E, 0x200F) || within(0x2028, 0x202E) ||
         within(0x2066, 0x2069);
}

}  // namespace

std::optional<Reply> ParseReply(std::string_view text) {
  const auto reply = protocol::Decode(text, WebSocket::kMaxMessageSize);
  if (!reply) return std::nullopt;

  const auto type = TextOf(*reply, "type");
  if (type == protocol::kGetSeed) return ReadSeed(*reply);
  if (type == protocol::kGetMyScore) return ReadMyScore(*reply);
  if (type == protocol::kGetLeaderboard) return ReadLeaderboard(*reply);
  if (type == protocol::kSendName) return NewNameReply{ReadStatus(*reply)};
  if (type == protocol::kServerCheckName) return StoredNameReply{ReadStatus(*reply)};
  return std::nullopt;
}

std::string PrintableName(std::string_view name) {
  std::u32string characters = DecodeUtf8(name);
  std::erase_if(characters, IsControl);
  return EncodeUtf8(characters.substr(0, kLongestShownName));
}

}  // namespace tavrin
