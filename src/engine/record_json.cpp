/*
 * Writes a color as hex text, clamping channels first: 0.5 becomes 80, and 2.0 becomes FF.
 */
#include "engine/record_json.h"

#include <algorithm>

#include <fmt/format.h>

namespace tavrin {

std::string ToHexText(Color color) {
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace tavrin
