#pragma once

#include <vector>

#include "core/random/random_manager.h"

namespace tavrin {

// Random picks from a list, on a named stream.
class ListExtension {
 public:
  // One element. An empty list gives T{}, null for pointers, and draws nothing.
  template <class T>
  static T GetRandom(const std::vector<T>& list, SeedKey seedKey) {
    if (list.empty()) return T{};
    return list[PickIndex(static_cast<int>(list.size()), seedKey)];
  }

  // `count` elements. Without repeats, a count that reaches the size gives the list and draws nothing.
  template <class T>
  static std::vector<T> GetRandom(const std::vector<T>& list, int count, SeedKey seedKey,
                                  bool canRepeat = false) {
    std::vector<T> picks;
    for (const int index : PickIndices(static_cast<int>(list.size()), count, seedKey, canRepeat)) {
      picks.push_back(list[index]);
    }
    return picks;
  }

 private:
  static int PickIndex(int size, SeedKey seedKey);
  static std::vector<int> PickIndices(int size, int count, SeedKey seedKey, bool canRepeat);
};

}  // namespace tavrin
