/*
 * Draws a text and measures it, working out each result when it is first asked for and keeping it
 * in Cache. Shaped holds glyphs and advances in em and checks the style they were made for; Fitted
 * lays them out and checks the box, so the style may be changed without notice. Draw then goes
 * over the visible glyphs up to three times with a GlyphBrush, which chooses the pixel size and
 * gets each glyph from the shared atlas.
 */
#include "engine/ui/text.h"

#include <numeric>

#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"

namespace tavrin {
namespace {

float RoundTo(float value, float step) { return std::round(value / step) * step; }

Color Faded(Color color, Color like) { return color.WithAlpha(color.a * like.a); }

bool IsUpright(const Transform& toPixels) {
  constexpr float kTolerance = 0.002f;
  // A mirrored or empty x axis makes the limit zero or less, so nothing passes.
  const float limit = toPixels.xAxis.x * kTolerance;
  return std::abs(toPixels.xAxis.y) < limit && std::abs(toPixels.yAxis.x) < limit &&
         std::abs(toPixels.yAxis.y - toPixels.xAxis.x) < limit;
}

// Draws the glyphs of one text. Upright text at rest is crisp: its glyphs are made for its very size and
// laid on the pixel grid. Otherwise they come, a little too large, from a ladder of sizes, so that text
// moves smoothly and a growing card does not fill the atlas.
class GlyphBrush {
 public:
  GlyphBrush(Painter& painter, float fontSize, bool atRest)
      : painter_(painter), toPixels_(painter.place.toPixels) {
    // The longer axis decides, so that text scaled unevenly has enough pixels both ways.
    const float em = fontSize * std::max(toPixels_.xAxis.Length(), toPixels_.yAxis.Length());
    crisp_ = atRest && IsUpright(toPixels_) && em >= kSmallestEm && em <= GlyphAtlas::kLargestEm;
    em_ = crisp_ ? RoundTo(em, kSubpixel) : LadderSize(em);
    // Font size 20 at 40 pixels to the em gives 0.5. Either way em_ is at least 6, so it can
    // divide.
    unitsPerPixel_ = fontSize / em_;
  }

  void Draw(const Glyph& glyph, Vec2 pen, float outline, Color color) const {
    // Outlines go to quarter pixels too, so that close widths share an atlas entry.
    GlyphAtlas::Request request{glyph.face, glyph.index, em_, 0,
                                RoundTo(outline / unitsPerPixel_, kSubpixel)};
    Transform toPixels{.origin = toPixels_(pen)};
    if (crisp_) {
      // The whole pixel places the glyph and the rest is drawn into it: 10.6 is rounded to 10.5,
      // which gives origin 10 and shift 0.5.
      const float x = RoundTo(toPixels.origin.x, em_ < kLargeEm ? kSubpixel : 1);
      toPixels.origin = {std::floor(x), std::round(toPixels.origin.y)};
      request.shift = x - toPixels.origin.x;
    } else {
      // The entry's box is in glyph pixels, so the axes take it to units and from there to the
      // screen.
      toPixels.xAxis = toPixels_.xAxis * unitsPerPixel_;
      toPixels.yAxis = toPixels_.yAxis * unitsPerPixel_;
    }
    const GlyphAtlas::Entry& entry = atlas_.Get(request);
    if (entry.page >= 0) painter_.DrawGlyph(entry.page, entry.part, entry.box, toPixels, color);
  }

 private:
  // Quarters allow four shifts for a glyph, which bounds its copies in the atlas at one size.
  static constexpr float kSubpixel = 0.25f;
  static constexpr float kSmallestEm = 6;
  // From here on a fraction of a pixel no longer shows.
  static constexpr float kLargeEm = 40;
  static constexpr float kOversampling = 1.3f;

