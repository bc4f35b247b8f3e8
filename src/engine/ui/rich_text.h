#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace tavrin {

// Bytes that are not UTF-8 each read as U+FFFD.
std::u32string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view characters);

// Characters, and for each the colour that the tags around it ask for.
struct RichText {
  std::u32string characters;
  std::vector<std::optional<Color>> colors;
};

// Reads colour tags, which may nest. One that is never closed holds to the end; whatever is not a
// well-formed tag, or closes nothing, stays in the text as it was written.
RichText ParseRichText(std::string_view text);
RichText ParsePlainText(std::string_view text);

// The text inside a colour tag. `hex` is RRGGBB.
std::string Colored(std::string_view hex, std::string_view text);
std::string Colored(Color color, std::string_view text);

}  // namespace tavrin
