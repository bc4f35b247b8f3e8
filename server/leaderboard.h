#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/database.h"

namespace tavrin {

// The seeds, the names and the scores. A change is on the disk when its call returns; one that cannot be
// stored throws DatabaseError. The file is locked for as long as this lives.
class Leaderboard {
 public:
  using Day = std::chrono::sys_days;

  struct Entry {
    std::string name;
    int score = 0;
  };
  struct Standing {
    int score = 0;
    int rank = 0;  // From 1.
  };

  // A new file takes `today` as its first day. The file ":memory:" leaves no trace.
  Leaderboard(const std::string& file, Day today);

  Day FirstDay() const { return firstDay_; }

  // Drawn at random when the day has none yet.
  int Seed(Day day);
  // Only a day after `today` can have its seed replaced: someone may be playing the others.
  bool SetSeed(Day day, int seed, Day today);

  // False if the name is taken.
  bool Register(std::string_view name);
  bool IsRegistered(std::string_view name);

  // Keeps the score if it is the device's best of the day. False if the name is not registered or
  // another device has scored with it.
  bool Submit(Day day, std::string_view name, std::string_view device, int score);

  int Count(Day day);
  std::optional<Standing> StandingOf(Day day, std::string_view device);
  // Page 0 holds the best ten.
  std::vector<Entry> Page(Day day, int page);

 private:
  // An entry's place in the order. IDs rise with time, so the earlier of two equal scores is ahead.
  struct Place {
    int score = 0;
    std::int64_t id = 0;

    bool operator<(const Place& other) const {
      return score != other.score ? score > other.score : id < other.id;
    }
  };

  // The names are kept too, so that a page needs nothing from the disk.
  struct Ranked : Place {
    std::string name;
  };

  // SQLite can only find the nth row of an index by walking it, so each day's order is also kept here.
  std::vector<Ranked>& Ranking(Day day);
  std::optional<Place> PlaceOf(Day day, std::string_view device);

  Database database_;
  Statement findSeed_, putSeed_;
  Statement addName_, findName_, claimName_;
  Statement putScore_, findPlace_, findPlaces_;
  Day firstDay_;
  std::map<Day, std::vector<Ranked>> rankings_;
};

}  // namespace tavrin