  // The rungs lie half an octave apart.
  static float LadderSize(float em) {
    // An em of 20 pixels asks for 26 and gets the rung 32; 36 asks for 40 and gets 45. The surplus
    // ends at 40, and past the largest em the glyph is stretched.
    const float wanted = std::max({em, kSmallestEm, std::min(em * kOversampling, kLargeEm)});
    return std::min(std::round(std::exp2(std::ceil(2 * std::log2(wanted)) / 2)), GlyphAtlas::kLargestEm);
  }

  Painter& painter_;
  GlyphAtlas& atlas_ = Service<GlyphAtlas>();
  Transform toPixels_;
  bool crisp_ = false;
  float em_ = 0;
  float unitsPerPixel_ = 0;
};

// Calls `visit` with the index and the pen position of each glyph in the lines that can be seen.
template <class Visit>
void ForEachGlyph(const ShapedText& text, const TextBlock& block, const Rect& rect, Vec2 align,
                  const Painter& painter, const Visit& visit) {
  for (std::size_t row = 0; row < block.lines.size(); ++row) {
    const TextLine& line = block.lines[row];
    Vec2 pen = block.Pen(row, rect, align);
    // Line widths are in em. The margin of a font size or more around the line leaves room for ink
    // that reaches beyond the advances.
    if (!painter.CanSee({pen - Vec2{1, 1} * block.size, pen + Vec2{line.width + 1, 2} * block.size}))
      continue;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (text.glyphs[i].face) visit(i, pen);
      pen.x += text.advances[i] * block.size;
    }
  }
}

// How far ink spreads, in em.
constexpr float kInkWeight = 0.018f;

// The same hue, no lighter than reads on a light ground.
Color AsInk(Color color) {
  constexpr float kLightest = 0.36f;
  const float lightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  // White, of lightness 1, is scaled to 0.36, while red, at 0.299, is left alone. The lower limit
  // on the divisor also keeps black from dividing by zero.
  const float shade = kLightest / std::max(lightness, kLightest);
  return color * Color{shade, shade, shade};
}

}  // namespace

// What has been worked out so far, and for which style and box.
struct Text::Cache {
  // Whether the text is drawn where it was last time; a first time counts.
  bool NotePlace(const Rect& onScreen) {
    constexpr float kUnnoticed = 0.02f;
    const Rect before = std::exchange(drawnAt, onScreen).value_or(onScreen);
    return Distance(before.min, onScreen.min) < kUnnoticed && Distance(before.max, onScreen.max) < kUnnoticed;
  }

  TextStyle style;
  std::optional<ShapedText> shaped;
  std::optional<float> unwrappedWidth;
  float preferredFor = 0;
  std::optional<Vec2> preferred;
  Vec2 fittedFor;
  std::optional<TextBlock> fitted;
  std::optional<Rect> drawnAt;
};

Text::Text(std::string text, TextStyle look, Color tint) : style(std::move(look)), text_(std::move(text)) {
  color = tint;
}

Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // With no shaped text, the next call to Shaped renews the whole cache.
  if (cache_) cache_->shaped.reset();
}

std::string Text::PlainText() const {
  return style.richText ? EncodeUtf8(ParseRichText(text_).characters) : text_;
}

Text::Cache& Text::Shaped() const {
  if (!cache_) cache_ = std::make_unique<Cache>();
  Cache& cache = *cache_;
  if (cache.shaped && cache.style == style) return cache;

  // Size, wrapping and the like do not touch glyphs measured in em, so such changes keep the
  // shaping and redo the layout.
  const bool sameGlyphs = cache.shaped && cache.style.font == style.font &&
                          cache.style.richText == style.richText &&
                          cache.style.letterSpacing == style.letterSpacing;
  // Fields not named here are emptied, which drops the old measures. The last place is carried
  // over so that a text that changes where it stands still counts as at rest.
  cache = {.style = style,
           .shaped = sameGlyphs ? std::move(*cache.shaped) : ShapedText(text_, style),
           .drawnAt = cache.drawnAt};
  return cache;
}

