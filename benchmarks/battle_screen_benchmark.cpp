#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "battle_screen/cards/ui_fight_item.h"
#include "engine/draw/painter.h"
#include "support/practice_battle.h"

namespace tavrin {
namespace {

using namespace practice;

constexpr std::size_t kCardsInFlight = 20;

void SendAcross(Battle& battle) {
  const bool fromLibrary = !battle.piles.libraryCards.empty();
  const UnitType from = fromLibrary ? UnitType::LibraryCard : UnitType::DiscardCard;
  const ItemList cards = battle.piles.GetPile(from);
  battle.piles.RemoveCardFrom(from, cards);
  battle.piles.MoveCard(cards, from, fromLibrary ? AttributeType::ToDiscard : AttributeType::ToLibrary,
                        CardInsertOption::ToTheBottom);
}

// One frame's update and draw list with ten cards in hand and five enemies. Only the frames with at least
// twenty cards in flight count. The target is 2 ms at the 99th percentile.
void BusyBattleFrame(benchmark::State& state) {
  Battle battle(std::vector<int>(40, kStrike), std::vector<int>(5, kRat));
  battle.game.FireSkill(battle.Hero(), Data::Command(DataType::Skill, 101, 1), nullptr, nullptr);
  battle.Settle();

  DrawList picture;
  std::vector<double> milliseconds;
  for (auto _ : state) {
    std::chrono::duration<double> took{};
    do {
      if (!battle.screen.HaveCardMove()) SendAcross(battle);
      const auto start = std::chrono::steady_clock::now();
      battle.Step();
      PaintStage(CurrentStage(), kLayoutSize, picture);
      took = std::chrono::steady_clock::now() - start;
    } while (battle.panel.layout.flightT.GetAllActive<UIFightItem>().size() < kCardsInFlight);
    state.SetIterationTime(took.count());
    milliseconds.push_back(took.count() * 1000);
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(BusyBattleFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMillisecond);

// What a frame costs the bot while the hero makes up his mind.
void IdleBattleFrame(benchmark::State& state) {
  Battle battle({}, std::vector<int>(5, kRat));
  for (auto _ : state) battle.Step();
}
BENCHMARK(IdleBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
