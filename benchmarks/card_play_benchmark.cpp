#include <benchmark/benchmark.h>

#include "support/arena.h"

namespace tavrin {
namespace {

// One play from the hand through the pool, the swing, the hit and the landing on the discard pile, against
// five enemies that show intents and carry buffs. The argument is the size of the deck.
void CardPlay(benchmark::State& state) {
  Arena battle;
  battle.Start(Arena::Padded({}, static_cast<int>(state.range(0))), Arena::IDs(5, kBrute));
  const BuffPtr might =
      Authored<Buff>(R"({"ID": 1, "times": 2, "effects": ["Damage CurBuffTimes"]})").Clone();
  for (Unit* unit : battle.Camps().GetAllUnits()) unit->AddBuff(*might, unit->GetBasicStatus());
  battle.driver.frameSeconds = 0.1f;  // Few of the frames that only wait.

  Unit* enemy = battle.Enemy();
  CardManager& piles = battle.Piles();
  for (auto _ : state) {
    battle.Release(kCut, enemy);
    while (battle.Game().playingCard) battle.driver.Step();

    state.PauseTiming();
    if (battle.Health(enemy) != 12 || piles.discardCards.size() != 1)
      state.SkipWithError("the play went wrong");
    enemy->SetBasicAttribute(AttributeType::HealthPoint, 20);
    piles.handCards.push_back(piles.discardCards.at(0));
    piles.discardCards.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(CardPlay)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
