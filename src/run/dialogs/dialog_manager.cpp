/*
 * Turns dialog events into panels and state changes. An event reaches OnDialogEvent, which finds
 * the live row, asks DialogScreens to open or close the panel, and on Finish writes the state.
 * SetAllDialogState moves rows on from Start, and GetDialogState reads the same rows back.
 */
#include "run/dialogs/dialog_manager.h"

#include "battle/units/unit.h"
#include "core/events/event_manager.h"
#include "core/model/rows.h"
#include "engine/log.h"
#include "run/hero.h"
#include "run/run_screens.h"

namespace tavrin {
namespace {

// The application's copy of the rows, which the states are written into.
struct LiveDialogs {
  std::vector<Dialog> rows = DialogDB::LoadDB().dialogs;
};

}  // namespace

void DialogManager::OnEnable() { Listen(EventManager::OnDialogEvent(), &DialogManager::OnDialogEvent); }

Dialog* DialogManager::GetDialog(int ID) const { return FindRow(Service<LiveDialogs>().rows, ID); }

std::optional<DialogState> DialogManager::GetDialogState(int dialogID) const {
  const Dialog* dialog = GetDialog(dialogID);
  return dialog ? std::optional(dialog->state) : std::nullopt;
}

void DialogManager::ShowDialog(int ID) { OnDialogEvent(ID, DialogState::Start); }

void DialogManager::SetAllDialogState() {
  const Unit* hero = GetHero();
  const Status* heroStatus = hero ? &hero->GetStatus() : nullptr;
  for (Dialog& dialog : Service<LiveDialogs>().rows) {
    // Only rows still in Start are tested, so a finished dialog is not turned back into Satisfied.
    // Without a hero the conditions get a null status.
    if (dialog.state == DialogState::Start &&
        dialog.triggerConditions.isTriggerConditionsSatisfied(heroStatus, nullptr)) {
      dialog.state = DialogState::Satisfied;
    }
  }
}

void DialogManager::OnDialogEvent(int dialogID, DialogState dialogState) {
  Dialog* dialog = GetDialog(dialogID);
  if (!dialog) return LogWarning("There is no dialog {}", dialogID);

  // Without screens no panel opens or closes, yet a Finish is still recorded.
  auto* screens = Find<DialogScreens>();
  if (dialogState == DialogState::Start) {
    if (screens) screens->CreateDialogPanel(*dialog);
  } else if (dialogState == DialogState::Finish) {
    if (screens) screens->CloseDialogPanel(*dialog);
    dialog->state = DialogState::Finish;
  }
}

}  // namespace tavrin
