/*
 * Checks how content is read, from a single shorthand entry up to a whole folder of tables and
 * texts. The shorthand tests compare a spelling with the JSON record it abbreviates, or with the
 * message of the error it raises. The fixture behind the other tests holds a minimal set of files
 * in memory; each test alters it and examines the loader's faults or the loaded tables.
 */
#include "board.h"
#include "core/model/skill_db.h"
#include "engine/record_json.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(Shorthand, SpellsEntries) {
  // A bare name gets the value 1, and an attribute used as a value is stored as its ID, so
  // "/Energy" and "Skill 12 Energy" both hold 3100. The sign before a number picks the valueType:
  // "-25%" gives 200 with -25, "*200%" gives 300 with 200.
  const std::pair<const char*, const char*> cases[] = {
      {"ToDiscard", R"({"ID": 5203, "value": 1})"},
      {"Target Defense -2", R"({"affectType": 0, "ID": 3000, "value": -2})"},
      {"Damage -25%", R"({"ID": 2002, "valueType": 200, "value": -25})"},
      {"Damage *200%", R"({"ID": 2002, "valueType": 300, "value": 200})"},
      {"Damage /Energy", R"({"ID": 2002, "valueType": 350, "value": 3100})"},
      {"Damage =Defense x0.5", R"({"ID": 2002, "valueType": 800, "value": 3000, "multiple": 0.5})"},
      {"Skill 12 FireSkill 2", R"({"dataType": 1080, "ID": 12, "valueType": 1000, "value": 2})"},
      {"Skill 12 Energy", R"({"dataType": 1080, "ID": 12, "valueType": 500, "value": 3100})"},
      {"Event ChoosePathAfterCardMove", R"({"dataType": 1090, "ID": 113})"},
      {"Event Reward Boss", R"({"dataType": 1090, "ID": 1, "value": 4})"},
      {"Dialog 4 Finish", R"({"dataType": 1050, "ID": 4, "value": 3})"},
      {"Interact 3 FarStart", R"({"dataType": 1110, "ID": 3, "value": 6})"},
      {"RemoveBuff Poison", R"({"ID": 12022, "value": 1020})"},
  };
  // Both sides are compared as Data, so a field left out of the record must match the default that
  // the shorthand leaves.
  for (const auto& [text, record] : cases) EXPECT_EQ(Spelled<Data>(text), Authored<Data>(record)) << text;
}

TEST(Shorthand, SpellsAWholeEffect) {
  // "<=" is written as valueOperation 1, while ">" is the default and does not appear in the
  // record. "Energy > Speed" compares with an attribute, hence valueType 500 and Speed's ID 3003
  // as the value.
  EXPECT_EQ(ToJson(Spelled<Effect>("30% on Enemy Dead if Target HealthPoint <= 50% and Energy > Speed: "
                                   "random 1 of Skill 4, Skill 5")),
            ToJson(Authored<Effect>(R"({"chance": 30, "triggerTime": {"unitType": 5, "triggerState": 90},
                "triggerConditions": [
                  {"valueOperation": 1, "data": {"affectType": 0, "ID": 1000, "valueType": 200, "value": 50}},
                  {"data": {"ID": 3100, "valueType": 500, "value": 3003}}],
                "status": {"effectiveType": 1, "randomCount": 1, "list": ["Skill 4", "Skill 5"]}})")));
  EXPECT_EQ(Spelled<Effect>("on None: Damage").triggerTime, kAlwaysOn);
}

TEST(Shorthand, SaysWhatItCannotRead) {
  // A percentage needs an operator before it, "nan" is refused as a number, and an item count can
  // be compared with a number but not with an attribute.
  const std::pair<const char*, const char*> cases[] = {
      {"Dmg 6", R"(expected a name of AttributeType, found "Dmg" in "Dmg 6")"},
      {"Damage 6 Defense 2", R"(expected the end, found "Defense")"},
      {"Damage 6,", "a name of AttributeType is missing"},
      {"Damage 50%", "after +, - or *"},
      {"Damage nan", "expected a number"},
      {"Skill 1.5", "a whole number"},
      {"Dialog 1 Done", "a name of DialogState"},
      {"on Attack Damage 6", R"(expected ":")"},
      {"on Enemy: Damage", "a name of TriggerState"},
      {"if Defense = 1: Damage", "one of <"},
      {"if Item 0 > Energy: Damage", "expected a number"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Spelled<Effect>(text); }, ThrowsMessage<ContentError>(HasSubstr(message))) << text;
  }
}

class ContentTest : public testing::Test {
 protected:
  ContentTest() { AddCoreContent(loader); }

  // Works on a copy, so the cases of a loop do not add up. A path that already exists is replaced,
  // not extended.
  std::vector<std::string> FaultsWith(const std::string& path, const std::string& text) {
    ContentFiles changed = files;
    changed[path] = text;
    return loader.Check(changed).faults;
  }

