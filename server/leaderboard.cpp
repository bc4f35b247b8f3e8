/*
 * Keeps seeds, names and scores in SQLite, and a sorted copy of the scores of every day that has
 * been asked for. A new best score goes to the database first and then into the copy, so a failed
 * write leaves the ranking as it was. A device's score and ID are read from the database, and its
 * rank is then found in the copy. Nothing here locks, so calls must not overlap.
 */
#include "server/leaderboard.h"

#include <algorithm>
#include <limits>
#include <random>

#include "online/protocol.h"

namespace tavrin {
namespace {

// Days count from 1 January 1970. A name has no device until one scores with it. A day's ranking is read
// from its index alone; files that have the older index lose it.
constexpr char kSetUp[] = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  CREATE TABLE IF NOT EXISTS board (id INTEGER PRIMARY KEY CHECK (id = 1), first_day INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS seeds (day INTEGER PRIMARY KEY, seed INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS names (name TEXT PRIMARY KEY, device TEXT) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    day INTEGER NOT NULL,
    device TEXT NOT NULL,
    name TEXT NOT NULL,
    score INTEGER NOT NULL,
    UNIQUE (day, device));
  DROP INDEX IF EXISTS scores_by_rank;
  CREATE INDEX IF NOT EXISTS scores_in_order ON scores (day, score DESC, id, name);
)";

std::int64_t Number(Leaderboard::Day day) { return day.time_since_epoch().count(); }

// A new file stores `today`. In an older one the insert meets the row with ID 1, and the update
// changes nothing but makes RETURNING give the stored day; DO NOTHING would give no row, and
// value() would throw. A file begun on day 20000 and opened on day 20010 gives 20000.
Leaderboard::Day SettleFirstDay(Database& database, Leaderboard::Day today) {
  Statement settle(database,
                   "INSERT INTO board VALUES (1, ?) ON CONFLICT DO UPDATE SET id = id RETURNING first_day");
  return Leaderboard::Day(std::chrono::days(settle.Value<int>(Number(today)).value()));
}

}  // namespace

// The database is declared before the statements: its set-up must have made the tables before they
// are prepared, and they must be finalized before it closes.
Leaderboard::Leaderboard(const std::string& file, Day today)
    : database_(file, kSetUp),
      findSeed_(database_, "SELECT seed FROM seeds WHERE day = ?"),
      putSeed_(database_, "REPLACE INTO seeds VALUES (?, ?) RETURNING 1"),
      addName_(database_, "INSERT OR IGNORE INTO names (name) VALUES (?) RETURNING 1"),
      findName_(database_, "SELECT 1 FROM names WHERE name = ?"),
      claimName_(database_,
                 "UPDATE names SET device = ?2 WHERE name = ?1 AND coalesce(device, ?2) = ?2 RETURNING 1"),
      putScore_(database_, "REPLACE INTO scores (day, device, name, score) VALUES (?, ?, ?, ?) RETURNING id"),
      findPlace_(database_, "SELECT score, id FROM scores WHERE day = ? AND device = ?"),
      findPlaces_(database_, "SELECT score, id, name FROM scores WHERE day = ? ORDER BY score DESC, id"),
      firstDay_(SettleFirstDay(database_, today)) {
  // Not at the first request, which would keep everyone waiting.
  Ranking(today);
}

int Leaderboard::Seed(Day day) {
  if (const auto seed = findSeed_.Value<int>(Number(day))) return *seed;
  std::random_device entropy;
  const int seed = std::uniform_int_distribution(0, std::numeric_limits<int>::max())(entropy);
  // Stored before it is given out, so that everyone who asks for this day gets the same seed.
  putSeed_.Any(Number(day), seed);
  return seed;
}

bool Leaderboard::SetSeed(Day day, int seed, Day today) {
  // A day up to `today` can still be given a seed if it has none.
  if (day <= today && findSeed_.Any(Number(day))) return false;
  return putSeed_.Any(Number(day), seed);
}

bool Leaderboard::Register(std::string_view name) { return addName_.Any(name); }

bool Leaderboard::IsRegistered(std::string_view name) { return findName_.Any(name); }

bool Leaderboard::Submit(Day day, std::string_view name, std::string_view device, int score) {
  // A name matches if it has no device yet or has this one. This comes before the scores are
  // compared, so even a score that is not kept claims the name.
  if (!claimName_.Any(name, device)) return false;
  const std::optional<Place> earlier = PlaceOf(day, device);
  if (earlier && earlier->score >= score) return true;

  // Must come before the write. A day not yet in memory is loaded here, and if the new row were
  // already in the table, it would be inserted a second time below.
  std::vector<Ranked>& ranking = Ranking(day);
  // The unique day and device make REPLACE drop the device's old row, and AUTOINCREMENT gives the
  // new one a higher ID than any before.
  const Place place{score, putScore_.Value<std::int64_t>(Number(day), device, name, score).value()};
  // IDs are unique, so the search lands on the old entry itself. With (50, ID 1), (40, ID 2) and
  // (30, ID 3), a 40 from the last device gets ID 4: (30, ID 3) goes, and (40, ID 4) lands behind
  // (40, ID 2), in third place.
  if (earlier) ranking.erase(std::lower_bound(ranking.begin(), ranking.end(), *earlier));
  ranking.insert(std::lower_bound(ranking.begin(), ranking.end(), place), Ranked{place, std::string(name)});
  return true;
}

int Leaderboard::Count(Day day) { return static_cast<int>(Ranking(day).size()); }

std::optional<Leaderboard::Standing> Leaderboard::StandingOf(Day day, std::string_view device) {
  const std::optional<Place> place = PlaceOf(day, device);
  if (!place) return std::nullopt;
  const std::vector<Ranked>& ranking = Ranking(day);
  const auto ahead = std::lower_bound(ranking.begin(), ranking.end(), *place) - ranking.begin();
  return Standing{place->score, static_cast<int>(ahead) + 1};
}

std::vector<Leaderboard::Entry> Leaderboard::Page(Day day, int page) {
  const std::vector<Ranked>& ranking = Ranking(day);
  // Widened before multiplying, so that a high page does not overflow an int. A page past the end
  // comes out empty; a negative one must not get here.
  const std::size_t first = static_cast<std::size_t>(page) * protocol::kPageSize;
  std::vector<Entry> entries;
  for (std::size_t i = first; i < std::min(first + protocol::kPageSize, ranking.size()); ++i) {
    entries.push_back({ranking[i].name, ranking[i].score});
  }
  return entries;
}

// The query's order has to match Place's operator<, as the binary searches depend on it. A day
// without scores is kept as an empty list, and a load that throws leaves nothing behind.
std::vector<Leaderboard::Ranked>& Leaderboard::Ranking(Day day) {
  if (const auto known = rankings_.find(day); known != rankings_.end()) return known->second;
  std::vector<Ranked> ranking;
  for (auto& [score, id, name] : findPlaces_.Rows<int, std::int64_t, std::string>(Number(day)))
    ranking.push_back({{score, id}, std::move(name)});
  return rankings_[day] = std::move(ranking);
}

std::optional<Leaderboard::Place> Leaderboard::PlaceOf(Day day, std::string_view device) {
  const auto rows = findPlace_.Rows<int, std::int64_t>(Number(day), device);
  if (rows.empty()) return std::nullopt;
  return std::make_from_tuple<Place>(rows.front());
}

}  // namespace tavrin
