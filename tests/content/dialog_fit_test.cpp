/*
 * Opens dialog pages in a running sandbox game, once per language, and inspects the live nodes.
 * Both tests get past the run's first dialog and then show one page at a time as a dialog of its
 * own: create the panel, step a frame, look, close it, step again.
 */
#include <regex>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/text/lang.h"
#include "dev/menu_hands.h"
#include "engine/ui/text.h"
#include "run/dialogs/dialog_db.h"
#include "run/run_screens.h"

namespace tavrin {
namespace {

// What can be read on a phone.
constexpr float kSmallestText = 24;

TEST(Dialogs, EveryPageAndChoiceFitsTheWindowInEveryLanguage) {
  for (const char* language : {"en", "zh-CN"}) {
    Sandbox game({.language = language});
    StartFirstRun(game);
    game.Click("Dialog/Pass");
    DialogScreens& screens = *Find<DialogScreens>();

    for (const Dialog& dialog : DialogDB::LoadDB().dialogs) {
      for (DialogContent page : dialog.contents) {
        // The page is a copy, so the flag can be cleared without touching the shared data.
        page.isRandomCount = false;
        Dialog alone{.title = dialog.title, .contents = {page}};
        screens.CreateDialogPanel(alone);
        game.Step();
        for (Text* text : game.FindNode("Dialog")->GetAllActive<Text>()) {
          // Raising the minimum makes a text that would have to shrink below 24 to fit count as
          // overflowing.
          text->style.minSize = kSmallestText;
          EXPECT_FALSE(text->Overflows()) << language << ": " << text->GetText();
        }
        screens.CloseDialogPanel(alone);
        game.Step();
      }
    }
  }
}

// A name that a choice picks out in colour promises the card behind it: hovering the choice shows it.
TEST(Dialogs, EveryNamePickedOutInAChoiceShowsItsCardInEveryLanguage) {
  const std::regex picked{"<color=#[0-9A-Fa-f]{6}>([^<]+)</color>"};
  for (const char* language : {"en", "zh-CN"}) {
    Sandbox game({.language = language});
    StartFirstRun(game);
    game.Click("Dialog/Pass");
    DialogScreens& screens = *Find<DialogScreens>();

    int named = 0;
    for (const Dialog& dialog : DialogDB::LoadDB().dialogs) {
      for (DialogContent page : dialog.contents) {
        if (page.choices.empty()) continue;
        // With both flags off, Choice{row} on screen stays in step with page.choices[row].
        page.isRandomShow = page.isRandomCount = false;
        Dialog alone{.title = dialog.title, .contents = {page}};
        screens.CreateDialogPanel(alone);
        game.Step();
        for (std::size_t row = 0; row < page.choices.size(); ++row) {
          const std::string text = Lang::GetValue(page.choices[row].str);
          // A set, so a name coloured twice in one choice stands for one card in the preview.
          std::set<std::string> names;
          for (auto match = std::sregex_iterator(text.begin(), text.end(), picked);
               match != std::sregex_iterator(); ++match) {
            names.insert((*match)[1]);
          }
          game.Hover(fmt::format("Dialog/Choice{}", row));
          const Node* preview = game.FindNode("Preview");
          // A missing preview counts as no cards, which is right for a choice that names none.
          EXPECT_EQ(preview ? preview->ChildCount() : 0, std::ssize(names)) << language << ": " << text;
          named += static_cast<int>(names.size());
          game.Leave();
        }
        screens.CloseDialogPanel(alone);
        game.Step();
      }
    }
    // Zero would mean that the pattern no longer matches any text, and that no card was looked
    // for.
    EXPECT_GT(named, 0);
  }
}

}  // namespace
}  // namespace tavrin
