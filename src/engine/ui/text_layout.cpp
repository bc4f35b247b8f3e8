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

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

bool IsLatinLetter(char32_t character) {
  constexpr char32_t kFirstAccented = 0xC0;
  constexpr char32_t kLastLatin = 0x24F;
  const char32_t lower = character | 0x20;
  return (lower >= U'a' && lower <= U'z') || (character >= kFirstAccented && character <= kLastLatin);
}

bool IsWordCharacter(char32_t character) { return IsDigit(character) || IsLatinLetter(character); }

// Whether the character is part of a number: a digit; a sign or a multiplier before one; a separator between
// two; a percent sign after one; or an X that stands alone for a number to come.
bool IsFigure(std::u32string_view text, std::size_t i) {
  const char32_t before = i > 0 ? text[i - 1] : U'\0';
  const char32_t after = i + 1 < text.size() ? text[i + 1] : U'\0';
  switch (const char32_t character = text[i]) {
    case U'+':
    case U'-':
    case U'\u2212': return IsDigit(after) && !IsLatinLetter(before);
    case U'.':
    case U',':
    case U':':
    case U'/': return IsDigit(before) && IsDigit(after);
    case U'%': return IsDigit(before);
    case U'x':
    case U'\u00D7':
      return (IsDigit(after) && !IsLatinLetter(before)) || (IsDigit(before) && !IsLatinLetter(after));
    case U'X': return !IsWordCharacter(before) && !IsWordCharacter(after);
    default: return IsDigit(character);
  }
}

// The face of the first word after a number; failing one, the font's own.
Typeface* FaceOfWordsAfter(FontChain& font, std::u32string_view text, std::size_t number) {
  for (std::size_t i = number; i < text.size(); ++i) {
    if (text[i] > U' ' && !IsFigure(text, i)) return font.Find(text[i]).face;
  }
  return font.Find(U'a').face;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : rich(style.richText ? ParseRichText(text) : ParsePlainText(text)) {
  FontChain& font = Service<Fonts>().Get(style.font);
  const std::u32string& characters = rich.characters;
  // The face of the last word, which a number that follows it matches.
  Typeface* words = nullptr;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t character = characters[i] == U'\t' ? U' ' : characters[i];
    const bool figure = character >= U' ' && IsFigure(characters, i);
    if (figure && !words) words = FaceOfWordsAfter(font, characters, i);
    const Glyph glyph = character < U' ' ? Glyph{}
                        : figure         ? font.FindFigure(character, *words)
                                         : font.Find(character);
    if (!figure && character > U' ') words = glyph.face;
    if (glyph.face && i > 0 && glyphs.back().face == glyph.face && glyphs.back().scale == glyph.scale) {
      advances.back() += glyph.face->Kerning(characters[i - 1], character) * glyph.scale;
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
  if (!lines.empty()) extent.y = size * kLineHeight + lineStep * static_cast<float>(lines.size() - 1);
}

TextBlock TextBlock::Fit(const ShapedText& text, const TextStyle& style, Vec2 box) {
  TextBlock block(text, style, style.size, box.x);
  while (style.minSize > 0 && block.size > style.minSize && (block.cutsWord || !block.FitsIn(box))) {
    block = TextBlock(text, style, std::max(block.size * kShrinkStep, style.minSize), box.x);
  }
  return block;
}

bool TextBlock::FitsIn(Vec2 box) const {
  const float slack = 2 * kSlack * size;
  return (box.x <= 0 || extent.x <= box.x + slack) && (box.y <= 0 || extent.y <= box.y + slack);
}

Vec2 TextBlock::Pen(std::size_t line, const Rect& rect, Vec2 align) const {
  const Vec2 topLeft = rect.At(align) + Vec2{-lines[line].width * size * align.x, extent.y * (1 - align.y)};
  return topLeft - Vec2{0, size * kBaseline + lineStep * static_cast<float>(line)};
}

}  // namespace tavrin
