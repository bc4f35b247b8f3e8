#pragma once

#include "core/model/queries.h"
#include "engine/engine.h"
#include "run/dialogs/dialog_db.h"

namespace tavrin {

// Opens and closes dialogs on command, and keeps their states for conditions to test. The states last as
// long as the application and are never saved.
class DialogManager : public Manager<DialogManager>, public DialogQuery {
 public:
  // Null for an ID without a row.
  Dialog* GetDialog(int ID) const;
  std::optional<DialogState> GetDialogState(int dialogID) const override;
  void ShowDialog(int ID);
  // Marks as Satisfied every dialog not yet shown whose conditions hold for the hero.
  void SetAllDialogState();

 protected:
  void OnEnable() override;

 private:
  void OnDialogEvent(int dialogID, DialogState dialogState);
};

}  // namespace tavrin