  ContentLoader loader;
  // The smallest set that passes: card 1 needs the text UI1 in both languages and skill 1. The
  // {odd} in the English UI2 has no row in TextDB, which becomes a fault only once a card uses
  // that text.
  ContentFiles files = {
      {"tables/ItemDB/a.json", R"([{"ID": 1, "name": "UI1", "effects": ["Skill 1"]}]  // A comment.)"},
      {"tables/SkillDB.json", R"({"skills": [{"ID": 1}]})"},
      {"tables/TextDB.json", "{}"},
      {"tables/ImageDB.json", "[]"},
      {"tables/LanguageDB.json", R"([{"key": "en"}, {"key": "zh-CN"}])"},
      {"text/en/a.xml", TextFile("<UI1>a</UI1><UI2>{odd}</UI2>")},
      {"text/zh-CN/a.xml", TextFile("<UI1>a</UI1><UI2>b</UI2>")}};
};

TEST_F(ContentTest, TheFilesOfAFolderAddUpToOneTable) {
  // A file may hold a bare list of rows or an object, and only the object can set the table's own
  // fields as well.
  files["tables/ItemDB/b.json"] = R"({"isEnergyRestriction": false, "items": [{"ID": 5}]})";
  files["tables/ItemDB/c.json"] = R"([{"ID": 3, "coin": 40}])";
  const ContentLoader::Result result = loader.Check(files);
  EXPECT_THAT(result.faults, IsEmpty());

  const auto& table = result.content.Get<ItemDB>();
  EXPECT_FALSE(table.isEnergyRestriction);
  // Rows keep the order of their files instead of being sorted by ID: card 5 from b.json gets
  // index 1, although c.json adds card 3.
  EXPECT_EQ(table.GetIndexByItemID(1), 0);
  EXPECT_EQ(table.GetIndexByItemID(5), 1);
  EXPECT_EQ(table.GetItemByID(3)->coin, 40);
}

TEST_F(ContentTest, ALanguageIsOneFileOrAFolderOfThem) {
  // The exchange moves UI1 and UI2 into the single file and leaves UI3 in the folder's file, so
  // zh-CN is read from both and must still add up to 3 texts.
  files["text/zh-CN.xml"] = std::exchange(files["text/zh-CN/a.xml"], TextFile("<UI3>c</UI3>"));
  files["text/en/more/b.xml"] = TextFile("<UI3>c</UI3>");
  const ContentLoader::Result result = loader.Check(files);
  EXPECT_THAT(result.faults, IsEmpty());
  EXPECT_EQ(result.content.GetTexts("zh-CN").size(), 3);
  EXPECT_EQ(result.content.GetTexts("en").size(), 3);
}

TEST_F(ContentTest, ASkillGivesASharedBuffByNameWhicheverFileHoldsIt) {
  // The text exists in both languages, so the faults below can only be about the missing buff.
  files["text/en/b.xml"] = files["text/zh-CN/b.xml"] = TextFile("<BuffSlow>Slow</BuffSlow>");
  files["tables/SkillDB/a.json"] = R"([{"ID": 2, "buffList": ["Slow", "Self Slow -3", "Slow Energy"]}])";
  EXPECT_THAT(loader.Check(files).faults, testing::Each(HasSubstr("BuffSlow, which is no shared buff")));
  EXPECT_EQ(loader.Check(files).faults.size(), 3);

  files["tables/SkillDB/b.json"] =
      R"({"buffs": [{"ID": 7, "name": "BuffSlow", "times": 1, "effects": ["Speed -1"]}]})";
  const ContentLoader::Result result = loader.Check(files);
  EXPECT_THAT(result.faults, IsEmpty());
  const BuffList& given = result.content.Get<SkillDB>().GetSkillByID(2)->buffList;
  // The first use keeps the row's own 1 time although the second asks for -3, so an override on
  // one use does not reach the others.
  EXPECT_EQ(given[0]->ID, 7);
  EXPECT_EQ(given[0]->times, 1);
  EXPECT_EQ(given[1]->times, -3);
  EXPECT_EQ(given[1]->applyTarget, TargetType::Self);
  // A count given as an attribute becomes a further entry, CurBuffTimes Energy, behind the buff's
  // authored effects.
  EXPECT_EQ(MergeEntries(given[2]->effects).list, Spelled<Status>("Speed -1, CurBuffTimes Energy").list);
}

