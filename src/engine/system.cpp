/*
 * Turns raw random draws into ranges and the system clock into UTC, local and printed time.
 */
#include "engine/system.h"

#include <array>
#include <ctime>

namespace tavrin {

int Entropy::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // The draw acts as a 32-bit fraction of the span: from 1 to 7, a draw of 0x80000000 times 6,
  // shifted down, is 3, giving 4.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

std::chrono::sys_seconds Calendar::UtcNow() const {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::local_seconds Calendar::LocalNow() const {
  const std::time_t utc = UtcNow().time_since_epoch().count();
  std::tm fields{};
  localtime_r(&utc, &fields);
  return std::chrono::local_seconds(std::chrono::seconds(utc + fields.tm_gmtoff));
}

std::string FormatTime(std::chrono::local_seconds time, const char* pattern) {
  const std::time_t seconds = time.time_since_epoch().count();
  std::tm fields{};
  // `time` already holds the zone's offset; localtime_r would add it again.
  gmtime_r(&seconds, &fields);
  std::array<char, 64> text{};
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace tavrin
