#include <benchmark/benchmark.h>

#include "dev/road.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/painter.h"
#include "engine/ui/scroll_view.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/recycled_list.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// A frame's update and draw list while a grid of that many cards scrolls to and fro, a row in ten frames.
// The cost should not depend on the count.
void CardGridScroll(benchmark::State& state) {
  Sandbox game;
  const ItemList cards = SomeCards(static_cast<int>(state.range(0)));
  UIItemPanel& grid =
      UIManager::GetInstance()->ShowCards(cards, CardUIOption::None, CardList::DrawPile, 0, MergeType::None);
  ScrollView& view = grid.List().View();
  game.Run(1);

  DrawList drawList;
  float stride = grid.List().cellSize.y / 10;
  for (auto _ : state) {
    if (view.Offset() + stride < 0 || view.Offset() + stride > view.MaxOffset()) stride = -stride;
    view.SetOffset(view.Offset() + stride);
    game.Step();
    PaintStage(CurrentStage(), kLayoutSize, drawList);
  }
}
BENCHMARK(CardGridScroll)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
