// The input is one message from a server.

#include "engine/ui/rich_text.h"
#include "harness/conversation.h"
#include "harness/harness.h"
#include "online/replies.h"

namespace tavrin::fuzz {

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const auto& reply : SoundReplies()) {
    seeds.push_back(TextOf(reply));
    // Fails as soon as the messages and the parser drift apart, before any fuzzing begins.
    Require(ParseReply(seeds.back()).has_value(), "the seeds are replies");
  }
  return seeds;
}

void Try(std::string_view input) {
  const std::optional<Reply> reply = ParseReply(input);
  // Null for input that is no reply as well as for replies of another kind.
  if (const auto* page = reply ? std::get_if<LeaderboardReply>(&*reply) : nullptr) {
    Require(page->names.size() == page->scores.size(), "each name has a score");
  }
  const std::string name = PrintableName(input);
  // Decoding turns bad bytes into U+FFFD, so a name that holds some would come back changed.
  Require(EncodeUtf8(DecodeUtf8(name)) == name && name.find('\n') == name.npos,
          "a name is one line of UTF-8");
}

}  // namespace tavrin::fuzz
