#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tavrin {

// The characters from `begin` up to `end`, without the line feed or the spaces at which it was broken.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
};

// Breaks at line feeds, and wherever else it must to stay within `maxWidth`: between words, after a
// hyphen, or beside a Chinese character, but never so that a line starts with closing punctuation or ends
// with opening punctuation. A last line of only one or two Chinese characters or numbers is lent from the
// line before until it holds three, where it has room. A word longer than a line is cut. `advances` has a
// width for each character.
std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float maxWidth);

// Whether the break before that character cuts a word in two.
bool CutsWord(std::u32string_view text, std::size_t index);

}  // namespace tavrin
