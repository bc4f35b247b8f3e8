/*
 * Runs the content checker on a throwaway project and compares its return value and its report
 * with what is expected. The fixture writes the least content that passes, a test then adds files
 * or names another folder, and Check loads it all and collects the output in one stream.
 */
#include "dev/check.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "support/inline_content.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

// A small project of its own, checked against the game's baked assets.
class CheckTest : public testing::Test {
 protected:
  CheckTest() {
    // mkdtemp overwrites the X's in place, hence the writable string; every test gets a folder to
    // itself.
    std::string pattern = testing::TempDir() + "check-XXXXXX";
    project = mkdtemp(pattern.data());
    for (const char* table : {"ItemDB", "SkillDB", "TextDB", "ImageDB"}) {
      Write(fmt::format("content/tables/{}.json", table), "{}");
    }
    // One row here and four empty tables make up the "5 tables with 1 rows" of the summary.
    Write("content/tables/LanguageDB.json", R"([{"key": "en", "font": "body"}])");
    Write("content/text/en/a.xml", TextFile("<UI1>Play</UI1>"));
  }
  ~CheckTest() override { fs::remove_all(project); }

  void Write(const fs::path& name, const std::string& text) const {
    fs::create_directories((project / name).parent_path());
    std::ofstream(project / name) << text;
  }

  int Check(const char* folder = "content") {
    ContentLoader loader;
    AddCoreContent(loader);
    return CheckContent(loader, project / folder, Assets(), out);
  }

  fs::path project;
  std::ostringstream out;
};

TEST_F(CheckTest, SoundContentGetsASummary) {
  // None of these may be reported: an include, a key built at run time, a path that is just a
  // prefix, and a key inside a comment, though UI1 is the one text there is.
  Write("src/menu.cpp", R"cpp(#include "UI5"
                              Show("UI1", "UI" + number, Font{"title"},
                                   Sprite{"hero/" + name});  // Not "UI2".
  )cpp");
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(out.str(), "No faults in 5 tables with 1 rows, and 1 texts in 1 languages.\n");
}

TEST_F(CheckTest, MissingAssetsAndTextsAreFoundInTablesAndCode) {
  // The quote in the character literal must not be taken for the start of a string, or the names
  // after it would be misread.
  Write("content/tables/SkillDB.json", R"([{"ID": 4, "intentIcon": "no/icon", "skillAudio": "no/sound"}])");
  Write("src/screens/menu.cpp", R"cpp(Quote('"', "PopupDesc9");
                                      const Sprite kFrame{"no/frame"};
                                      Lang::GetValue("Farewell");)cpp");
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(out.str(), R"(tables/SkillDB.json: [ID 4].intentIcon: there is no sprite "no/icon"
tables/SkillDB.json: [ID 4].skillAudio: there is no sound "no/sound"
src/screens/menu.cpp:1: there is no text "PopupDesc9" in en
src/screens/menu.cpp:2: there is no Sprite "no/frame"
src/screens/menu.cpp:3: there is no text "Farewell" in en
)");
}

TEST_F(CheckTest, AMissingFolderIsAFault) {
  EXPECT_EQ(Check("elsewhere"), 1);
  EXPECT_THAT(out.str(), testing::HasSubstr("the folder is missing"));
}

}  // namespace
}  // namespace tavrin
