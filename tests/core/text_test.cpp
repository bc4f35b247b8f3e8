/*
 * Checks text lookup, fonts, pictures per language and the filling of {key} placeholders against
 * small tables given to the engine as pairs of path and content. The fixture supplies the tables
 * before a test body runs. Tests then go through Lang, LanguageDB and SaveManager, run a frame
 * with a widget on the canvas, or call TextManager with a current and a basic set of attributes.
 * The selected language is shared state: changing it alters lookups, live widgets and the stored
 * settings together.
 */
#include "engine/ui/text.h"

#include "board.h"
#include "core/model/skill_db.h"
#include "core/settings/save_manager.h"
#include "core/text/lang.h"
#include "core/text/local_text.h"
#include "core/text/text_manager.h"
#include "engine/draw/image.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

class TextTest : public BoardTest {
 protected:
  TextTest() {
    // The order of the languages matters, because SelectLanguage takes a position in it: 0 is en,
    // 1 is zh-CN and 2 is Japanese. ImageDB lists en twice, first without pictures, so finding
    // logo_en means looking past the first match.
    ProvideContent(
        engine,
        {{"tables/LanguageDB.json", R"([{"key": "en", "font": "body", "cardFont": "body_bold"},
                                       {"key": "zh-CN", "font": "body"}, {"key": "Japanese", "font": "kana"}])"},
         {"tables/ImageDB.json",
          R"([{"langKey": "zh-CN", "imageDatas": [{"key": "logo", "sprite": "logo_zh"}]},
                                    {"langKey": "en"},
                                    {"langKey": "en", "imageDatas": [{"key": "logo", "sprite": "logo_en"}]}])"},
         {"tables/TextDB.json", R"({
            "attributeTextDatas": [{"key": "{atk}", "color": "A"}, {"key": "{atk-2}", "color": "A"},
                {"key": "{atkprecent}", "color": "A"}, {"key": "{energy}", "attributeType": "Energy", "color": "E"},
                {"key": "{bufftimes}", "attributeType": "CurBuffTimesDisplay", "color": "B"}],
            "stateTextDatas": [{"key": "{Inherent}", "state": "KeyName1", "color": "K"},
                {"key": "{option}", "state": "KeyName6", "color": "K", "isShow": false}]})"},
         {"tables/SkillDB.json", R"([
            {"ID": 1, "desc": "Hit", "effects": ["Damage 6"]},
            {"ID": 2, "desc": "Blank", "skillType": "PassiveSkill", "effects": ["on TurnStart: Skill 3"]},
            {"ID": 3, "desc": "Option", "effects": ["Damage Defense", "50%: Speed"]}])"},
         {"text/en/a.xml", TextFile("<UI1>Play &amp; <![CDATA[<b>]]> </UI1><Blank/><Hit>Hit {atk}.</Hit>")},
         {"text/en/b.xml",
          TextFile("<KeyName1>Inherent</KeyName1><KeyName6>Or</KeyName6><Option>{option} {atk}</Option>"
                   "<Rage>{bufftimes} {atk} {atkprecent}</Rage>")},
         {"text/zh-CN/a.xml", TextFile("<UI1>开始</UI1><Blank/><KeyName1>固有</KeyName1>")}});
  }

  // Colour tags as [colour text], to keep the expectations readable.
  static std::string Brief(std::string text) {
    // The pairs run in this order because ">" also ends "</color>"; replaced first, it would leave
    // a closing tag that no longer matches. "<color=#49D050>8</color>" becomes
    // "[49D050>8</color>", then "[49D050>8]", then "[49D050 8]".
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>("<color=#", "["), {"</color>", "]"}, {">", " "}}) {
      // Searching again from the start ends, since no replacement contains the text it replaces.
      for (size_t at = text.find(from); at != std::string::npos; at = text.find(from))
        text.replace(at, from.size(), to);
    }
    return text;
  }

  static std::string Replace(const char* text, const char* current, const char* basic, bool showBasic = false,
                             const Item* item = nullptr) {
    return Brief(TextManager::ReplaceSpecialString(text, Bag(current), Bag(basic), showBasic, false, item));
  }

  // A setting that was not stored reads as 0, the same as a stored 0.
  static int Setting(std::string_view key) {
    return SaveManager::GetInstance()->GetInt(key, 0, kSettingsSection);
  }
};

