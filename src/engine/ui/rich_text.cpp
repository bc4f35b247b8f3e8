/*
 * Turns UTF-8 into UTF-32 and back, and reads colour tags into one optional colour per character.
 * The readers walk a string view from its front: a Take function removes what it has read, and the
 * loops go on until the view is empty. ParseRichText tries a tag first and falls back to a single
 * character, which is how malformed tags stay in the text.
 */
#include "engine/ui/rich_text.h"

#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace tavrin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The smallest character that takes one, two, three and four bytes, and the first beyond Unicode.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000, 0x110000};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
// Limits the search for '>', so a stray opening does not scan the whole text. Named colours make
// shorter tags.
constexpr std::size_t kLongestOpenTag = std::string_view("<color=#RRGGBBAA>").size();

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"green", 0x008000}, {"grey", 0x808080},
    {"orange", 0xFFA500}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

// The bytes must not be empty. On an error just the first one is removed, so decoding takes up
// again at the next.
char32_t TakeCharacter(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || bytes.size() < length - 1) return kReplacement;

  // Drops the length bits: E2 82 AC starts with 2 and comes to 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (const char byte : bytes.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // The lower bound refuses spellings longer than needed, such as C0 80 for 0.
  if (surrogate || code < kFirstOfLength[length - 1] || code >= kFirstOfLength[length]) return kReplacement;
  bytes.remove_prefix(length - 1);
  return code;
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (value == name) return Color::Hex(rgb);
  }
  if (!value.starts_with('#')) return std::nullopt;
  value.remove_prefix(1);
  std::uint32_t bits = 0;
  const char* const end = value.data() + value.size();
  // Stray characters stop the number early. An empty number, or one too long for 32 bits, gets
  // past here and fails the length checks below.
  if (std::from_chars(value.data(), end, bits, 16).ptr != end) return std::nullopt;
  if (value.size() == 6) return Color::Hex(bits);
  if (value.size() == 8) return Color::Hex(bits >> 8, (bits & 0xFF) / 255.f);
  return std::nullopt;
}

std::optional<Color> TakeOpenTag(std::string_view& text) {
  if (!text.starts_with(kOpen)) return std::nullopt;
  const std::size_t end = text.substr(0, kLongestOpenTag).find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::optional<Color> color = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
  if (color) text.remove_prefix(end + 1);
  return color;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
  std::u32string characters;
  while (!bytes.empty()) characters += TakeCharacter(bytes);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string bytes;
  for (const char32_t code : characters) {
    int following = 0;
    while (following < 3 && code >= kFirstOfLength[following + 1]) ++following;
    // For 0x20AC two bytes follow: the mark's low byte is E0, which with the top bits, 2, gives
    // E2. The cast drops what lies above the byte.
    const unsigned lengthMark = following == 0 ? 0 : 0xFF80 >> following;
    bytes += static_cast<char>(lengthMark | code >> (6 * following));
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
  }
  return bytes;
}

RichText ParseRichText(std::string_view text) {
  RichText rich;
  // The innermost colour is last, so a closing tag brings back the one around it.
  std::vector<Color> open;
  while (!text.empty()) {
    if (const std::optional<Color> color = TakeOpenTag(text)) {
      open.push_back(*color);
    } else if (!open.empty() && text.starts_with(kClose)) {
      open.pop_back();
      text.remove_prefix(kClose.size());
    } else {
      rich.characters += TakeCharacter(text);
      rich.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
  }
  return rich;
}

RichText ParsePlainText(std::string_view text) {
  RichText plain{DecodeUtf8(text)};
  plain.colors.resize(plain.characters.size());
  return plain;
}

std::string Colored(std::string_view hex, std::string_view text) {
  return fmt::format("{}#{}>{}{}", kOpen, hex, text, kClose);
}

std::string Colored(Color color, std::string_view text) {
  // Channels are expected from 0 to 1: 0.5 rounds to 128, written 80. Alpha is left out.
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return Colored(fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b)), text);
}

}  // namespace tavrin
