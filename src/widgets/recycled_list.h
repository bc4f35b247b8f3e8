#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"

namespace tavrin {

class ScrollView;

// A scrolling grid that has nodes only for the slots in view, and hands them on as it scrolls.
// Set `build` and `bind`, then the count.
class RecycledList : public Component {
 public:
  explicit RecycledList(ScrollView& view);

  // Fills a new, empty cell.
  Prefab build;
  // Makes a cell show a slot.
  std::function<void(Node& cell, int slot)> bind;

  Vec2 cellSize;  // Gaps included.
  int columns = 1;
  float padding = 0;  // Above the first row and below the last.

  // Starts a new listing, scrolled to its top.
  void SetCount(int count);
  int Count() const { return count_; }
  // Binds the cells in view again.
  void Refresh();

  // Null while the slot is out of view.
  Node* CellAt(int slot) const;
  // The slot that a cell shows; -1 for a cell that shows none.
  int SlotOf(const Node& cell) const;
  // The centre of a slot, from the top of the content and on the canvas, in view or not.
  Vec2 OffsetFromTop(int slot) const;
  Vec2 SlotPosition(int slot) const;
  // Scrolls the slot as near to the middle as it can go.
  void Reveal(int slot);
  ScrollView& View() const;

 protected:
  void LateUpdate() override { LoopItems(); }

 private:
  struct Cell {
    Ref<Node> node;
    int slot = -1;
  };
  // From `first` up to but not including `end`.
  struct Range {
    int first = 0;
    int end = 0;

    bool Contains(int slot) const { return slot >= first && slot < end; }
    bool operator==(const Range&) const = default;
  };

  void LoopItems();
  Range SlotsInView() const;
  Cell& FreeCell();

  Ref<ScrollView> view_;
  std::vector<Cell> cells_;
  int count_ = 0;
  Range shown_;
};

}  // namespace tavrin
