/*
 * Lists components by the calls they want and starts each once; withdrawing blanks entries instead
 * of erasing them, so a running round keeps its indices.
 */
#include "engine/roster.h"

#include <algorithm>

namespace tavrin {

void Roster::Enrol(Component& component) {
  if (!component.started_) newcomers_.emplace_back(&component);
  for (std::size_t call = 0; call < lists_.size(); ++call) {
    if (component.calls_[call]) lists_[call].push_back(&component);
  }
}

void Roster::Withdraw(Component& component) {
  for (std::size_t call = 0; call < lists_.size(); ++call) {
    if (component.calls_[call]) std::ranges::replace(lists_[call], &component, nullptr);
  }
}

void Roster::StartNewcomers() {
  while (!newcomers_.empty()) {
    // Start may enrol further components, so the loop runs over a list taken out beforehand.
    for (Component* component : std::exchange(newcomers_, {})) {
      if (!component || !component->live_ || component->started_) continue;
      component->started_ = true;
      component->Start();
    }
  }
}

}  // namespace tavrin
