#pragma once

#include <cstddef>
#include <string>

namespace tavrin {

// Watches a run for stalls and for broken rules, and throws a RunFault at the first.
class Watchdog {
 public:
  // Call every few frames, with the seconds that have passed on the clock.
  void Inspect(float seconds);

  // The chapter, the step and what is going on there.
  static std::string Whereabouts();

 private:
  std::size_t progress_ = 0;
  std::size_t inspectedAt_ = 0;
  float sinceProgress_ = 0;
};

}  // namespace tavrin
