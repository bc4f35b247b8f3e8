#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavrin {

// The nearest int. Coins, prices and counters come from saves and double at events, so they may overflow.
constexpr int Saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, -std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

}  // namespace tavrin
