/*
 * Tracks unlocked reports per save slot. LoadReports copies the table and sets each flag from the
 * store; a report event then goes through SetReportState, which changes the copy in memory and the
 * stored flag together. Loading, storing and deleting share UnlockKey, so a change to its format
 * cuts off flags already stored.
 */
#include "run/lore/report_manager.h"

#include "core/content/content.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/model/rows.h"
#include "engine/log.h"
#include "run/lore/save_slot.h"

namespace tavrin {
namespace {

std::string UnlockKey(int slot, int reportID) {
  return SaveSlotKey(slot, fmt::format("Report{}_IsUnlock", reportID));
}

}  // namespace

Report Report::Clone() const {
  Report copy = *this;
  copy.isUnlock = false;
  return copy;
}

const ReportDB& ReportDB::LoadDB() { return LoadTable<ReportDB>(); }
const Report* ReportDB::GetReportByID(int ID) const { return FindRow(reports, ID); }
const Report* ReportDB::GetReportByIndex(int index) const { return RowAt(reports, index); }
int ReportDB::GetIndexByReportID(int ID) const { return IndexOfRow(reports, ID); }
std::vector<std::string> ReportDB::GetReportNames() const { return NamesOf(reports, &Report::name); }

void ReportManager::OnEnable() { Listen(EventManager::OnReportEvent(), &ReportManager::OnReportEvent); }

void ReportManager::LoadReports() {
  const int slot = CurrentSaveSlot();
  allReports_ = ReportDB::Load();
  for (Report& report : allReports_) {
    // Overwrites the flag authored in the table: a missing key reads as 0 and leaves the report
    // locked, and no number but 1 unlocks it.
    report.isUnlock = SaveManager::GetInstance()->GetInt(UnlockKey(slot, report.ID), 0, kSaveKeySection) == 1;
  }
}

const Report* ReportManager::GetReport(int reportID) const { return FindRow(allReports_, reportID); }

std::vector<Report> ReportManager::GetUnlockReports() const {
  return Filtered(allReports_, &Report::isUnlock);
}

void ReportManager::SetReportState(int reportID, bool isUnlock) {
  Report* report = FindRow(allReports_, reportID);
  // Returning here keeps a flag for an unknown ID out of the store.
  if (!report) return LogWarning("There is no report {}", reportID);
  report->isUnlock = isUnlock;
  SaveManager::GetInstance()->SetInt(UnlockKey(CurrentSaveSlot(), reportID), isUnlock, kSaveKeySection);
}

void ReportManager::DeleteArchive(int archiveID) {
  for (const Report& report : ReportDB::Load()) {
    SaveManager::GetInstance()->DeleteKey(UnlockKey(archiveID, report.ID), kSaveKeySection);
  }
}

}  // namespace tavrin
