#include "core/random/list_extension.h"

#include <algorithm>
#include <numeric>

#include "engine/log.h"

namespace tavrin {

int ListExtension::PickIndex(int size, SeedKey seedKey) {
  const int index = RandomManager::GetInstance()->RandomRange0(size, seedKey);
  if (seedKey == SeedKey::Level) LogDebug("GetRandomnumber{}", index);
  return index;
}

// Places are compared rather than elements, so the picking ends even in a list of equal values.
std::vector<int> ListExtension::PickIndices(int size, int count, SeedKey seedKey, bool canRepeat) {
  std::vector<int> indices;
  if (size == 0 || (count >= size && !canRepeat)) {
    indices.resize(size);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
  }
  RandomManager& random = *RandomManager::GetInstance();
  while (std::ssize(indices) < count) {
    const int index = random.RandomRange0(size, seedKey);
    if (canRepeat || std::ranges::count(indices, index) == 0) indices.push_back(index);
  }
  return indices;
}

}  // namespace tavrin