// Entities and CDATA are decoded and the trailing space is kept. An empty key and an unknown key
// give different texts.
TEST_F(TextTest, LooksKeysUpInTheChosenLanguage) {
  EXPECT_EQ(Lang::GetValue("UI1"), "Play & <b> ");
  EXPECT_EQ(Lang::GetValue(""), "Empty Key");
  EXPECT_EQ(Lang::GetValue("UI2"), "Miss Value");
  EXPECT_EQ(Setting(kLanguageChangedSetting), 0);

  Lang::GetInstance()->SelectLanguage(1);
  EXPECT_EQ(Lang::GetValue("UI1"), "开始");
  EXPECT_EQ(LanguageDB::LoadDB().GetLanguageIndex(), 1);
  EXPECT_EQ(Setting(kLanguageChangedSetting), 1);
}

TEST_F(TextTest, AStoredLanguageThatIsNotOfferedBecomesEnglish) {
  // The unknown language has to be stored before the database is loaded, as loading is what
  // replaces it with en, writes that back and raises the changed flag.
  SaveManager::GetInstance()->SetString(kLanguageSetting, "fr", kSettingsSection);
  EXPECT_EQ(LanguageDB::LoadDB().GetLanguageIndex(), 0);
  EXPECT_EQ(Lang::GetInstance()->GetLanguage(), "en");
  EXPECT_EQ(SaveManager::GetInstance()->GetString(kLanguageSetting, "", kSettingsSection), "en");
  EXPECT_EQ(Setting(kLanguageChangedSetting), 1);
}

TEST_F(TextTest, AWidgetFollowsTheLanguageAndGrowsOnlyOnce) {
  Node& node = engine.GetStage().Canvas().AddChild("Label");
  const Text& text = node.Add<Text>("", TextStyle{.font = {"title"}, .size = 20});
  auto& local = node.Add<LocalText>("UI1");
  engine.Frame(0);
  EXPECT_EQ(text.GetText(), "Play & <b> ");

  // No frame runs between a selection and the checks, so SelectLanguage itself has to refresh live
  // widgets.
  Lang::GetInstance()->SelectLanguage(2);
  EXPECT_EQ(text.style.font.name, "kana");
  Lang::GetInstance()->SelectLanguage(1);
  EXPECT_EQ(text.GetText(), "开始");
  // The widget gets its own "title" back after kana, although zh-CN names "body" as its font.
  EXPECT_EQ(text.style.font.name, "title");
  // The size ends at 26 after a frame and two language changes; growth from 20 must not add up
  // with each refresh.
  EXPECT_EQ(text.style.size, 26);

  local.useCardFont = true;
  // With changeValue off the font still follows the language, while the text keeps its last value.
  local.changeValue = false;
  Lang::GetInstance()->SelectLanguage(0);
  EXPECT_EQ(text.GetText(), "开始");
  EXPECT_EQ(text.style.font.name, "body_bold");
}

TEST_F(TextTest, AFontShrinksUntilItFitsOrReachesTheFloor) {
  Node& node = engine.GetStage().Canvas().AddChild("Label").Sized({400, 30});
  Text& text = node.Add<Text>("One line", TextStyle{.size = 40});
  ASSERT_TRUE(text.Overflows());
  FitFontSize(text);
  EXPECT_FALSE(text.Overflows());
  EXPECT_LE(text.FittedSize().y, 30);
  // The lower bound catches a fit that shrinks far more than the 30 high box requires.
  EXPECT_GT(text.FittedSize().y, 24);
  EXPECT_EQ(text.style.size, 40);

  // The fit follows the new box without another FitFontSize call. At the floor the text still
  // overflows, and its height is the preferred height scaled by smallest size over styled size.
  node.size.y = 3;
  EXPECT_TRUE(text.Overflows());
  EXPECT_FLOAT_EQ(text.FittedSize().y, text.PreferredHeight() * kSmallestFontSize / 40);
}

TEST_F(TextTest, APictureIsThatOfTheCurrentLanguage) {
  Node& node = engine.GetStage().Canvas().AddChild("Logo");
  const Image& image = node.Add<Image>();
  node.Add<LocalImage>("logo").setNativeSize = false;
  engine.Frame(0);
  EXPECT_EQ(image.sprite.name, "logo_en");
  EXPECT_FALSE(ImageDB::LoadDB().GetSpriteByKey("Japanese", "logo"));
}

