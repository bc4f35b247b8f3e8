#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

namespace tavrin {

// The cryptographic random source. A service: tests and the bot hand in a SeededEntropy instead.
class Entropy {
 public:
  virtual ~Entropy() = default;
  virtual std::uint32_t Next() { return device_(); }

  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);

 private:
  std::random_device device_{"/dev/urandom"};
};

// Entropy that repeats, so that a seed replays a whole sitting.
class SeededEntropy : public Entropy {
 public:
  explicit SeededEntropy(std::uint32_t seed) : generator_(seed) {}
  std::uint32_t Next() override { return static_cast<std::uint32_t>(generator_()); }

 private:
  std::mt19937 generator_;
};

// Randomness for what is only seen or heard. It repeats, and no rule may draw from it. A service.
class Dice {
 public:
  // From `min` up to but not including `max`.
  int Range(int min, int max) { return max > min ? min + static_cast<int>(generator_() % (max - min)) : min; }
  float Range(float min, float max) {
    return min + (max - min) * std::generate_canonical<float, 24>(generator_);
  }

 private:
  std::minstd_rand generator_;
};

// The date and time of day. A service: tests hand in a FixedCalendar instead.
class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual std::chrono::sys_seconds UtcNow() const;
  // What the clock on the player's wall shows.
  virtual std::chrono::local_seconds LocalNow() const;
};

// A calendar that stands still until it is set.
class FixedCalendar : public Calendar {
 public:
  explicit FixedCalendar(std::chrono::sys_seconds time) : now(time) {}
  std::chrono::sys_seconds UtcNow() const override { return now; }
  std::chrono::local_seconds LocalNow() const override {
    return std::chrono::local_seconds(now.time_since_epoch() + zoneOffset);
  }

  std::chrono::sys_seconds now;
  std::chrono::seconds zoneOffset{};
};

// Formats by a strftime pattern such as "%Y-%m-%d".
std::string FormatTime(std::chrono::local_seconds time, const char* pattern);

}  // namespace tavrin
