#pragma once

#include <string>
#include <vector>

#include "core/model/conditions.h"
#include "core/model/run_types.h"
#include "core/text/text_key.h"
#include "engine/asset_name.h"

namespace tavrin {

struct Choice {
  TextKey str;
  bool isFixed = false;   // Always shown, after the others.
  Conditions conditions;  // The choice is shown disabled unless they hold.
  Status results;
};
TAVRIN_RECORD(Choice, str, isFixed, conditions, results)

// A page of a dialog. One without choices has a button to pass it.
struct DialogContent {
  TextKey str;
  Sprite icon;
  bool isAutoPlay = false;  // The page turns by itself.
  float autoplayDuration = 2;
  bool isRandomShow = false;   // The choices that are not fixed are shuffled,
  bool isRandomCount = false;  // or only `randomCount` of them are shown.
  int randomCount = 0;
  std::vector<Choice> choices;
};
TAVRIN_RECORD(DialogContent, str, icon, isAutoPlay, autoplayDuration, isRandomShow, isRandomCount,
              randomCount, choices)

// Pages that are shown in order. Picking a choice raises its results and turns the page.
struct Dialog {
  int ID = -1;
  DialogState state = DialogState::Start;
  TextKey title;
  Conditions triggerConditions;  // What makes the dialog Satisfied.
  std::vector<DialogContent> contents;
  Status results;  // Raised after the last page. The dialog stays open unless they finish it.
};
TAVRIN_RECORD(Dialog, ID, state, title, triggerConditions, contents, results)

struct DialogDB {
  std::vector<Dialog> dialogs;

  static const DialogDB& LoadDB();
  const Dialog* GetDialogByID(int ID) const;

  // Lookups for authoring tools.
  int GetIndexByDialogID(int ID) const;
  const Dialog* GetDialogByIndex(int index) const;
  std::vector<std::string> GetDialogNames() const;
};
TAVRIN_RECORD(DialogDB, dialogs)

}  // namespace tavrin
