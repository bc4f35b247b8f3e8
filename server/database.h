#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tavrin {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An SQLite file. Whatever fails, here or in a statement, throws DatabaseError.
class Database {
 public:
  // Opens or creates the file, and runs `setUp` on it.
  Database(const std::string& file, const char* setUp);

 private:
  friend class Statement;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

// A statement that is prepared once and run many times. Each run is a transaction of its own, and is
// committed when the call returns.
class Statement {
 public:
  Statement(Database& database, const char* sql);

  template <class... Columns>
  std::vector<std::tuple<Columns...>> Rows(const auto&... arguments) {
    Reset();
    int index = 0;
    (Bind(++index, arguments), ...);
    std::vector<std::tuple<Columns...>> rows;
    while (Step()) {
      int column = 0;
      std::apply([&](Columns&... cells) { (Read(column++, cells), ...); }, rows.emplace_back());
    }
    return rows;
  }

  // The first column of the first row, if there is one.
  template <class T>
  std::optional<T> Value(const auto&... arguments) {
    auto rows = Rows<T>(arguments...);
    if (rows.empty()) return std::nullopt;
    return std::get<0>(std::move(rows.front()));
  }

  // Runs a statement that answers a row only when it has found or changed something.
  bool Any(const auto&... arguments) { return Value<int>(arguments...).has_value(); }

 private:
  void Reset();
  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view value);
  bool Step();
  void Read(int column, int& value) const;
  void Read(int column, std::int64_t& value) const;
  void Read(int column, std::string& value) const;
  void Check(int result) const;

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace tavrin
