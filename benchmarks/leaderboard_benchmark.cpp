// With a thousand connections and 100,000 entries in the day, a page or an own rank should come back
// within 10 ms at the 99th percentile. The argument is how many clients are asking at any moment.

#include <algorithm>
#include <deque>
#include <random>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/net/beast_network.h"
#include "server/leaderboard.h"
#include "support/live_socket.h"

namespace tavrin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConnections = 1000;
constexpr int kEntries = 100'000;
// The requests below spell this day out as 20310314, so the two must change together.
constexpr std::chrono::sys_days kDay = std::chrono::year(2031) / 3 / 14;

// A file with a crowded day, written in one transaction.
struct CrowdedFile {
  CrowdedFile() {
    // Comes before the fill, because the INSERT needs the scores table to exist.
    Leaderboard(path, kDay).Count(kDay);
    // Counts i from 0 to 99,999. Since 7919 and 5000 share no factor, each score from 0 to 4999
    // occurs 20 times, so the ranking is full of ties; i = 2 gets 15838 % 5000 = 838.
    const std::string fill = fmt::format(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < {}) "
        "INSERT INTO scores (day, device, name, score) SELECT {}, 'device' || i, 'name' || i, i * 7919 % "
        "5000 FROM n",
        kEntries, kDay.time_since_epoch().count());
    const Database filled(path, fill.c_str());
  }
  ~CrowdedFile() { std::filesystem::remove(path); }

  // The process id keeps two runs at the same time off each other's file.
  const std::string path =
      std::filesystem::temp_directory_path() / fmt::format("tavrin-bench-{}.db", getpid());
};

// Has room for one start time, so a client may have only one request under way. The idle queue
// sees to that.
struct TimedClient : HeardSocket {
  using HeardSocket::HeardSocket;

  void OnMessageReceived(const std::string& message) override { answered(message, Clock::now() - askedAt); }

  Clock::time_point askedAt;
  std::function<void(const std::string&, Clock::duration)> answered;
};

std::string PageRequest(int entry) {
  return fmt::format(R"({{"type":"get_ld","date":"20310314","page":"{}"}})", entry / protocol::kPageSize);
}

// The id matches the device column of the fill for entries 0 to 99,999.
std::string RankRequest(int entry) {
  return fmt::format(R"({{"type":"get_my_score","date":"20310314","dev":"android","devid":"device{}"}})",
                     entry);
}

void LeaderboardLatency(benchmark::State& state, std::string (*request)(int entry)) {
  RaiseOpenFileLimit();
  const CrowdedFile file;
  const RunningServer server({.file = file.path, .clock = [] { return kDay; }});
  const auto network = OpenNetwork();

  std::vector<double> milliseconds;
  // A deque leaves its elements in place as it grows, so the pointers in idle and in the callbacks
  // stay valid.
  std::deque<TimedClient> clients;
  std::deque<TimedClient*> idle;
  bool allGood = true;
  for (int i = 0; i < kConnections; ++i) {
    TimedClient& client = clients.emplace_back(*network, server.Address());
    client.answered = [&, self = &client](const std::string& reply, Clock::duration took) {
      // One bad reply spoils the whole run: each must contain a score and no -1.
      allGood =
          allGood && reply.find("\"score\"") != std::string::npos && reply.find("-1") == std::string::npos;
      milliseconds.push_back(std::chrono::duration<double, std::milli>(took).count());
      idle.push_back(self);
    };
    idle.push_back(&client);
  }
  if (!std::ranges::all_of(clients, &TimedClient::AwaitOpen))
    return state.SkipWithError("a connection failed");

  std::minstd_rand random;
  // Requests under way are the connections that are not idle. Each round polls until they are
  // fewer than the argument, then sends one more without awaiting its reply; the stragglers are
  // collected after the loop.
  for ([[maybe_unused]] auto _ : state) {
    while (kConnections - std::ssize(idle) >= state.range(0)) network->Poll();
    // Taken from the front and returned to the back, so the requests go round all the connections.
    TimedClient& client = *idle.front();
    idle.pop_front();
    client.askedAt = Clock::now();
    client.socket->Send(request(static_cast<int>(random() % kEntries)));
  }
  while (std::ssize(idle) < kConnections) network->Poll();
  if (!allGood) return state.SkipWithError("a reply was wrong");

  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  // With 20,000 replies this is the one at index 19,800.
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void Loads(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1)->Arg(50)->Arg(kConnections)->Iterations(20'000)->UseRealTime();
}

BENCHMARK_CAPTURE(LeaderboardLatency, Page, PageRequest)->Apply(Loads);
BENCHMARK_CAPTURE(LeaderboardLatency, OwnRank, RankRequest)->Apply(Loads);

}  // namespace
}  // namespace tavrin
