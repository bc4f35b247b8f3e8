#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

// Names the public fields of a record that tables and saves hold, in the order they are written.
// Goes after the type, in its namespace. engine/record_json.h does the reading and writing.
#define TAVRIN_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

// The same for a record whose fields follow those of a base record.
#define TAVRIN_DERIVED_RECORD(Type, Base, ...) BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__))

// Defines an `enum class` that tables can spell by name. Codes, where given, are decimal literals.
#define TAVRIN_ENUM(Type, ...)           \
  enum class Type : int { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr ::tavrin::EnumSource DescribeEnum(Type) { return {#Type, #__VA_ARGS__}; }

namespace tavrin {

class RecordReader;

struct EnumSource {
  std::string_view typeName;
  std::string_view enumerators;
};

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

// The names and codes of one enumeration, in order of declaration.
class EnumNames {
 public:
  struct Entry {
    std::string_view name;
    int code;
  };

  explicit EnumNames(EnumSource source);

  template <NamedEnum E>
  static const EnumNames& Of() {
    static const EnumNames names(DescribeEnum(E{}));
    return names;
  }

  std::string_view TypeName() const { return typeName_; }
  std::span<const Entry> Entries() const { return entries_; }
  std::optional<int> CodeOf(std::string_view name) const;
  // Empty for a code without a name.
  std::string_view NameOf(int code) const;

 private:
  std::string_view typeName_;
  std::vector<Entry> entries_;
};

// The enumerator's name; empty for a code without one.
template <NamedEnum E>
std::string_view EnumName(E value) {
  return EnumNames::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> code = EnumNames::Of<E>().CodeOf(name);
  return code ? std::optional(static_cast<E>(*code)) : std::nullopt;
}

}  // namespace tavrin
