/*
 * Builds a list of the reports in the database next to a sheet that shows one page of the selected
 * one. W, S and clicks lead to ShowReport, which sets selectIndex and opens the first page; A, D
 * and the arrow buttons lead to ShowReportPage, which sets selectPage. Init builds the list and
 * the sheet before it selects a line, because ShowReport writes to both.
 */
#include "screens/reports/ui_report_panel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "engine/ui/scroll_view.h"
#include "screens/help/legend.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kWindowSize{1640, 820};
constexpr Vec2 kListSize{680, 540};
constexpr Vec2 kLineSize{640, 84};
constexpr float kLinePitch = 90;
constexpr Vec2 kSheetSize{820, 620};

}  // namespace

void UIReport::Init(Report shown) {
  report = std::move(shown);
  Build(kLineSize, report.isUnlock ? report.name : TextKey{}, false);
  if (report.isUnlock) {
    nameT->style.align = kLeft;
  } else {
    nameT->SetText("?");
  }
}

void UIReportPanel::OnEnable() { Listen(EventManager::OnKeyDownEvent(), &UIReportPanel::OnKeyDownEvent); }

void UIReportPanel::Init() {
  Node& body =
      AddWindow(GetNode(), TextKey{"ReportTitle"}, kWindowSize, [this] { GetNode().Destroy(); }).body;
  list_ = &AddScrollList(body, "List", kListSize);
  list_->GetNode().Pin(kTopLeft, {8, -10});
  BuildSheet(body);
  AddKeyAdvice(body, TextKey{"KeysReadAdvice"});

  const ReportManager& reports = *ReportManager::GetInstance();
  // The database sets the order; the report shown is the manager's, which has to know every ID
  // because the result is dereferenced at once.
  for (const Report& row : ReportDB::Load()) AddLine(*reports.GetReport(row.ID));
  list_->SetContentHeight(kLinePitch * uiReports.size());
  AddText(body, "Progress", fmt::format("{}/{}", reports.GetUnlockReports().size(), uiReports.size()),
          theme::kNumber, {kLineSize.x, 60})
      .GetNode()
      .Pin(kBottomLeft, {8, 66});
  if (!uiReports.empty()) ShowReport(0);
}

void UIReportPanel::BuildSheet(Node& body) {
  Node& sheet = AddPanel(body, "Sheet", kSheetSize, theme::kScroll).Pin(kTopRight, {-8, -10});
  reportBackground_ = &AddPicture(sheet, "Picture", {}, {110, 110});
  reportBackground_->GetNode().Pin(kTop, {0, -40});
  pageT_ = &AddText(sheet, "Text", {}, theme::kInkBody, {kSheetSize.x - 160, 330});
  pageT_->style.lineSpacing = ProseLineSpacing();
  pageT_->GetNode().At({0, -16});
  indexT_ = &AddText(sheet, "Page", {}, theme::kInkHeading, {160, theme::kTouchSize});
  indexT_->GetNode().Pin(kBottom, {0, 30});
  leftButton_ = &AddArrowButton(sheet, "Previous", -1, [this](int) { PageLeft(); });
  leftButton_->GetNode().Pin(kBottom, {-130, 30});
  rightButton_ = &AddArrowButton(sheet, "Next", 1, [this](int) { PageRight(); });
  rightButton_->GetNode().Pin(kBottom, {130, 30});
}

void UIReportPanel::AddLine(const Report& report) {
  // Taken before the line is added, so it is the line's own index. Lines are not removed, so the
  // click may keep it.
  const int index = static_cast<int>(uiReports.size());
  Node& node =
      list_->Content().AddChild(fmt::format("Report{}", index)).Pin(kTopLeft, {0, -kLinePitch * index});
  uiReports.emplace_back(&node.Add<UIReport>())->Init(report);
  node.Add<Button>().clicked.Add([this, index] { ShowReport(index); });
}

void UIReportPanel::ChangeOrder(int i) {
  if (!uiReports.empty()) ShowReport(Wrapped(selectIndex, i, static_cast<int>(uiReports.size())));
}

void UIReportPanel::ShowReport(int index) {
  // Off before on: in the first call both indexes are 0, and the other order would leave the line
  // dark.
  uiReports[selectIndex]->CursorOff();
  selectIndex = index;
  UIReport& line = *uiReports[index];
  line.CursorOn();
  list_->Reveal(line.GetNode());
  if (index + 1 == std::ssize(uiReports)) list_->SetValue(0);

  reportBackground_->sprite = line.report.smallIcon;
  reportBackground_->GetNode().SetActive(line.report.isUnlock && line.report.smallIcon);
  ShowReportPage(0);
}

void UIReportPanel::ShowReportPage(int page) {
  if (uiReports.empty()) return;
  const Report& report = uiReports[selectIndex]->report;
  // A report not found yet counts as having no pages, which leaves the text and the number blank.
  const int pages = report.isUnlock ? static_cast<int>(report.pages.size()) : 0;
  // PageLeft and PageRight pass on their number unchecked and rely on this clamp: with 3 pages, 3
  // gives 2 and -1 gives 0. The max is applied last, so that with no pages the -1 from min also
  // ends at 0.
  selectPage = std::max(std::min(page, pages - 1), 0);
  indexT_->SetText(pages > 0 ? fmt::format("{}/{}", selectPage + 1, pages) : std::string());
  pageT_->SetText(pages > 0 ? Lang::GetValue(report.pages[selectPage]) : std::string());
  leftButton_->SetInteractable(selectPage > 0);
  rightButton_->SetInteractable(selectPage + 1 < pages);
}

void UIReportPanel::OnKeyDownEvent(KeyCode key) {
  if (key == KeyCode::S) ChangeOrder(1);
  if (key == KeyCode::W) ChangeOrder(-1);
  if (key == KeyCode::A) PageLeft();
  if (key == KeyCode::D) PageRight();
}

}  // namespace tavrin
