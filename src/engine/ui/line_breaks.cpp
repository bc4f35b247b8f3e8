#include "engine/ui/line_breaks.h"

#include <numeric>

namespace tavrin {
namespace {

constexpr std::u32string_view kNeverFirst = U"!%),.:;?]}’”…·、。〉》」』】〕！％），．：；？］｝～";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\u3000'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAmong(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// Ideographs, kana and the full-width forms, which are written without spaces.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBefore(std::u32string_view text, std::size_t index) {
  const char32_t before = text[index - 1];
  const char32_t after = text[index];
  if (IsSpace(after)) return false;
  // A number stays on the line of the word that it counts: "1 / Poison" would read as two things.
  if (IsSpace(before)) return index < 2 || !IsDigit(text[index - 2]);
  // A number keeps the measure word that counts by it, as "5" does "点".
  if (IsDigit(before) && IsWide(after)) return false;
  // A minus stays with its number.
  const bool dash = (before == U'-' && !IsDigit(after)) || (before == U'—' && after != U'—');
  return (dash || IsWide(before) || IsWide(after)) && !IsAmong(kNeverFirst, after) &&
         !IsAmong(kNeverLast, before);
}

// Whether what is left of the paragraph is too little to stand on a line of its own: one or two ideographs,
// or a bracketed number, with the punctuation around them. A number counts as one, however many its digits;
// brackets and stops count for nothing. Words are left alone.
bool IsOrphan(std::u32string_view text, std::size_t index) {
  constexpr int kLonelyCharacters = 2;
  int characters = 0;
  for (std::size_t at = index; at < text.size() && text[at] != U'\n'; ++at) {
    const char32_t c = text[at];
    if (IsSpace(c)) return false;
    const bool sameNumber = IsDigit(c) && at > index && IsDigit(text[at - 1]);
    if (IsAmong(kNeverFirst, c) || IsAmong(kNeverLast, c) || sameNumber) continue;
    if (++characters > kLonelyCharacters) return false;
  }
  return true;
}

// The width of the paragraph from `index` to its end.
float RestWidth(std::u32string_view text, std::span<const float> advances, std::size_t index) {
  float width = 0;
  for (; index < text.size() && text[index] != U'\n'; ++index) width += advances[index];
  return width;
}

// Moves a break at `index` back until the paragraph's last line is no orphan, where that line can take
// what it is lent.
std::size_t WithCompany(std::u32string_view text, std::span<const float> advances, std::size_t begin,
                        std::size_t index, float maxWidth) {
  while (IsOrphan(text, index)) {
    std::size_t earlier = index - 1;
    while (earlier > begin && !MayBreakBefore(text, earlier)) --earlier;
    if (earlier <= begin || RestWidth(text, advances, earlier) > maxWidth) break;
    index = earlier;
  }
  return index;
}

// Where the line that starts at `begin` stops: at a line feed, the text's end or the next line's start.
std::size_t LineStop(std::u32string_view text, std::span<const float> advances, std::size_t begin,
                     float maxWidth) {
  float width = 0;
  std::size_t stop = begin;
  for (; stop < text.size() && text[stop] != U'\n'; ++stop) {
    width += advances[stop];
    if (width <= maxWidth || stop == begin || IsSpace(text[stop])) continue;
    for (std::size_t index = stop; index > begin; --index) {
      if (MayBreakBefore(text, index)) return WithCompany(text, advances, begin, index, maxWidth);
    }
    break;
  }
  return stop;
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
  std::vector<TextLine> lines;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t stop = LineStop(text, advances, begin, maxWidth);
    const bool wrapped = stop < text.size() && text[stop] != U'\n';
    std::size_t end = stop;
    float width = std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f);
    while (end > begin && IsSpace(text[end - 1]) && (wrapped || width > maxWidth)) width -= advances[--end];
    lines.push_back({begin, end, width});
    begin = wrapped ? stop : stop + 1;
  }
  return lines;
}

bool CutsWord(std::u32string_view text, std::size_t index) {
  return index > 0 && text[index - 1] != U'\n' && !MayBreakBefore(text, index);
}

}  // namespace tavrin
