#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/lang.h"

// The lookups that the tables share. They scan in table order, and the first match wins.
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

// For tables that are read too often to be scanned. Here the later of two rows with one ID counts.
template <class Row>
std::unordered_map<int, int> IndexByID(const std::vector<Row>& rows) {
  std::unordered_map<int, int> index;
  for (int i = 0; i < std::ssize(rows); ++i) index[rows[i].ID] = i;
  return index;
}

// 10000 when no row's is lower.
template <class Row>
int LowestID(const std::vector<Row>& rows) {
  int lowest = 10000;
  for (const Row& row : rows) lowest = std::min(lowest, row.ID);
  return lowest;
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

// A selection: the rows that pass the test, without copying them.
template <class Row, class Predicate>
std::vector<const Row*> SelectRows(const std::vector<Row>& rows, Predicate matches) {
  std::vector<const Row*> selection;
  for (const Row& row : rows) {
    if (matches(row)) selection.push_back(&row);
  }
  return selection;
}

// Null for an index outside the selection.
template <class Row>
const Row* SelectedRowAt(const std::vector<const Row*>& selection, int index) {
  const auto* place = RowAt(selection, index);
  return place ? *place : nullptr;
}

// 0 when no row of the selection has the ID.
template <class Row>
int IndexOfSelectedRow(const std::vector<const Row*>& selection, int ID) {
  const auto row = std::ranges::find(selection, ID, &Row::ID);
  return row != selection.end() ? static_cast<int>(row - selection.begin()) : 0;
}

}  // namespace tavrin
