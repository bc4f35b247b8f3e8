/*
 * Wraps an SQLite connection and its prepared statements, and turns failing result codes into
 * exceptions. A run resets the statement, binds its arguments from index 1 and steps until no row
 * is left. Statements borrow the connection, so a Database has to outlive them.
 */
#include "server/database.h"

#include <sqlite3.h>

namespace tavrin {

Database::Database(const std::string& file, const char* setUp) : handle_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the result is looked at: a failed open usually leaves a handle too, which has to
  // be closed and which holds the error message.
  handle_.reset(opened);
  if (result != SQLITE_OK || sqlite3_exec(opened, setUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw DatabaseError(file + ": " + sqlite3_errmsg(opened));
  }
}

Statement::Statement(Database& database, const char* sql) : handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(database.handle_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) {
    throw DatabaseError(sqlite3_errmsg(database.handle_.get()));
  }
  handle_.reset(prepared);
}

// SQLite refuses to bind to a statement that is still in the middle of a run.
void Statement::Reset() { sqlite3_reset(handle_.get()); }

void Statement::Bind(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(handle_.get(), index, value));
}

void Statement::Bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT has SQLite copy the text, so the view may end before the run does.
  Check(sqlite3_bind_text64(handle_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::Step() {
  const int result = sqlite3_step(handle_.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

void Statement::Read(int column, int& value) const { value = sqlite3_column_int(handle_.get(), column); }

void Statement::Read(int column, std::int64_t& value) const {
  value = sqlite3_column_int64(handle_.get(), column);
}

void Statement::Read(int column, std::string& value) const {
  const unsigned char* text = sqlite3_column_text(handle_.get(), column);
  value.assign(text, text + sqlite3_column_bytes(handle_.get(), column));
}

void Statement::Check(int result) const {
  if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(sqlite3_db_handle(handle_.get())));
}

}  // namespace tavrin
