#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/lang.h"

// The lookups that all tables of the run share. They scan in table order, and the first match wins.
namespace tavrin {

// Null when no row has the ID.
template <class Rows>
auto* FindRow(Rows& rows, int ID) {
  const auto row = std::ranges::find_if(rows, [ID](const auto& candidate) { return candidate.ID == ID; });
  return row == rows.end() ? nullptr : &*row;
}

template <class Rows>
int IndexOfRow(const Rows& rows, int ID, int whenAbsent = 0) {
  const auto* row = FindRow(rows, ID);
  return row ? static_cast<int>(row - rows.data()) : whenAbsent;
}

// Null for an index outside the table.
template <class Rows>
auto* RowAt(Rows& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

template <class Row>
std::vector<std::string> NamesOf(const std::vector<Row>& rows, std::string Row::* name) {
  std::vector<std::string> names;
  for (const Row& row : rows) names.push_back(row.*name);
  return names;
}

// The same for names that are text keys, in the current language.
template <class Row>
std::vector<std::string> NamesOf(const std::vector<Row>& rows, TextKey Row::* name) {
  std::vector<std::string> names;
  for (const Row& row : rows) names.push_back(Lang::GetValue(row.*name));
  return names;
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

// A new list of the elements that pass the test, in order.
template <class T, class Test>
std::vector<T> Filtered(const std::vector<T>& list, Test test) {
  std::vector<T> kept;
  std::ranges::copy_if(list, std::back_inserter(kept), test);
  return kept;
}

}  // namespace tavrin
