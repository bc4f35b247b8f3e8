#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

// Small things that the game does to its many short lists.
namespace tavrin {

template <class T, class More>
void Append(std::vector<T>& list, const More& more) {
  list.insert(list.end(), std::begin(more), std::end(more));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// A new list of the elements that pass the test, in order.
template <class T, class Predicate>
std::vector<T> Filtered(std::vector<T> list, Predicate keep) {
  std::erase_if(list, [&](const T& element) { return !std::invoke(keep, element); });
  return list;
}

// A copy, so the list itself may change while it is walked.
template <class T>
std::vector<T> LastToFirst(const std::vector<T>& list) {
  return {list.rbegin(), list.rend()};
}

}  // namespace tavrin
