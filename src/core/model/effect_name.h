#pragma once

#include <string>

namespace tavrin {

// The name of a visual effect in the table of effects. In JSON, a string; empty for none.
struct EffectName {
  std::string name;

  bool empty() const { return name.empty(); }
  bool operator==(const EffectName&) const = default;
};

}  // namespace tavrin
