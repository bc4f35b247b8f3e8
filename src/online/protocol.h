#pragma once

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

// What the game and the leaderboard server agree on; docs/leaderboard.md lists the messages. All of it is
// in this header, so that the server needs none of the game's libraries.
namespace tavrin::protocol {

inline constexpr std::uint16_t kPort = 7272;
inline constexpr int kPageSize = 10;
inline constexpr int kMaxNameLength = 24;  // In characters.

// A reply has the type of its request.
inline constexpr std::string_view kGetSeed = "get_seed";
inline constexpr std::string_view kSendSeed = "send_seed";
inline constexpr std::string_view kSendName = "send_name";
inline constexpr std::string_view kServerCheckName = "servercheck_name";
inline constexpr std::string_view kSendScore = "send_score";
inline constexpr std::string_view kGetMyScore = "get_my_score";
inline constexpr std::string_view kGetLeaderboard = "get_ld";
inline constexpr std::string_view kKeepAlive = "pong";

inline constexpr std::string_view kAccepted = "1";
inline constexpr std::string_view kRefused = "-1";

using Message = nlohmann::ordered_json;

// Bytes that are not UTF-8 become replacement characters.
inline std::string Encode(const Message& message) {
  return message.dump(-1, ' ', false, Message::error_handler_t::replace);
}

// Nothing unless the text is a JSON object of at most `maxSize` bytes, and is not nested deeply.
inline std::optional<nlohmann::json> Decode(std::string_view text, std::size_t maxSize) {
  constexpr int kMaxDepth = 8;
  if (text.size() > maxSize) return std::nullopt;
  bool tooDeep = false;
  const auto keep = [&tooDeep](int depth, auto, auto&) {
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  auto message = nlohmann::json::parse(text, keep, /*allow_exceptions=*/false);
  if (tooDeep || !message.is_object()) return std::nullopt;
  return message;
}

// Every value is read as text, numbers too. Nothing if the key is missing or null.
inline std::optional<std::string> TextOf(const nlohmann::json& message, const char* key) {
  const auto value = message.find(key);
  if (value == message.end() || value->is_null()) return std::nullopt;
  return value->is_string() ? value->get<std::string>() : value->dump();
}

// Why a name may not be registered. The board shows names as plain text, stripped of what cannot be
// seen, so a name that would show as another's is refused: none may begin or end with a blank, or hold
// a character that shows as nothing.
enum class NameFault { None, Empty, TooLong, BlankAtEnd, Invisible };

// Controls, marks of format and direction, separators of lines, fillers and variation selectors: what
// is drawn as nothing, or is left out when a name is shown.
inline bool IsInvisible(char32_t character) {
  constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
      {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
      {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
      {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
      {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
      {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
  return std::ranges::any_of(kRanges, [character](const auto& range) {
    return range.first <= character && character <= range.second;
  });
}

// The spaces of every width, and the blank pattern of braille, which looks like one.
inline bool IsBlank(char32_t character) {
  return character == 0x20 || character == 0xA0 || character == 0x1680 ||
         (0x2000 <= character && character <= 0x200A) || character == 0x202F || character == 0x205F ||
         character == 0x2800 || character == 0x3000;
}

// The characters of UTF-8 text; nothing if it is not UTF-8.
inline std::optional<std::u32string> DecodeCharacters(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if (next >> 6 != 0x2) return std::nullopt;
      character = character << 6 | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < kShortest[length] || character > 0x10FFFF || (0xD800 <= character && character <= 0xDFFF))
      return std::nullopt;
    characters.push_back(character);
    at += length;
  }
  return characters;
}

// Bytes that are not UTF-8 count as invisible.
inline NameFault CheckName(std::string_view name) {
  const auto characters = DecodeCharacters(name);
  if (!characters) return NameFault::Invisible;
  if (characters->empty()) return NameFault::Empty;
  if (std::ranges::any_of(*characters, IsInvisible)) return NameFault::Invisible;
  if (IsBlank(characters->front()) || IsBlank(characters->back())) return NameFault::BlankAtEnd;
  if (std::ssize(*characters) > kMaxNameLength) return NameFault::TooLong;
  return NameFault::None;
}

inline std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// In a pattern, y, M, d, H, m and s each stand for one digit, and anything else for itself.
inline constexpr std::string_view kDayPattern = "yyyyMMdd";
inline constexpr std::string_view kSeedDayPattern = "yyyy-MM-dd";
inline constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view kPatternLetters = "yMdHms";

// Nothing unless the text follows the pattern to the letter and names a moment that exists.
inline std::optional<std::chrono::sys_seconds> ParseDate(std::string_view text, std::string_view pattern) {
  using namespace std::chrono;
  if (text.size() != pattern.size()) return std::nullopt;
  int fields[kPatternLetters.size()] = {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t field = kPatternLetters.find(pattern[i]);
    if (field == std::string_view::npos) {
      if (text[i] != pattern[i]) return std::nullopt;
    } else {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      fields[field] = fields[field] * 10 + (text[i] - '0');
    }
  }
  const auto [y, M, d, H, m, s] = fields;
  const year_month_day date = year(y) / M / d;
  if (y == 0 || !date.ok() || H >= 24 || m >= 60 || s >= 60) return std::nullopt;
  return sys_days(date) + hours(H) + minutes(m) + seconds(s);
}

inline std::string FormatDate(std::chrono::sys_seconds time, std::string_view pattern) {
  using namespace std::chrono;
  const year_month_day date = floor<days>(time);
  const hh_mm_ss clock(time - floor<days>(time));
  long fields[] = {int(date.year()),      unsigned(date.month()),  unsigned(date.day()),
                   clock.hours().count(), clock.minutes().count(), clock.seconds().count()};
  std::string text(pattern);
  for (auto letter = text.rbegin(); letter != text.rend(); ++letter) {
    const std::size_t field = kPatternLetters.find(*letter);
    if (field == std::string_view::npos) continue;
    *letter = static_cast<char>('0' + fields[field] % 10);
    fields[field] /= 10;
  }
  return text;
}

}  // namespace tavrin::protocol