Text::Cache& Text::Fitted() const {
  Cache& cache = Shaped();
  const Vec2 box = GetNode().Size();
  if (!cache.fitted || cache.fittedFor != box) cache.fitted = TextBlock::Fit(*cache.shaped, style, box);
  cache.fittedFor = box;
  return cache;
}

float Text::PreferredWidth() const {
  Cache& cache = Shaped();
  if (!cache.unwrappedWidth)
    cache.unwrappedWidth = TextBlock(*cache.shaped, style, style.size, kNoWrap).extent.x;
  return *cache.unwrappedWidth;
}

float Text::PreferredHeight() const { return PreferredSize(GetNode().Size().x).y; }

Vec2 Text::PreferredSize(float maxWidth) const {
  Cache& cache = Shaped();
  if (!cache.preferred || cache.preferredFor != maxWidth) {
    // Measured at the full style size, without shrinking. One width is remembered, so asking for
    // two in turn lays the text out each time.
    cache.preferred = TextBlock(*cache.shaped, style, style.size, maxWidth).extent;
  }
  cache.preferredFor = maxWidth;
  return *cache.preferred;
}

bool Text::Overflows() const { return !Fitted().fitted->FitsIn(GetNode().Size()); }

Vec2 Text::FittedSize() const { return Fitted().fitted->extent; }

float Text::FittedFontSize() const { return Fitted().fitted->size; }

float Text::CharacterX(std::size_t index) const {
  const Cache& cache = Fitted();
  // The box starts at zero, unlike LocalRect, so the result counts from the left edge. It runs
  // along the first line, which suits text that does not wrap, and an index past the end gives the
  // end of the text.
  const Rect box{{}, GetNode().Size()};
  if (cache.fitted->lines.empty()) return box.At(style.align).x;
  const std::vector<float>& advances = cache.shaped->advances;
  const float ems =
      std::accumulate(advances.begin(), advances.begin() + std::min(index, advances.size()), 0.f);
  return cache.fitted->Pen(0, box, style.align).x + ems * cache.fitted->size;
}

void Text::Draw(Painter& painter) {
  if (text_.empty() || color.a <= 0 || style.size <= 0) return;
  Cache& cache = Fitted();
  const ShapedText& text = *cache.shaped;
  const TextBlock& block = *cache.fitted;
  // A square of one font size shows moves, turns and changes of scale alike, and the glyphs are
  // not crisp while these last.
  const bool atRest = cache.NotePlace(painter.place.toPixels(Rect{{}, {style.size, style.size}}));
  const GlyphBrush brush(painter, block.size, atRest);
  const Rect rect = GetNode().LocalRect();

  const auto forEachGlyph = [&](const auto& draw) {
    ForEachGlyph(text, block, rect, style.align, painter, [&](std::size_t i, Vec2 pen) {
      const std::optional<Color>& tag = text.rich.colors[i];
      const bool asInk = tag && style.tagsAsInk;
      draw(text.glyphs[i], pen, asInk ? kInkWeight * block.size : 0,
           tag ? Faded(asInk ? AsInk(*tag) : *tag, color) : color);
    });
  };
  // Each pass covers the whole text before the next begins, so no glyph's shadow or outline lies
  // over its neighbour's fill.
  if (style.shadowOffset != Vec2{}) {
    forEachGlyph([&](const Glyph& glyph, Vec2 pen, float weight, Color ink) {
      brush.Draw(glyph, pen + style.shadowOffset, style.outline + weight, Faded(style.shadowColor, ink));
    });
  }
  if (style.outline > 0) {
    forEachGlyph([&](const Glyph& glyph, Vec2 pen, float weight, Color ink) {
      brush.Draw(glyph, pen, style.outline + weight, Faded(style.outlineColor, ink));
    });
  }
  forEachGlyph(
      [&](const Glyph& glyph, Vec2 pen, float weight, Color ink) { brush.Draw(glyph, pen, weight, ink); });
}

}  // namespace tavrin
