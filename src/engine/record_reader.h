#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "engine/math.h"
#include "engine/record.h"

namespace tavrin {

using Json = nlohmann::json;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

// A type that only wraps a `name`, such as Sprite; in JSON it is that string.
template <class T>
concept NameType = !Record<T> && sizeof(T) == sizeof(std::string) && requires(T value) {
  { value.name } -> std::same_as<std::string&>;
};

// Calls `visit(name, field)` for each field of a record, those of its bases first.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  using Fields =
      boost::describe::describe_members<std::remove_const_t<T>,
                                        boost::describe::mod_public | boost::describe::mod_inherited>;
  boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

// Something wrong with a JSON text, and the path of the field it was found in.
struct RecordFault {
  std::string path;
  std::string message;
};

// Reads JSON into records, overwriting only the fields that it holds, and gathers every fault.
//
// A record can offer tables shorter spellings, through functions declared beside it:
//   bool ReadShorthand(std::string_view text, T&, RecordReader&)   for a JSON string;
//   std::vector<E>& ShorthandList(T&)                              for a JSON array.
// Its method OnRead(), if it has one, is called once its fields are in. With Validate(RecordReader&) it
// can then refuse values that the game could not run with.
class RecordReader {
 public:
  // A table may hold no unknown field; a save may, as another version could have written it.
  enum class Source { Table, Save };

  // Told of each value that was read without a fault, inner values first.
  using Observer = std::function<void(std::type_index type, const void* value, const RecordReader& reader)>;

  explicit RecordReader(Source source, Observer observer = nullptr)
      : source_(source), observer_(std::move(observer)) {}

  // Reads one value. After a fault it may be partly overwritten.
  template <class T>
  void Read(const Json& json, T& value) {
    const size_t faultsBefore = faults_.size();
    ReadValue(json, value);
    if (faults_.size() == faultsBefore) Announce(value);
  }

  // Tells the observer of a value. Shorthand readers do this for the inner values they build.
  template <class T>
  void Announce(const T& value) const {
    if (observer_) observer_(typeid(T), &value, *this);
  }

  // Notes a fault in the value being read. Always false, for shorthand readers to return.
  bool Fail(std::string message);
  const std::vector<RecordFault>& Faults() const { return faults_; }
  // Where the reader is, such as "items[ID 12].effects[0]".
  std::string Path() const;

 private:
  // A step of the path: a field, or else an element of an array.
  struct Step {
    std::string_view field;
    const Json* element = nullptr;
    size_t index = 0;
  };

  template <class T>
  void ReadAt(Step step, const Json& json, T& value) {
    path_.push_back(step);
    Read(json, value);
    path_.pop_back();
  }

  bool Expect(bool isExpected, std::string_view expected, const Json& json);
  void FailUnknownField(std::string_view field);
  std::optional<int64_t> ReadInteger(const Json& json, int64_t min, int64_t max);
  std::optional<int> ReadEnum(const Json& json, const EnumNames& names, int current);

  void ReadValue(const Json& json, bool& value);
  void ReadValue(const Json& json, float& value);
  void ReadValue(const Json& json, double& value);
  void ReadValue(const Json& json, std::string& value);
  // [x, y] or {"x": x, "y": y}.
  void ReadValue(const Json& json, Vec2& value);
  // "#RRGGBB" or "#RRGGBBAA".
  void ReadValue(const Json& json, Color& value);

  template <std::integral T>
  void ReadValue(const Json& json, T& value) {
    constexpr auto kMax = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    if (const auto number = ReadInteger(json, std::numeric_limits<T>::min(), kMax)) {
      value = static_cast<T>(*number);
    }
  }

  template <class E>
    requires std::is_enum_v<E>
  void ReadValue(const Json& json, E& value) {
    auto code = static_cast<std::underlying_type_t<E>>(value);
    if constexpr (NamedEnum<E>) {
      code = ReadEnum(json, EnumNames::Of<E>(), code).value_or(code);
    } else {
      ReadValue(json, code);
    }
    value = static_cast<E>(code);
  }

  template <NameType T>
  void ReadValue(const Json& json, T& value) {
    ReadValue(json, value.name);
  }

  template <class T>
  void ReadValue(const Json& json, std::vector<T>& list) {
    if (!Expect(json.is_array(), "a list", json)) return;
    list = std::vector<T>(json.size());
    for (size_t i = 0; i < list.size(); ++i) ReadAt({.element = &json[i], .index = i}, json[i], list[i]);
  }

  template <class T, size_t Size>
  void ReadValue(const Json& json, std::array<T, Size>& list) {
    if (!Expect(json.is_array() && json.size() == Size, "a list of " + std::to_string(Size), json)) return;
    for (size_t i = 0; i < Size; ++i) ReadAt({.element = &json[i], .index = i}, json[i], list[i]);
  }

  template <class T, class Less>
  void ReadValue(const Json& json, std::map<std::string, T, Less>& map) {
    if (!Expect(json.is_object(), "an object", json)) return;
    map.clear();
    for (auto it = json.begin(); it != json.end(); ++it) ReadAt({.field = it.key()}, *it, map[it.key()]);
  }

  template <class T>
  void ReadValue(const Json& json, std::optional<T>& value) {
    value.reset();
    if (!json.is_null()) Read(json, value.emplace());
  }

  // Always a new object, so that whoever shares the old one sees no change.
  template <class T>
  void ReadValue(const Json& json, std::shared_ptr<T>& pointer) {
    auto value = std::make_shared<std::remove_const_t<T>>();
    Read(json, *value);
    pointer = std::move(value);
  }

  template <Record T>
  void ReadValue(const Json& json, T& record) {
    if (!ReadShortForm(json, record)) ReadFields(json, record);
    if constexpr (requires { record.OnRead(); }) record.OnRead();
    if constexpr (requires { record.Validate(*this); }) record.Validate(*this);
  }

  // True if the JSON is in one of the record's short forms, faulty or not.
  template <Record T>
  bool ReadShortForm(const Json& json, T& record) {
    if constexpr (requires { ReadShorthand(std::string_view(), record, *this); }) {
      if (json.is_string()) {
        ReadShorthand(json.get_ref<const std::string&>(), record, *this);
        return true;
      }
    }
    if constexpr (requires { ShorthandList(record); }) {
      if (json.is_array()) {
        Read(json, ShorthandList(record));
        return true;
      }
    }
    return false;
  }

  template <Record T>
  void ReadFields(const Json& json, T& record) {
    if (!Expect(json.is_object(), "an object", json)) return;
    for (auto member = json.begin(); member != json.end(); ++member) {
      bool isKnown = false;
      ForEachField(record, [&](const char* name, auto& field) {
        if (isKnown || member.key() != name) return;
        isKnown = true;
        ReadAt({.field = name}, *member, field);
      });
      if (!isKnown && source_ == Source::Table) FailUnknownField(member.key());
    }
  }

  Source source_;
  Observer observer_;
  std::vector<Step> path_;
  std::vector<RecordFault> faults_;
};

}  // namespace tavrin
