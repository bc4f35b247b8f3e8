#pragma once

#include <string>
#include <vector>

#include "core/text/text_key.h"
#include "engine/asset_name.h"
#include "engine/engine.h"
#include "engine/record.h"

namespace tavrin {

// A document of the world's lore.
struct Report {
  TextKey name;
  int ID = 0;
  Sprite icon;
  Sprite smallIcon;
  bool isUnlock = false;
  std::vector<TextKey> pages;

  // A locked copy.
  Report Clone() const;
};
TAVRIN_RECORD(Report, name, ID, icon, smallIcon, isUnlock, pages)

struct ReportDB {
  std::vector<Report> reports;

  static const ReportDB& LoadDB();
  const Report* GetReportByID(int ID) const;

  // Lookups for authoring tools.
  static const std::vector<Report>& Load() { return LoadDB().reports; }
  const Report* GetReportByIndex(int index) const;
  int GetIndexByReportID(int ID) const;
  std::vector<std::string> GetReportNames() const;
};
TAVRIN_RECORD(ReportDB, reports)

// Keeps which reports the player has found. A find is stored at once, and for good.
class ReportManager : public Manager<ReportManager> {
 public:
  void LoadReports();
  // Null for an ID without a row.
  const Report* GetReport(int reportID) const;
  std::vector<Report> GetUnlockReports() const;
  void SetReportState(int reportID, bool isUnlock);
  // Deletes the stored finds of a save slot.
  static void DeleteArchive(int archiveID);

 protected:
  void Awake() override { LoadReports(); }
  void OnEnable() override;

 private:
  void OnReportEvent(int reportID) { SetReportState(reportID, true); }

  std::vector<Report> allReports_;
};

}  // namespace tavrin
