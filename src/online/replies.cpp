#include "online/replies.h"

#include <algorithm>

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

// Reads the values of one reply, and notes each key that it lacks once, in the order they are looked for.
class Reader {
 public:
  Reader(const json& reply, std::vector<std::string>* missing) : reply_(reply), missing_(missing) {}

  const json& Root() const { return reply_; }

  // Null for a key that is missing or null.
  const json* Find(const json& object, const char* key) {
    const auto value = object.find(key);
    if (value != object.end() && !value->is_null()) return &*value;
    if (missing_ && std::ranges::find(*missing_, key) == missing_->end()) missing_->push_back(key);
    return nullptr;
  }

  std::optional<std::string> Text(const json& object, const char* key) {
    return Find(object, key) ? TextOf(object, key) : std::nullopt;
  }
  std::optional<std::string> Text(const char* key) { return Text(reply_, key); }

 private:
  const json& reply_;
  std::vector<std::string>* missing_;
};

std::optional<Reply> ReadSeed(Reader& reader) {
  // Without one of them there is nothing to show, so the others need not be looked for.
  const auto seedText = reader.Text("seed");
  const auto time = seedText ? reader.Text("time") : std::nullopt;
  const auto start = time ? reader.Text("start") : std::nullopt;
  if (!start) return std::nullopt;
  const auto seed = ParseInt(*seedText);
  if (!seed) return std::nullopt;
  return SeedReply{*seed, *time, *start};
}

std::optional<Reply> ReadMyScore(Reader& reader) {
  const auto score = ParseInt(reader.Text("score").value_or("-1"));
  const auto rank = ParseInt(reader.Text("rank").value_or("-1"));
  const auto count = ParseInt(reader.Text("count").value_or("0"));
  if (!score || !rank || !count) return std::nullopt;
  return MyScoreReply{*score, *rank, *count};
}

std::optional<Reply> ReadLeaderboard(Reader& reader) {
  LeaderboardReply page;
  const json* entries = reader.Find(reader.Root(), "ld");
  if (!entries) return page;
  if (!entries->is_array()) return std::nullopt;

  for (const json& entry : *entries) {
    if (!entry.is_object()) return std::nullopt;
    const auto name = reader.Text(entry, "name");
    const auto scoreText = reader.Text(entry, "score");
    // Half an entry would give every later player his neighbour's score.
    if (!name || !scoreText) continue;
    const auto score = ParseInt(*scoreText);
    if (!score) return std::nullopt;
    page.names.push_back(*name);
    page.scores.push_back(*score);
  }
  return page;
}

std::string ReadStatus(Reader& reader) {
  return reader.Text("status").value_or(std::string(protocol::kRefused));
}

}  // namespace

std::optional<Reply> ParseReply(std::string_view text, std::vector<std::string>* missing) {
  const auto reply = protocol::Decode(text, WebSocket::kMaxMessageSize);
  if (!reply) return std::nullopt;

  Reader reader(*reply, missing);
  const auto type = reader.Text("type");
  if (type == protocol::kGetSeed) return ReadSeed(reader);
  if (type == protocol::kGetMyScore) return ReadMyScore(reader);
  if (type == protocol::kGetLeaderboard) return ReadLeaderboard(reader);
  if (type == protocol::kSendName) return NewNameReply{ReadStatus(reader)};
  if (type == protocol::kServerCheckName) return StoredNameReply{ReadStatus(reader)};
  // The game only takes note of what became of a score.
  if (type == protocol::kSendScore) reader.Text("status");
  return std::nullopt;
}

std::string PrintableName(std::string_view name) {
  std::u32string characters = DecodeUtf8(name);
  std::erase_if(characters, protocol::IsInvisible);
  return EncodeUtf8(characters.substr(0, kLongestShownName));
}

}  // namespace tavrin