TEST_F(TextTest, NumbersAreColouredAgainstTheirStandingValue) {
  // A value above the basic one is shown in 49D050, one below it in FB4E00, and an equal one in
  // the colour from the table. With showBasic the basic number itself is shown, and {energy} shows
  // it even without that flag.
  EXPECT_EQ(Replace("{atk}", "Damage 8", "Damage 6"), "[49D050 8]");
  EXPECT_EQ(Replace("{atk}", "Damage 5", "Damage 6"), "[FB4E00 5]");
  EXPECT_EQ(Replace("{atk}", "Damage 6", "Damage 6"), "[A 6]");
  EXPECT_EQ(Replace("{atk}", "Damage 8", "Damage 6", true), "[A 6]");
  EXPECT_EQ(Replace("{energy}", "Energy 5", "Energy 2"), "[E 2]");
  // A weakened blow deals nothing rather than less than nothing.
  EXPECT_EQ(Replace("{atk}", "Damage 0, Damage -1", "Damage 0"), "[A 0]");
  // Both sums are -1 and are raised to 0 before the comparison: 0 equals the basic 0 above, but is
  // below the basic 2 here.
  EXPECT_EQ(Replace("{atk}", "Damage 2, Damage -3", "Damage 2"), "[FB4E00 0]");
  // Unknown keys, a stray brace and an unclosed key pass through unchanged.
  EXPECT_EQ(Replace("a {Inherent} {odd} } {atk", "", ""), "a [K Inherent] {odd} } {atk");
}

TEST_F(TextTest, SomeNumbersAreLoweredForACardInTheHand) {
  const ItemPtr card = Card("{}");
  EXPECT_EQ(Replace("{atk-2}", "Damage 8", "Damage 8", false, card.get()), "[A 8]");
  board.piles[UnitType::HandCard] = {card};
  EXPECT_EQ(Replace("{atk-2} {atk}", "Damage 8", "Damage 8", false, card.get()), "[A 6] [A 8]");
  // The 2 comes off before the multiplier: (8 - 2) * 200% is 12, whereas taking it off last would
  // give 14.
  EXPECT_EQ(Replace("{atk-2}", "Damage 8, Damage *200%", "Damage 8", false, card.get()), "[49D050 12]");
}

TEST_F(TextTest, ACardIsDescribedWithItsSkillsAndThoseOfItsPassives) {
  AddHero("Damage 2, Defense 5");
  const ItemPtr card =
      Card(R"({"desc": "Blank", "inherent": true, "effects": ["Skill 2, Skill 99, Skill 1"]})");
  // The hero's Damage 2 raises Hit from 6 to 8 and the Defense of 5 in skill 3 to 7. Skill 3 is
  // reached through passive skill 2 and comes after the card's own skill 1, though skill 2 is
  // listed first. Skill 99 is in no table and adds nothing.
  EXPECT_EQ(Brief(TextManager::GetDesc(*card, false)), "[K Inherent]. Hit [49D050 8].[K Or] [49D050 7]");
  EXPECT_EQ(DrawsMade(), 1);
  EXPECT_EQ(Brief(TextManager::GetDesc(*card, true)), "[K Inherent]. Hit [A 6].[K Or] [A 5]");
  // Here the {option} marker is dropped and the space after it stays, unlike in the full
  // description.
  EXPECT_EQ(Brief(TextManager::GetOptionDesc(*card)), " [49D050 7]");
  EXPECT_THAT(TextManager::Getkeys(TextManager::GetUnReplaceDesc(*card) + "{Inherent}"),
              ElementsAre("{Inherent}"));

  const ItemPtr bare = Card(R"({"desc": "Blank", "inherent": true})");
  EXPECT_EQ(TextManager::GetOptionDesc(*bare), "");
  Lang::GetInstance()->SelectLanguage(1);
  // The full stop after the state word changes with the language too.
  EXPECT_EQ(Brief(TextManager::GetDesc(*bare, true)), "[K 固有]。");
}

TEST_F(TextTest, ABuffSignsItsNumbersButNotItsStacks) {
  const auto buff = Authored<Buff>(
      R"({"desc": "Rage", "times": 3, "effects": ["CurBuffTimesDisplay CurBuffTimes, Damage CurBuffTimes"]})");
  // Three stacks give Damage 3, shown as +3, and {atkprecent} shows five times that, +15; the
  // stack count itself has no sign.
  EXPECT_EQ(Brief(TextManager::GetBuffDesc(buff)), "[B 3] [A +3] [A +15]");
}

TEST_F(TextTest, OnlyNumTakesTheGivenNumber) {
  EXPECT_EQ(TextManager::ReplaceStringNumber("{num} of {num} {atk} {num", 4), "4 of 4 {atk} {num");
}

}  // namespace
}  // namespace tavrin
