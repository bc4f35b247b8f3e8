#pragma once

#include <cstddef>

#include "engine/draw/draw_list.h"

namespace tavrin {

// The back of the picture that stays as it is from one frame to the next: the leading batches of a draw
// list, such as the landscape behind a battle, that have not changed for three frames. The renderer draws
// them once into a picture of their own and shows that instead, until any of them changes: when the camera
// moves, the light changes or the window is resized, they are drawn afresh.
class StillBackdrop {
 public:
  struct Plan {
    // The leading batches that the kept picture stands for; none if it is not to be shown.
    std::size_t batches = 0;
    // Whether the picture must be drawn again from this list before it is shown.
    bool redraw = false;
  };

  // Fewer are drawn directly: one batch costs about as much as the picture that would stand for it.
  static constexpr std::size_t kFewestBatches = 2;

  // Says how to draw this frame's list, which it compares with those of the frames before. The batches
  // before `firstVisible` are hidden behind one that fills the window: a picture is only worth drawing for
  // batches that are seen, and one drawn without the hidden batches cannot stand for them once they show.
  Plan Next(const DrawList& list, std::size_t firstVisible);
  // Forgets the picture, as when its texture has been lost.
  void Forget() { keptBatches_ = 0; }

 private:
  DrawList last_;
  std::size_t lastSame_ = 0;
  // The list from which the picture was drawn.
  DrawList kept_;
  std::size_t keptBatches_ = 0;
};

// How many leading batches the two lists have in common, with their points, up to `most`.
std::size_t SameLeadingBatches(const DrawList& a, const DrawList& b, std::size_t most = SIZE_MAX);

}  // namespace tavrin
