#pragma once

#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
