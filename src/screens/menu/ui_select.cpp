/*
 * Asks before a run is given up. Awake builds the window with its two buttons: cancelling only
 * closes it, while confirming removes the current archive, reloads the main menu and opens the
 * setup for archiveType.
 */
#include "screens/menu/ui_select.h"

#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/saves/archive_manager.h"
#include "screens/ui_screen_manager.h"
#include "widgets/theme/builders.h"

namespace tavrin {

void UISelect::Awake() {
  Node& body = AddWindow(GetNode(), TextKey{"AbandonTitle"}, {980, 500}).body;
  AddPicture(body, "Portrait", Sprite{"portrait/death"}, {200, 200}).GetNode().Pin(kTopLeft, {30, -16});
  Text& question = AddLabel(body, "Question", TextKey{"AbandonQuestion"}, theme::kLead, {580, 200});
  question.style.align = kLeft;
  question.GetNode().Pin(kTopRight, {-30, -16});

  AddButton(body, "Confirm", TextKey{"AbandonConfirm"}, [this] { StartNewGame(); })
      .GetNode()
      .Pin(kBottom, {-195, 10});
  AddButton(
      body, "Cancel", TextKey{"AbandonCancel"}, [this] { DestroyPanel(); }, ButtonStyle::Primary)
      .GetNode()
      .Pin(kBottom, {195, 10});
}

void UISelect::StartNewGame() {
  // The run is removed before the menu is loaded, so that the menu is not built around a run that
  // is about to go.
  ArchiveManager::GetInstance()->RemoveCurrentArchive();
  auto* screens = UIScreenManager::GetInstance();
  // First, so that the challenge finds the buttons as they should be and can hide them.
  screens->LoadMain();
  screens->CreateSetup(archiveType);
  // Last, since the setup above still reads archiveType from this panel.
  DestroyPanel();
}

}  // namespace tavrin