TEST_F(ContentTest, EachFaultNamesItsFileRowAndField) {
  // Rows are named by their ID and entries without one by their position from 0; the field "items"
  // appears only when the file holds an object. In the parse error, column 11 is the brace after
  // the stray comma. Where card 2 leads to card 3, which replaces itself, only card 3 is at fault.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"ID": 2, "cost": 1}])", "[ID 2].cost: unknown field"},
      {R"([{"ID": 2, "coin": 1, "coin": 2}])", "[ID 2].coin: the field is given twice in one object"},
      {R"({"items": [{"ID": 2, "effects": [{"chance": 1, "chance": 2}]}]})",
       "items[ID 2].effects[0].chance: the field is given twice in one object"},
      {R"([{"ID": 2,}])", "parse error at line 1, column 11"},
      {R"([{"ID": 1}])", "[ID 1].ID: the ID is already used in tables/ItemDB/a.json"},
      {R"([{"ID": -4}])", "[ID -4].ID: an ID must be given, and not be negative"},
      {R"([{"ID": 2, "effects": ["Damage", "Skill 9"]}])", "[ID 2].effects[1].ID: there is no skill 9"},
      {R"([{"ID": 2, "useConditions": "EquippedItem 9 > 0"}])",
       "[ID 2].useConditions.ID: there is no card 9"},
      {R"([{"ID": 2, "effects": [{"status": [{"ID": 5}]}]}])",
       "[ID 2].effects[0].status[ID 5].ID: 5 is no AttributeType"},
      {R"([{"ID": 2, "effects": ["Damage SpecialValue 5"]}])",
       "[ID 2].effects[0].value: 5 is no AttributeType"},
      {R"([{"ID": 2, "effects": ["ReplaceCard 9"]}])", "[ID 2].effects[0].value: there is no card 9"},
      {R"([{"ID": 2, "effects": ["ReplaceCard 3"]}, {"ID": 3, "effects": ["ReplaceCard 3"]}])",
       "[ID 3].effects: the card's replacements lead back to it"},
      {R"([{"ID": 2, "effects": ["Damage Damage, Damage Defense, Defense /Damage"]}])",
       "[ID 2].effects[0]: the special values of Damage lead back to it"},
      {R"([{"ID": 2, "effects": ["Energy Speed", "Speed =Energy"]}])",
       "[ID 2]: the special values of Energy"},
      {R"([{"ID": 2, "desc": "UI2"}])", R"([ID 2].desc: {odd} of "UI2" in en has no row in TextDB)"},
  };
  for (const auto& [rows, fault] : cases) {
    // Exactly one fault is allowed, so a mistake must not drag further reports along with it.
    EXPECT_THAT(FaultsWith("tables/ItemDB/b.json", rows),
                ElementsAre(testing::StartsWith(std::string("tables/ItemDB/b.json: ") + fault)));
  }
}

TEST_F(ContentTest, TextsMustBeWellFormedAndInEveryLanguage) {
  const std::pair<std::string, const char*> cases[] = {
      {TextFile("<UI1>again</UI1>"), "text/en/b.xml: UI1: the key is repeated"},
      {TextFile("\n<UI3>open"), "text/en/b.xml: line 2: "},
      {TextFile("<UI3>a <b>b</b></UI3>"), "text/en/b.xml: UI3: a tag in a text must be escaped"},
      {"<root/>", "text/en/b.xml: expected <root><key-value>"},
      {TextFile("<UI3>only here</UI3>"), R"(there is no text "UI3" in zh-CN)"},
  };
  for (const auto& [xml, fault] : cases)
    EXPECT_THAT(FaultsWith("text/en/b.xml", xml), ElementsAre(HasSubstr(fault)));

  // A missing text is reported once for each language. The replaced table keeps skill 1, because
  // card 1 refers to it and its loss would add another fault.
  EXPECT_THAT(
      FaultsWith("tables/SkillDB.json", R"([{"ID": 1, "buffList": [{"name": "BuffName1"}]}])"),
      ElementsAre(R"(tables/SkillDB.json: [ID 1].buffList[0].name: there is no text "BuffName1" in en)",
                  HasSubstr("in zh-CN")));
}

TEST_F(ContentTest, AMisnamedTableIsNoticed) {
  // One wrong name gives two faults, one for the table that is now absent and one for the file
  // that belongs to no table.
  files.erase("tables/ImageDB.json");
  EXPECT_THAT(FaultsWith("tables/ImagesDB.json", "[]"),
              ElementsAre("tables/ImageDB.json: the table is missing",
                          "tables/ImagesDB.json: no table has this name"));
}

TEST_F(ContentTest, TheGameRefusesWhatDoesNotLoadInTheChecksWords) {
  // Two unreadable fields in one row, to show that reading goes on after the first fault.
  files["tables/SkillDB.json"] = R"([{"ID": 1, "skillType": "Lazy", "prior": "high"}])";
  const std::vector<std::string> faults = loader.Check(files).faults;
  // ASSERT, because the next line indexes both faults.
  ASSERT_EQ(faults.size(), 2);
  // Load() throws where Check() returns a list, but with the same faults in the same order, joined
  // by line breaks.
  EXPECT_THAT([this] { loader.Load(files); }, ThrowsMessage<ContentError>(faults[0] + "\n" + faults[1]));
}

}  // namespace
}  // namespace tavrin
