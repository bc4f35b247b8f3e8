/*
 * Turns a text into glyphs with advances in em, then breaks them into lines at a font size. Glyphs
 * and advances don't depend on that size, so Fit can build one block after another from the same
 * ShapedText until one fits. Widths of lines become node units only when multiplied by the block's
 * size.
 */
#include "engine/ui/text_layout.h"

#include "engine/engine.h"

namespace tavrin {
namespace {

// In em. This baseline centres capitals and ideographs alike in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.94f;
// A text must fit a box of its own preferred size, whatever the rounding.
constexpr float kSlack = 0.002f;

constexpr float kShrinkStep = 0.96f;

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : rich(style.richText ? ParseRichText(text) : ParsePlainText(text)) {
  FontChain& font = Service<Fonts>().Get(style.font);
  const std::u32string& characters = rich.characters;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t character = characters[i] == U'\t' ? U' ' : characters[i];
    const Glyph glyph = character < U' ' ? Glyph{} : font.Find(character);
    // Kerning is added to the advance before this glyph, and only when both come from the same
    // face. Each character pushes one glyph and one advance, so the indices of all three lists
    // match.
    if (glyph.face && i > 0 && glyphs.back().face == glyph.face) {
      advances.back() += glyph.face->Kerning(characters[i - 1], character);
    }
    glyphs.push_back(glyph);
    advances.push_back(glyph.face ? glyph.advance + style.letterSpacing : 0);
  }
}

TextBlock::TextBlock(const ShapedText& text, const TextStyle& style, float fontSize, float maxWidth)
    : size(fontSize),
      lineStep(fontSize * kLineHeight * style.lineSpacing),
      lines(BreakLines(text.rich.characters, text.advances,
                       style.wrap && maxWidth > 0 ? maxWidth / fontSize + kSlack : kNoWrap)) {
  for (const TextLine& line : lines) {
    extent.x = std::max(extent.x, line.width * size);
    cutsWord = cutsWord || CutsWord(text.rich.characters, line.begin);
  }
  // The last line counts with its plain height: at size 10 and lineSpacing 2, three lines take 12
  // + 2 * 24 = 60.
  if (!lines.empty()) extent.y = size * kLineHeight + lineStep * static_cast<float>(lines.size() - 1);
}

TextBlock TextBlock::Fit(const ShapedText& text, const TextStyle& style, Vec2 box) {
  TextBlock block(text, style, style.size, box.x);
  // A word cut in two counts as not fitting. From size 28 with minSize 27, the next step of 26.88
  // is raised to 27, which ends the loop.
  while (style.minSize > 0 && block.size > style.minSize && (block.cutsWord || !block.FitsIn(box))) {
    block = TextBlock(text, style, std::max(block.size * kShrinkStep, style.minSize), box.x);
  }
  return block;
}

bool TextBlock::FitsIn(Vec2 box) const {
  // Wrapping already grants one kSlack beyond the box, so the test has to allow more than that.
  const float slack = 2 * kSlack * size;
  return (box.x <= 0 || extent.x <= box.x + slack) && (box.y <= 0 || extent.y <= box.y + slack);
}

Vec2 TextBlock::Pen(std::size_t line, const Rect& rect, Vec2 align) const {
  const Vec2 topLeft = rect.At(align) + Vec2{-lines[line].width * size * align.x, extent.y * (1 - align.y)};
  return topLeft - Vec2{0, size * kBaseline + lineStep * static_cast<float>(line)};
}

}  // namespace tavrin
