#include "engine/ui/text.h"

#include <gmock/gmock.h>

#include "engine/assets.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/stage.h"
#include "engine/ui/fonts.h"
#include "engine/ui/line_breaks.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

TEST(RichText, TagsNestAndAnUnclosedOneHoldsToTheEnd) {
  const RichText rich = ParseRichText("a<color=#FF0000>b<color=#00ff0000>牌</color>d</color>e<color=blue>f");
  const Color red{1, 0, 0};
  EXPECT_EQ(EncodeUtf8(rich.characters), "ab牌def");
  EXPECT_THAT(rich.colors,
              ElementsAre(std::nullopt, red, Color{0, 1, 0, 0}, red, std::nullopt, Color{0, 0, 1}));
}

TEST(RichText, WhatIsNoTagStaysAsWritten) {
  for (const char* text : {"1 < 2 > 0", "</color>", "<color=#12345>", "<color=#12345G>", "<color=#-12345>",
                           "<color=#>", "<color=mauve>", "<color=#FF0000", "<color=", "<b>x</b>"}) {
    EXPECT_EQ(EncodeUtf8(ParseRichText(text).characters), text);
  }
}

TEST(Utf8, EveryLengthSurvivesAndBadBytesSwallowNothing) {
  EXPECT_EQ(DecodeUtf8("aé牌😀"), U"aé牌😀");
  EXPECT_EQ(EncodeUtf8(U"aé牌😀"), "aé牌😀");
  const std::pair<std::string_view, std::u32string_view> broken[] = {
      {"\x80z", U"\uFFFDz"},                    // nothing to continue
      {"\xE7\x89z", U"\uFFFD\uFFFDz"},          // cut short
      {"z\xE7", U"z\uFFFD"},                    // cut short by the end
      {"\xC0\xBC", U"\uFFFD\uFFFD"},            // a '<' in disguise
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
  };
  for (const auto& [bytes, characters] : broken) EXPECT_EQ(DecodeUtf8(bytes), characters);
}

TEST(LineBreaks, FallWhereAReaderExpectsThem) {
  const struct {
    std::u32string_view text;
    float width;
    std::string_view lines;
  } cases[] = {
      {U"deal six damage", 8, "deal six|damage|"},
      {U"each gives 1 Poison", 13, "each gives|1 Poison|"},
      {U"deal   six", 5, "deal|six|"},
      {U"one\n\n two", 9, "one|| two|"},
      {U"half-dead", 7, "half-|dead|"},
      {U"cost -12", 7, "cost|-12|"},
      {U"unbreakable", 4, "unbr|eaka|ble|"},
      {U"ab", 0.5f, "a|b|"},
      {U"造成伤害。抽牌", 4, "造成伤|害。抽牌|"},
      {U"获得四点格挡。\n抽牌", 5, "获得四|点格挡。|抽牌|"},
      {U"获得（格挡）", 3, "获得|（格|挡）|"},
      {U"造成120点", 4, "造成|120点|"},
      {U"获得格挡（0）", 6, "获得|格挡（0）|"},
      {U"每回合力量+3。", 6, "每回合力|量+3。|"},
      {U"造成等于格挡的伤害（24）。", 9, "造成等于格挡的|伤害（24）。|"},
      {U"累计击败12个精英。", 7, "累计击败|12个精英。|"},
      {U"给你腾出个位子。", 6, "给你腾出|个位子。|"},
      {U"若无格挡，先获得5点格挡。", 9, "若无格挡，先获得|5点格挡。|"},
      {U"", 4, ""},
  };
  for (const auto& [text, width, expected] : cases) {
    std::string lines;
    for (const TextLine& line : BreakLines(text, std::vector<float>(text.size(), 1), width)) {
      lines += EncodeUtf8(text.substr(line.begin, line.end - line.begin)) + "|";
      EXPECT_EQ(line.width, line.end - line.begin);
    }
    EXPECT_EQ(lines, expected);
  }
}

class TextTest : public testing::Test {
 protected:
  Engine engine;
  Node& node = engine.GetStage().Canvas().AddChild("text");
  Text& text = node.Add<Text>("Deal six damage to every enemy", TextStyle{.size = 30});
};

