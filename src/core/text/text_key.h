#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tavrin {

// The key of a localised text. A table field of this type is a JSON string, and the content check
// makes sure that every language has it.
struct TextKey {
  std::string name;

  TextKey() = default;
  TextKey(const char* key) : name(key) {}
  TextKey(std::string key) : name(std::move(key)) {}

  bool empty() const { return name.empty(); }
  operator std::string_view() const { return name; }
  bool operator==(const TextKey&) const = default;
};

}  // namespace tavrin
