#include <algorithm>
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "crowded_battle.h"
#include "engine/draw/painter.h"

namespace tavrin {
namespace {

// Processor time of this thread, which a busy machine does not stretch.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() * 99 / 100];
}

// One frame's update and draw list with ten cards in hand and five enemies. Only the frames with at least
// twenty cards in flight count. The target is 2 ms at the 99th percentile; the processor time is told beside
// the time on the clock, which other work on the machine can stretch.
void BusyBattleFrame(benchmark::State& state) {
  Sandbox game;
  OpenCrowdedBattle(game);
  const UIBattleManager& screen = *UIBattleManager::GetInstance();

  DrawList picture;
  std::vector<double> milliseconds;
  std::vector<double> processorMilliseconds;
  for (auto _ : state) {
    std::chrono::duration<double> took{};
    double processor = 0;
    do {
      if (!screen.HaveCardMove()) SendAcross();
      const auto start = std::chrono::steady_clock::now();
      const double processorStart = ThreadMilliseconds();
      game.Step();
      PaintStage(CurrentStage(), kLayoutSize, picture);
      processor = ThreadMilliseconds() - processorStart;
      took = std::chrono::steady_clock::now() - start;
    } while (screen.uiFightPanel.layout.flightT.GetAllActive<UIFightItem>().size() < kCardsInFlight);
    state.SetIterationTime(took.count());
    milliseconds.push_back(took.count() * 1000);
    processorMilliseconds.push_back(processor);
  }
  state.counters["p99_ms"] = Percentile99(std::move(milliseconds));
  state.counters["p99_cpu_ms"] = Percentile99(std::move(processorMilliseconds));
}
BENCHMARK(BusyBattleFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMillisecond);

// What a frame without a window costs while the hero makes up his mind.
void IdleBattleFrame(benchmark::State& state) {
  Sandbox game;
  OpenCrowdedBattle(game);
  for (auto _ : state) game.Step();
}
BENCHMARK(IdleBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
