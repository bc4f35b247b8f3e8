// Every card and every page of every event is readable in both languages.

#include <gtest/gtest.h>

#include "core/model/item_db.h"
#include "dev/road.h"
#include "engine/ui/text.h"
#include "run/dialogs/dialog_db.h"
#include "screens/ui_run_screens.h"
#include "widgets/cards/card_face.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// Fails for a text that would have to shrink below this share of its size.
void ExpectReadable(const Node& screen, float smallestShare) {
  for (Text* text : screen.GetAllActive<Text>()) {
    if (text->style.minSize == 0) continue;
    text->style.minSize = text->style.size * smallestShare;
    EXPECT_FALSE(text->Overflows()) << text->PlainText();
  }
}

class RoadTextFitTest : public testing::TestWithParam<const char*> {
 protected:
  Dialog onePage;
  Sandbox game{{.language = GetParam()}};
};

TEST_P(RoadTextFitTest, Cards) {
  CardFace& face = CardFace::AddTo(UIManager::GetInstance()->screenLayer);
  for (const ItemPtr& card : SomeCards(static_cast<int>(ItemDB::LoadDB().items.size()))) {
    face.Show(*card, true);
    ExpectReadable(face.GetNode(), 0.7f);
  }
}

TEST_P(RoadTextFitTest, Dialogs) {
  StandAtFirstFork(game);
  for (const Dialog& dialog : DialogDB::LoadDB().dialogs) {
    for (const DialogContent& page : dialog.contents) {
      onePage = {.title = dialog.title, .contents = {page}};
      UIRunScreens::GetInstance()->CreateDialogPanel(onePage);
      ExpectReadable(*game.FindNode("Dialog"), 0.7f);
      UIRunScreens::GetInstance()->CloseDialogPanel(onePage);
      game.Step();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RoadTextFitTest, testing::Values("en", "zh-CN"));

}  // namespace
}  // namespace tavrin
