/*
 * Checks authored events and dialogs for references that lead nowhere and for places where a run
 * would get stuck. AddEventRules ties each check to the record type it reads. A check receives one
 * record, looks up other tables through the Inspection where it needs them, and reports what it
 * finds there as faults without altering the record.
 */
#include "battle/units/unit_db.h"
#include "core/content/content_loader.h"
#include "core/lists.h"
#include "core/model/item_db.h"
#include "core/model/rows.h"
#include "run/dialogs/dialog_db.h"
#include "run/dialogs/helper_manager.h"
#include "run/lore/report_manager.h"
#include "run/lore/task_manager.h"
#include "run/map/scene_db.h"
#include "run/props/interact_object_db.h"
#include "run/rules/rules.h"

namespace tavrin {
namespace {

// The code raises these and then waits: the run hangs unless a helper effect answers.
constexpr ResultEvent kAwaitedEvents[] = {ResultEvent::DeathDialogStart,
                                          ResultEvent::AppearNewGameReward,
                                          ResultEvent::NewGameRewardZero,
                                          ResultEvent::NewGameRewardOne,
                                          ResultEvent::NewGameRewardTwo,
                                          ResultEvent::NewGameRewardThree,
                                          ResultEvent::StartWithTenSelect,
                                          ResultEvent::StartSpecialReward,
                                          ResultEvent::Shop,
                                          ResultEvent::DeathShop,
                                          ResultEvent::CaveEnd,
                                          ResultEvent::SwordDialogOne,
                                          ResultEvent::SwordDialogTwo,
                                          ResultEvent::SwordDialogThree,
                                          ResultEvent::SwordDialogFour,
                                          ResultEvent::TakeSmallInvest,
                                          ResultEvent::TakeBigInvest};

// Their value is a number of packs.
constexpr ResultEvent kPackEvents[] = {ResultEvent::RewardCard, ResultEvent::RemoveAndChooseInitialCards,
                                       ResultEvent::BossSpecialReward};

// What the value means depends on the event: a number of packs for some, a card's ID for
// DeleteSelectCard. RewardCard with 0 is a fault and with 1 passes; events outside both cases
// accept any value.
void CheckEventEntry(ResultEvent resultEvent, int value, Inspection& check) {
  if (std::ranges::count(kPackEvents, resultEvent) > 0 && value < 1) {
    check.Fault("value", "{} needs a pack or more", EnumName(resultEvent));
  }
  if (resultEvent == ResultEvent::DeleteSelectCard && !check.Get<ItemDB>().GetItemByID(value)) {
    check.Fault("value", "there is no card {}", value);
  }
}

void CheckEntry(const Data& entry, Inspection& check) {
  // Rows of different types come in as a plain pointer, because all that matters is whether one
  // was found.
  const auto require = [&](const void* row, std::string_view what) {
    if (!row) check.Fault("ID", "there is no {} {}", what, entry.ID);
  };
  // The data type decides in which table the ID must have a row. Types not listed here pass
  // unchecked, so a new type that refers to a table needs its own case.
  switch (entry.dataType) {
    case DataType::Dialog: return require(check.Get<DialogDB>().GetDialogByID(entry.ID), "dialog");
    case DataType::Interact:
      return require(check.Get<InteractObjectDB>().GetInteractObjectByID(entry.ID), "prop");
    case DataType::ObjectEvent:
      // GetIndexByID would not do here: its 0 stands both for the first row and for a missing one.
      return require(FindRow(check.Get<ObjectEventDB>().objectEvents, entry.ID), "object event");
    case DataType::Room: return require(check.Get<SceneDB>().GetSpecialRoomByID(entry.ID), "special room");
    case DataType::Report: return require(check.Get<ReportDB>().GetReportByID(entry.ID), "report");
    case DataType::Task: return require(check.Get<TaskDB>().GetTaskByID(entry.ID), "task");
    case DataType::UnlockUnit: return require(check.Get<UnitDB>().GetUnitByID(entry.ID), "unit");
    // For an event the ID is itself the ResultEvent, so there is no row to find and only the value
    // is checked.
    case DataType::Event: return CheckEventEntry(ResultEvent{entry.ID}, static_cast<int>(entry.value), check);
    default: return;
  }
}

// Whichever choices are drawn, and however poor the hero is, one of those shown can be picked.
void CheckPage(const DialogContent& page, Inspection& check) {
  int freeChoices = 0;
  int conditionalFreeChoices = 0;
  for (const Choice& choice : page.choices) {
    const bool isConditional = choice.conditions.hasTriggerConditions();
    // One fixed choice without conditions settles the page, whatever else is drawn.
    if (choice.isFixed && !isConditional) return;
    // Each test adds 0 or 1. Fixed choices are left out of both counts, as they take no part in
    // the draw.
    freeChoices += !choice.isFixed;
    conditionalFreeChoices += !choice.isFixed && isConditional;
  }
  const bool isDrawn = page.isRandomCount && page.randomCount > 0;
  // A draw can't show more choices than there are, so a randomCount of 5 with 3 free choices
  // counts as 3. Without a draw, all free choices are shown.
  const int shown = isDrawn ? std::min(page.randomCount, freeChoices) : freeChoices;
  // In the worst case the draw takes the conditional choices first, so it must show more than
  // there are of those. With 4 free choices, 2 of them conditional, showing 2 is a fault and
  // showing 3 passes. A page whose choices are all fixed and conditional compares 0 with 0 and is
  // a fault; a page without choices passes.
  if (!page.choices.empty() && shown <= conditionalFreeChoices) {
    check.Fault("choices", "every choice that is shown could be disabled");
  }
}

void CheckDialog(const Dialog& dialog, Inspection& check) {
  if (dialog.contents.empty()) check.Fault("contents", "a dialog needs a page");
  // The results must hold an entry equal to this one, with the dialog's own ID. Finishing some
  // other dialog doesn't count.
  const Data closing = Data::Command(DataType::Dialog, dialog.ID, static_cast<int>(DialogState::Finish));
  if (!Contains(dialog.results.list, closing)) {
    check.Fault("results", "the dialog stays open without \"Dialog {} Finish\"", dialog.ID);
  }
}

void CheckHelpers(const HelperDB& helpers, Inspection& check) {
  for (const ResultEvent resultEvent : kAwaitedEvents) {
    // An effect that answers only some of the time isn't enough, since the wait would have no end
    // in the remaining cases.
    if (!helpers.AlwaysAnswers(resultEvent)) {
      check.Fault("effects", "the run hangs unless an effect always answers {}", EnumName(resultEvent));
    }
  }
}

}  // namespace

void AddEventRules(ContentLoader& loader) {
  // The type given to AddRule has to match the first parameter of the check.
  loader.AddRule<Data>(CheckEntry);
  loader.AddRule<DialogContent>(CheckPage);
  loader.AddRule<Dialog>(CheckDialog);
  loader.AddRule<HelperDB>(CheckHelpers);
}

}  // namespace tavrin
