#include <gtest/gtest.h>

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
        page.isRandomCount = false;
        Dialog alone{.title = dialog.title, .contents = {page}};
        screens.CreateDialogPanel(alone);
        game.Step();
        for (Text* text : game.FindNode("Dialog")->GetAllActive<Text>()) {
          text->style.minSize = kSmallestText;
          EXPECT_FALSE(text->Overflows()) << language << ": " << text->GetText();
        }
        screens.CloseDialogPanel(alone);
        game.Step();
      }
    }
  }
}

}  // namespace
}  // namespace tavrin
