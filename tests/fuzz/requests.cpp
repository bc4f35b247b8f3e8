// The input is what clients send to a new server: a list of messages, or else a single one.

#include "server/requests.h"

#include "harness/conversation.h"
#include "harness/harness.h"
#include "server/leaderboard.h"

namespace tavrin::fuzz {
namespace {

void Send(std::string_view message, Leaderboard& board) {
  const Answer answer = HandleRequest(message, board, kToday, {.acceptSeeds = true});
  // An empty reply means that there is nothing to send. Text that is not JSON comes back
  // discarded, for which contains is false, so the one test covers both halves of the promise.
  Require(answer.reply.empty() || Parse(answer.reply).contains("type"), "a reply is JSON, and has a type");
}

void CheckRanking(Leaderboard& board) {
  std::vector<int> scores;
  // Pages are read up to the first empty one; the count below shows whether that came too early.
  for (int page = 0; !board.Page(kToday, page).empty(); ++page) {
    for (const Leaderboard::Entry& entry : board.Page(kToday, page)) {
      Require(board.IsRegistered(entry.name), "only registered names are ranked");
      scores.push_back(entry.score);
    }
  }
  Require(std::ssize(scores) == board.Count(kToday), "the pages hold every entry");
  // Equal scores may stand side by side: 450, 450, 300 passes.
  Require(std::ranges::is_sorted(scores, std::greater()), "the best come first");
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {TextOf(SoundRequests())};
  for (const auto& request : SoundRequests()) seeds.push_back(TextOf(request));
  return seeds;
}

void Try(std::string_view input) {
  // Kept in memory and new for each input, so a finding depends on no earlier input.
  Leaderboard board(":memory:", kToday - std::chrono::days(3));
  if (const auto messages = Parse(input); messages.is_array()) {
    for (const auto& message : messages) Send(TextOf(message), board);
  } else {
    // Broken JSON comes here too, just as it was received.
    Send(input, board);
  }
  CheckRanking(board);
}

}  // namespace tavrin::fuzz
