// Whole runs, played by the bot without a window.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "dev/bot/bot.h"
#include "dev/novice.h"
#include "run/saves/archive_manager.h"
#include "screens/setup/setup_db.h"
#include "support/child_process.h"

namespace tavrin {
namespace {

// The target is 300 seconds of game time for each second of processor time, the bot's own included.
void GameRunSpeed(benchmark::State& state) {
  ShippedData();
  RunPlan plan;
  double gameSeconds = 0;
  for (auto _ : state) {
    const RunReport report = PlayRun(plan);
    if (!report.Finished()) return state.SkipWithError(report.detail.c_str());
    gameSeconds += report.gameSeconds;
    ++plan.seed;
  }
  state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(GameRunSpeed)->Iterations(12)->Unit(benchmark::kMillisecond);

// Fifty runs without leaving the game. The target is at most 10% more memory than after five.
// The heap is shown too, since room that other benchmarks have freed would hide growth.
void GameRunMemory(benchmark::State& state) {
  constexpr int kEarly = 5;
  Sandbox game;
  const auto& heroes = RosterDB::LoadDB().GetRoster(ArchiveType::Player)->gameDatas;
  int runs = 0;
  for (auto _ : state) {
    Novice novice(game);
    novice.SetOut(heroes[runs++ % heroes.size()].unitID);
    novice.PlayUntil("the menu", [] {
      return ArchiveManager::GetInstance() && ArchiveManager::GetInstance()->IsMainScene();
    });
    game.Run(1);
    if (runs != kEarly && runs != state.max_iterations) continue;
    state.counters[fmt::format("resident_MB_after_{}", runs)] = ResidentMegabytes(getpid());
    state.counters[fmt::format("heap_MB_after_{}", runs)] =
        static_cast<double>(mallinfo2().uordblks) / (1 << 20);
  }
}
BENCHMARK(GameRunMemory)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin
