/*
 * Compares each frame's draw list with the last one and with the one behind the kept picture, then
 * chooses between redrawing, reusing and dropping that picture. Next must see every frame once, in
 * order, since it remembers the list for the following call.
 */
#include "engine/draw/still_backdrop.h"

#include <algorithm>

namespace tavrin {

std::size_t SameLeadingBatches(const DrawList& a, const DrawList& b, std::size_t most) {
  if (a.size != b.size || a.glyphGeneration != b.glyphGeneration) return 0;
  const std::size_t batches = std::min({a.batches.size(), b.batches.size(), most});
  // Points are compared as the batches come to use them.
  std::size_t pointsCompared = 0;
  for (std::size_t i = 0; i < batches; ++i) {
    if (a.batches[i] != b.batches[i]) return i;
    const auto indices = a.IndicesOf(i);
    if (!std::ranges::equal(indices, b.IndicesOf(i))) return i;
    if (indices.empty()) continue;
    const auto pointsUsed = static_cast<std::size_t>(std::ranges::max(indices)) + 1;
    // Batches may share points, so only those beyond the furthest yet compared are checked.
    if (pointsUsed > pointsCompared) {
      if (!std::equal(a.points.begin() + pointsCompared, a.points.begin() + pointsUsed,
                      b.points.begin() + pointsCompared)) {
        return i;
      }
      pointsCompared = pointsUsed;
    }
  }
  return batches;
}

StillBackdrop::Plan StillBackdrop::Next(const DrawList& list, std::size_t firstVisible) {
  const std::size_t same = SameLeadingBatches(last_, list);
  // The same in this frame and the two before.
  const std::size_t still = std::min(same, lastSame_);
  const bool keptShows = keptBatches_ > 0 && SameLeadingBatches(kept_, list, keptBatches_) == keptBatches_;

  Plan plan;
  // With firstVisible 3, five still batches are needed. A picture that still holds is replaced
  // only by one that covers more.
  if (still >= firstVisible + kFewestBatches && (!keptShows || still > keptBatches_)) {
    kept_ = list;
    keptBatches_ = still;
    plan = {.batches = still, .redraw = true};
  } else if (keptShows) {
    plan = {.batches = keptBatches_};
  } else {
    keptBatches_ = 0;
  }
  // Stores same, not still, or the count could never grow again.
  lastSame_ = same;
  last_ = list;
  return plan;
}

}  // namespace tavrin
