#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

// Lookups that the card and skill tables share.
namespace tavrin::rows {

// Of two rows with one ID, the later counts.
template <class Row>
std::unordered_map<int, int> IndexByID(const std::vector<Row>& rows) {
  std::unordered_map<int, int> index;
  for (int i = 0; i < std::ssize(rows); ++i) index[rows[i].ID] = i;
  return index;
}

template <class Row, class Predicate>
std::vector<const Row*> Where(const std::vector<Row>& rows, Predicate matches) {
  std::vector<const Row*> found;
  for (const Row& row : rows) {
    if (matches(row)) found.push_back(&row);
  }
  return found;
}

// Null beyond either end.
template <class Row>
const Row* At(const std::vector<const Row*>& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? rows[index] : nullptr;
}

// 0 when no row has the ID.
template <class Row>
int IndexOrZero(const std::vector<const Row*>& rows, int ID) {
  const auto row = std::ranges::find(rows, ID, &Row::ID);
  return row != rows.end() ? static_cast<int>(row - rows.begin()) : 0;
}

}  // namespace tavrin::rows
