// The input's first byte is a width, and the rest a text to be parsed and broken into lines of that width.

#include "engine/ui/rich_text.h"

#include "engine/ui/line_breaks.h"
#include "harness/harness.h"

namespace tavrin::fuzz {
namespace {

bool IsBlank(std::u32string_view text) { return text.find_first_not_of(U" \t\r\n\u3000") == text.npos; }

void CheckLines(std::u32string_view text, float maxWidth) {
  std::vector<float> advances;
  // Widths from 0 to 4 that depend on the character alone, so no font is needed and an input
  // always breaks the same way. An a, which is 97, is 2 wide.
  for (const char32_t character : text) advances.push_back(static_cast<float>(character % 5));

  // Where the last line ended. In "one two" broken after "one" it is 3 and the next line begins at
  // 4, so the gap is the space.
  std::size_t shown = 0;
  for (const TextLine& line : BreakLines(text, advances, maxWidth)) {
    Require(shown <= line.begin && line.begin <= line.end && line.end <= text.size(),
            "lines follow each other");
    Require(IsBlank(text.substr(shown, line.begin - shown)), "only blanks are lost between lines");
    Require(line.width <= maxWidth || line.end - line.begin == 1, "only a single character overflows");
    CutsWord(text, line.begin);
    shown = line.end;
  }
  // With no lines at all, this asks that the whole text be blank.
  Require(IsBlank(text.substr(shown)), "the last line ends the text");
}

}  // namespace

std::vector<std::string> Seeds() {
  // The first character is the width: 40 for the bracket, then 16 and 5. The text after a hex
  // escape must not begin with a hex digit, or the escape would swallow it.
  return {"(Deal <color=#C8386A>7</color> damage, then <color=red>lose <color=#10203040>-2</color> block.\n",
          "\x10造成 <color=#C8386A>7</color> 点伤害，（然后）抽一张牌。</color>",
          "\x05well-worn—thread\tbare 𠀀 <color=>"};
}

void Try(std::string_view input) {
  if (input.empty()) return;
  // Through unsigned char, since a plain char may be signed and would make the byte 0xFF a width
  // of -1 rather than 255.
  const float maxWidth = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);

  const std::u32string characters = DecodeUtf8(input);
  Require(DecodeUtf8(EncodeUtf8(characters)) == characters, "whatever is decoded can be encoded");
  Require(ParsePlainText(input).characters == characters, "plain text keeps its tags");

  const RichText rich = ParseRichText(input);
  Require(rich.colors.size() == rich.characters.size(), "each character has a place for its colour");
  CheckLines(rich.characters, maxWidth);
}

}  // namespace tavrin::fuzz
