/*
 * Shows a long grid with only the cells that the rows near the view need. LoopItems compares the
 * wanted slots with those shown, frees the cells that fell out and binds them to the slots that
 * came in. `build`, `bind`, the columns, the cell size and the padding must be set before
 * SetCount. A cell whose slot is -1 is free.
 */
#include "widgets/recycled_list.h"

#include "engine/ui/scroll_view.h"

namespace tavrin {
namespace {

// Rows this near to the view keep their cells, so that one that is enlarged does not vanish in sight.
constexpr float kMarginInRows = 0.25f;

}  // namespace

RecycledList::RecycledList(ScrollView& view) : view_(&view) {}

ScrollView& RecycledList::View() const { return *view_; }

void RecycledList::SetCount(int count) {
  count_ = count;
  // Rounds up: 13 cards in 6 columns need 3 rows.
  const int rows = (count + columns - 1) / columns;
  view_->SetContentHeight(rows * cellSize.y + 2 * padding);
  view_->SetOffset(0);
  for (Cell& cell : cells_) {
    cell.slot = -1;
    cell.node->SetActive(false);
  }
  // Forgetting the shown range makes LoopItems bind every visible slot anew, even if the range is
  // the same as before.
  shown_ = {};
  LoopItems();
}

void RecycledList::Refresh() {
  for (const Cell& cell : cells_) {
    if (shown_.Contains(cell.slot)) bind(*cell.node, cell.slot);
  }
}

Node* RecycledList::CellAt(int slot) const {
  const auto found = std::ranges::find(cells_, slot, &Cell::slot);
  return found != cells_.end() && shown_.Contains(slot) ? found->node.Get() : nullptr;
}

int RecycledList::SlotOf(const Node& cell) const {
  const auto found = std::ranges::find(cells_, &cell, [](const Cell& each) { return each.node.Get(); });
  return found != cells_.end() ? found->slot : -1;
}

Vec2 RecycledList::SlotPosition(int slot) const { return view_->Content().ToGlobal()(OffsetFromTop(slot)); }

void RecycledList::Reveal(int slot) {
  // Puts the middle of the slot's row at the middle of the view.
  view_->SetOffset(-OffsetFromTop(slot).y - GetNode().Size().y / 2);
  LoopItems();
}

void RecycledList::LoopItems() {
  const Range wanted = SlotsInView();
  if (wanted == shown_) return;
  const Range before = std::exchange(shown_, wanted);

  // Cells are freed before any is taken, so scrolling reuses them instead of building more.
  for (Cell& cell : cells_) {
    if (!wanted.Contains(cell.slot)) cell.slot = -1;
  }
  for (int slot = wanted.first; slot < wanted.end; ++slot) {
    if (before.Contains(slot)) continue;
    Cell& cell = FreeCell();
    cell.slot = slot;
    cell.node->position = OffsetFromTop(slot);
    bind(*cell.node, slot);
  }
  for (const Cell& cell : cells_) cell.node->SetActive(cell.slot >= 0);
}

// Reckoned in the content's own units throughout, so no scale or window size can upset it.
RecycledList::Range RecycledList::SlotsInView() const {
  if (count_ == 0) return {};
  // With rows of 400, a padding of 100, an offset of 900 and a view 800 high, top is 1.75 and
  // bottom 4.25: rows 1 to 4 get cells, which in 6 columns are slots 6 to 29.
  const float top = (view_->Offset() - padding) / cellSize.y - kMarginInRows;
  const float bottom = top + GetNode().Size().y / cellSize.y + 2 * kMarginInRows;
  const auto firstSlotOf = [this](float row) {
    // The clamp handles rows above the first and a last row that is not full.
    return std::clamp(static_cast<int>(row) * columns, 0, count_);
  };
  return {firstSlotOf(std::floor(top)), firstSlotOf(std::ceil(bottom))};
}

RecycledList::Cell& RecycledList::FreeCell() {
  if (const auto free = std::ranges::find(cells_, -1, &Cell::slot); free != cells_.end()) return *free;
  Node& node = view_->Content().AddChild("Cell").Sized(cellSize);
  node.anchor = kTop;
  build(node);
  return cells_.emplace_back(&node);
}

Vec2 RecycledList::OffsetFromTop(int slot) const {
  const int row = slot / columns;
  const int column = slot % columns;
  // Six columns stand at -2.5 to 2.5 widths from the middle; y is negative because it falls from
  // the content's top.
  return {(column - (columns - 1) / 2.f) * cellSize.x, -padding - (row + 0.5f) * cellSize.y};
}

}  // namespace tavrin
