#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace tavrin {
namespace {

// Card texts of both languages, full of numbers and colour tags.
constexpr const char* kTexts[] = {
    "Deal <color=#B8264A>18</color> damage to all enemies X times.\nGain <color=#2E6EA6>6</color> block.",
    "If you have no block, first gain <color=#2E6EA6>5</color>. Give 1 Weak; +25% damage (Seed: 62501).",
    "对所有敌人造成<color=#B8264A>18</color>点伤害X次。\n获得<color=#2E6EA6>6</color>点格挡，每回合力量+3。",
};

// What a text costs whenever it changes: shaping, and breaking into lines that fit a card's box.
void TextLayout(benchmark::State& state) {
  Engine engine;
  Node& node = engine.GetStage().Canvas().AddChild("text").Sized({260, 120});
  Text& text = node.Add<Text>("", TextStyle{.size = 28, .minSize = 22});
  std::size_t next = 0;
  for (auto _ : state) {
    text.SetText(kTexts[next++ % std::size(kTexts)]);
    benchmark::DoNotOptimize(text.FittedSize());
  }
}
BENCHMARK(TextLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
