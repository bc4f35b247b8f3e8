/*
 * Follows text from its bytes to its measured lines: markup becomes characters with a colour for
 * each, UTF-8 is decoded and encoded, lines are broken at a given width, and a Text component
 * reports its size. The first tests call free functions and need no engine. Those on TextTest
 * change the style, the string or the node between measurements, and so also check that no measure
 * is left over from before the change.
 */
#include "engine/ui/text.h"

#include <gmock/gmock.h>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/ui/fonts.h"
#include "engine/ui/line_breaks.h"
#include "engine/ui/rich_text.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

TEST(RichText, TagsNestAndAnUnclosedOneHoldsToTheEnd) {
  // Eight digits carry an alpha, here 0. A closing tag goes back to the colour around it, so d is
  // red again, and e has none.
  const RichText rich = ParseRichText("a<color=#FF0000>b<color=#00ff0000>牌</color>d</color>e<color=blue>f");
  const Color red{1, 0, 0};
  EXPECT_EQ(EncodeUtf8(rich.characters), "ab牌def");
  EXPECT_THAT(rich.colors,
              ElementsAre(std::nullopt, red, Color{0, 1, 0, 0}, red, std::nullopt, Color{0, 0, 1}));
}

TEST(RichText, WhatIsNoTagStaysAsWritten) {
  // The minus sign brings one of these to six characters after the #, but it is no hex digit. A
  // closing tag with nothing open is plain text too.
  for (const char* text : {"1 < 2 > 0", "</color>", "<color=#12345>", "<color=#12345G>", "<color=#-12345>",
                           "<color=#>", "<color=mauve>", "<color=#FF0000", "<color=", "<b>x</b>"}) {
    EXPECT_EQ(EncodeUtf8(ParseRichText(text).characters), text);
  }
}

TEST(Utf8, EveryLengthSurvivesAndBadBytesSwallowNothing) {
  EXPECT_EQ(DecodeUtf8("aé牌😀"), U"aé牌😀");
  EXPECT_EQ(EncodeUtf8(U"aé牌😀"), "aé牌😀");
  // Each byte that fits nowhere becomes one U+FFFD, and reading goes on right behind it, so the z
  // after a cut sequence survives. Decoded blindly, C0 BC would give 0x3C and ED A0 80 would give
  // U+D800.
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
  // A character is one unit wide here. "each gives 1" would fit into 13, but a number stays with
  // the word it counts. 造成伤害 fills a line of 4, yet 。 may not begin the next, so 害 moves down with
  // it; likewise （ may not end a line. A word longer than the line is cut, with at least one
  // character on each line, even at width 0.5.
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
      // Blanks dropped at a break must not count: "deal" before three spaces is 4 wide.
      EXPECT_EQ(line.width, line.end - line.begin);
    }
    EXPECT_EQ(lines, expected);
  }
}

class TextTest : public testing::Test {
 protected:
  Engine engine;
  // The node and its text are built from the engine above them, so these members must keep their
  // order.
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
  // The spacing stretches the step to the second line but not the first line: 36 + 1.5 * 36 = 90.
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 90);
  text.style.size = 60;
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 2 * width);

  text.SetText("Deal <color=#14850E>six</color> damage to every enemy");
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 2 * width);
  text.style.richText = false;
  EXPECT_GT(text.PreferredWidth(), 3 * width);
}

TEST_F(TextTest, ShrinksNoFurtherThanItMay) {
  // A single line fits from size 21 down, as 0.7 * 30 = 21. At 25 the text needs two lines of 30
  // each, too much for a height of 36, while a limit of 18 lets it get down to 21.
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
  // A Chinese character is as wide as the font size, so two take 2 * 30.
  EXPECT_FLOAT_EQ(widthOf("卡牌"), 60);
}

TEST_F(TextTest, AMissingOrBrokenFontIsNamed) {
  text.style.font = {"runes"};
  // Naming a font does not load it; the measurement is what has to find it.
  EXPECT_THAT([&] { text.PreferredWidth(); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("runes")));
  EXPECT_THAT([] { Typeface(Service<Assets>().Folder() / "fonts/index.json"); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("index.json")));
}

}  // namespace
}  // namespace tavrin
