#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/record_reader.h"

// Records as they are saved: fields in order of declaration, enumerations as their codes.
// A field that its TAVRIN_RECORD leaves out is neither written nor touched by reading.
namespace tavrin {

using OrderedJson = nlohmann::ordered_json;

// "#RRGGBBAA".
std::string ToHexText(Color color);

template <class T>
OrderedJson ToJsonValue(const T& value) {
  if constexpr (Record<T>) {
    OrderedJson object = OrderedJson::object();
    ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJsonValue(field); });
    return object;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    // JSON has no infinities; the null written for one would make the whole record unreadable.
    return std::isfinite(value) ? value : 0;
  } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (NameType<T>) {
    return value.name;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return {{"x", ToJsonValue(value.x)}, {"y", ToJsonValue(value.y)}};
  } else if constexpr (std::is_same_v<T, Color>) {
    return ToHexText(value);
  } else if constexpr (requires { *value; }) {
    return value ? ToJsonValue(*value) : OrderedJson();
  } else if constexpr (requires { typename T::mapped_type; }) {
    OrderedJson object = OrderedJson::object();
    for (const auto& [key, element] : value) object[key] = ToJsonValue(element);
    return object;
  } else {
    OrderedJson array = OrderedJson::array();
    for (const auto& element : value) array.push_back(ToJsonValue(element));
    return array;
  }
}

// Bytes that are not UTF-8 become replacement characters.
template <class T>
std::string ToJson(const T& record) {
  return ToJsonValue(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Overwrites the fields that the text holds; an empty text holds none. All or nothing: if the text is
// damaged or a field is of the wrong type, the answer is false and the record is as it was.
template <class T>
bool FromJson(std::string_view text, T& record) {
  if (text.empty()) return true;
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return false;

  T draft = record;
  RecordReader reader(RecordReader::Source::Save);
  reader.Read(json, draft);
  if (!reader.Faults().empty()) return false;
  record = std::move(draft);
  return true;
}

}  // namespace tavrin
