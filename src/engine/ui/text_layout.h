#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/ui/fonts.h"
#include "engine/ui/line_breaks.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace tavrin {

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

// A text's glyphs in one endless line, measured in em.
struct ShapedText {
  ShapedText(std::string_view text, const TextStyle& style);

  RichText rich;
  // Those of control characters have no face.
  std::vector<Glyph> glyphs;
  // With kerning and letter spacing.
  std::vector<float> advances;
};

// A shaped text broken into lines at one font size.
struct TextBlock {
  TextBlock(const ShapedText& text, const TextStyle& style, float fontSize, float maxWidth);
  // The largest that the style allows and the box holds; failing that, the smallest.
  static TextBlock Fit(const ShapedText& text, const TextStyle& style, Vec2 box);

  // A box is no limit along an axis on which it has no length.
  bool FitsIn(Vec2 box) const;
  // Where a line's baseline starts when the block is aligned in a rectangle.
  Vec2 Pen(std::size_t line, const Rect& rect, Vec2 align) const;

  float size = 0;
  float lineStep = 0;
  Vec2 extent;
  bool cutsWord = false;
  // Their widths are in em.
  std::vector<TextLine> lines;
};

}  // namespace tavrin
