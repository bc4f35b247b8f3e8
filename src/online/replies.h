#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrin {

struct SeedReply {
  int seed = 0;
  std::string time;
  std::string startDay;

  bool operator==(const SeedReply&) const = default;
};

struct MyScoreReply {
  int score = -1;  // Negative when the player has none.
  int rank = -1;
  int count = 0;

  bool operator==(const MyScoreReply&) const = default;
};

// The two lists are of one length.
struct LeaderboardReply {
  std::vector<std::string> names;
  std::vector<int> scores;

  bool operator==(const LeaderboardReply&) const = default;
};

// Whether the name that the player asked for is now his.
struct NewNameReply {
  std::string status;

  bool operator==(const NewNameReply&) const = default;
};

// Whether the server knows the stored name.
struct StoredNameReply {
  std::string status;

  bool operator==(const StoredNameReply&) const = default;
};

using Reply = std::variant<SeedReply, MyScoreReply, LeaderboardReply, NewNameReply, StoredNameReply>;

// Reads whatever a server sent. Nothing if it is malformed, or is not a reply that the game acts on.
// Each key that it lacked is added to `missing` once, in the order they were looked for.
std::optional<Reply> ParseReply(std::string_view text, std::vector<std::string>* missing = nullptr);

// A stranger's name, made fit for one line of plain text: valid UTF-8 of a sane length, without the
// characters that break lines, turn them round or show as nothing.
std::string PrintableName(std::string_view name);

}  // namespace tavrin