TEST_F(TextTest, MeasuresFollowTheTextTheStyleAndTheNode) {
  const float width = text.PreferredWidth();
  node.size = {width, text.PreferredHeight()};
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 36);
  EXPECT_FALSE(text.Overflows());

  node.size.x -= 5;
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 72);
  EXPECT_TRUE(text.Overflows());
  text.style.lineSpacing = 1.5f;
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 90);
  text.style.size = 60;
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 2 * width);

  text.SetText("Deal <color=#14850E>six</color> damage to every enemy");
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 2 * width);
  text.style.richText = false;
  EXPECT_GT(text.PreferredWidth(), 3 * width);
}

TEST_F(TextTest, ShrinksNoFurtherThanItMay) {
  node.size = {text.PreferredWidth() * 0.7f, 36};
  text.style.minSize = 25;
  EXPECT_TRUE(text.Overflows());
  text.style.minSize = 18;
  EXPECT_FALSE(text.Overflows());
}

TEST_F(TextTest, KernsAndFallsBackOnTheChineseFont) {
  const auto widthOf = [this](std::string_view shown) {
    text.SetText(shown);
    return text.PreferredWidth();
  };
  EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
  EXPECT_FLOAT_EQ(widthOf("卡牌"), 60);
}

TEST_F(TextTest, NumbersInBodyTextComeFromTheFiguresFaceOnTheSameBaseline) {
  FontChain& body = Service<Fonts>().Get(text.style.font);
  Typeface& letters = *body.Find(U'H').face;
  Typeface* const figures = body.FindFigure(U'0', letters).face;
  ASSERT_NE(figures, body.Find(U'0').face);
  const struct {
    std::string_view text;
    // A '#' under each character that comes from the figures face.
    std::string_view marks;
  } cases[] = {
      {"Lose -3, gain +25% X times; 1,000 at 3:05, 6x. Hand: 8 (Level-2, x-ray)",
       "     ##       #### #        #####    ####  ##        #        #        "},
      {"Deal <color=#14850E>18</color> damage.", "     ##        "},
      {"造成X点伤害3次，-2", "  #   #  ##"},
  };
  for (const auto& [shown, marks] : cases) {
    const ShapedText shaped(shown, text.style);
    std::string found;
    for (const Glyph& glyph : shaped.glyphs) found += glyph.face == figures ? '#' : ' ';
    EXPECT_EQ(found, marks) << shown;
  }
  EXPECT_GT(ShapedText("造成3点", text.style).glyphs[2].scale,
            ShapedText("Deal 3", text.style).glyphs[5].scale)
      << "figures grow to stand among Chinese characters";

  // The figure stands on the baseline and as tall as the letters' own would.
  constexpr float kSize = 100;
  // Serifs reach a pixel past the baseline, and ink is rounded to whole pixels.
  constexpr float kTolerance = 2.5f;
  text.style.size = kSize;
  text.SetText("H1H");
  node.size = {400, 200};
  DrawList list;
  PaintStage(engine.GetStage(), kLayoutSize, list);
  ASSERT_EQ(list.points.size(), 3 * 4);
  // The bottom and the top of a glyph's quad.
  const auto edges = [&](std::size_t quad) {
    const auto y = [&](std::size_t corner) { return list.points[4 * quad + corner].position.y; };
    return std::minmax({y(0), y(1), y(2), y(3)});
  };
  const auto [letterBottom, letterTop] = edges(0);
  const auto [figureBottom, figureTop] = edges(1);
  EXPECT_NEAR(figureBottom, letterBottom, kTolerance);
  EXPECT_NEAR(figureTop - figureBottom, letters.FigureHeight() * kSize, kTolerance);
  EXPECT_LT(figureTop, letterTop - kTolerance) << "figures stand a little below the capitals";
}

TEST_F(TextTest, AMissingOrBrokenFontIsNamed) {
  text.style.font = {"runes"};
  EXPECT_THAT([&] { text.PreferredWidth(); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("runes")));
  EXPECT_THAT([] { Typeface(Service<Assets>().Folder() / "fonts/index.json"); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("index.json")));
}

}  // namespace
}  // namespace tavrin
