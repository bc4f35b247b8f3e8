/*
 * Checks JSON values against the C++ types they are read into, and notes a fault with its path
 * where they do not fit. The header's templates walk records and containers and end in these
 * overloads; the steps they push on path_ are what Path() turns into text. A number, text or color
 * that does not fit leaves its target unchanged, so reading goes on and one pass can gather
 * several faults.
 */
#include "engine/record_reader.h"

#include <charconv>

#include <fmt/format.h>

namespace tavrin {
namespace {

// A value as a message shows it. Lists and objects can be of any size and depth, so they are only named.
std::string Quote(const Json& json) {
  if (json.is_array()) return "a list";
  if (json.is_object()) return "an object";
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t rgba = 0;
  // Stopping short of the end means that a character was no hex digit. Eight digits at most cannot
  // overflow 32 bits.
  if (std::from_chars(text.begin() + 1, text.end(), rgba, 16).ptr != text.end()) return std::nullopt;
  // Six digits get an opaque alpha: #FF8000 is read as FF8000FF.
  if (text.size() == 7) rgba = rgba << 8 | 0xFF;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

bool RecordReader::Fail(std::string message) {
  faults_.push_back({Path(), std::move(message)});
  return false;
}

std::string RecordReader::Path() const {
  std::string path;
  for (const Step& step : path_) {
    if (!step.element) {
      path += fmt::format("{}{}", path.empty() ? "" : ".", step.field);
    } else if (const auto id = step.element->find("ID"); id != step.element->end() && id->is_number()) {
      path += fmt::format("[ID {}]", id->dump());
    } else {
      path += fmt::format("[{}]", step.index);
    }
  }
  return path;
}

bool RecordReader::Expect(bool isExpected, std::string_view expected, const Json& json) {
  // The message is built only on failure, and Fail returns false, so callers can test the answer
  // directly.
  return isExpected || Fail(fmt::format("expected {}, found {}", expected, Quote(json)));
}

void RecordReader::FailUnknownField(std::string_view field) {
  // The step is there just for the message, so that the fault's path ends in the unknown name and
  // not in the record around it.
  path_.push_back({.field = field});
  Fail("unknown field");
  path_.pop_back();
}

std::optional<int64_t> RecordReader::ReadInteger(const Json& json, int64_t min, int64_t max) {
  if (!Expect(json.is_number_integer(), "a whole number", json)) return std::nullopt;
  // Unsigned values are compared as they are, because one above INT64_MAX would turn negative as
  // int64_t and could pass as small. They need no check against min, which is zero or less for the
  // callers here.
  const bool fits = json.is_number_unsigned() ? std::cmp_less_equal(json.get<uint64_t>(), max)
                                              : json.get<int64_t>() >= min && json.get<int64_t>() <= max;
  if (fits) return json.get<int64_t>();
  Fail(fmt::format("{} is out of range", Quote(json)));
  return std::nullopt;
}

std::optional<int> RecordReader::ReadEnum(const Json& json, const EnumNames& names, int current) {
  if (json.is_string()) {
    if (const auto code = names.CodeOf(json.get_ref<const std::string&>())) return code;
  } else {
    const auto code = ReadInteger(json, INT32_MIN, INT32_MAX);
    if (!code) return std::nullopt;
    // A field that was never set may hold a code without a name, and must still read back.
    if (*code == current || !names.NameOf(static_cast<int>(*code)).empty()) return static_cast<int>(*code);
  }
  Fail(fmt::format("{} is no {}", Quote(json), names.TypeName()));
  return std::nullopt;
}

void RecordReader::ReadValue(const Json& json, bool& value) {
  if (Expect(json.is_boolean(), "true or false", json)) value = json.get<bool>();
}

void RecordReader::ReadValue(const Json& json, float& value) {
  // Compared as a double, since 1e39 is a valid JSON number but beyond what a float holds.
  const bool fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max();
  if (Expect(fits, "a number", json)) value = json.get<float>();
}

void RecordReader::ReadValue(const Json& json, double& value) {
  if (Expect(json.is_number(), "a number", json)) value = json.get<double>();
}

void RecordReader::ReadValue(const Json& json, std::string& value) {
  if (Expect(json.is_string(), "a text", json)) value = json.get<std::string>();
}

void RecordReader::ReadValue(const Json& json, Vec2& value) {
  const bool isPair = json.is_array() && json.size() == 2;
  // For anything but an object, contains is false, so a list of three numbers ends in the fault
  // too.
  if (!Expect(isPair || (json.contains("x") && json.contains("y")), "[x, y]", json)) return;
  // The coordinates add no step to the path and are not announced: a fault in x is reported at the
  // pair.
  ReadValue(isPair ? json[0] : json["x"], value.x);
  ReadValue(isPair ? json[1] : json["y"], value.y);
}

void RecordReader::ReadValue(const Json& json, Color& value) {
  const auto color = json.is_string() ? ParseHexColor(json.get_ref<const std::string&>()) : std::nullopt;
  if (Expect(color.has_value(), "\"#RRGGBB\"", json)) value = *color;
}

}  // namespace tavrin
