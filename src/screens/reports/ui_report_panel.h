#pragma once

#include <vector>

#include "run/lore/report_manager.h"
#include "screens/keyboard/key_line.h"

namespace tavrin {

class Image;
class ScrollView;
class UIButton;

// A line of the list. A report that has not been found keeps its name to itself.
class UIReport : public KeyLine {
 public:
  Report report;

  void Init(Report shown);
};

// Lists every report and, beside the list, shows the pages of the highlighted one.
class UIReportPanel : public Component {
 public:
  std::vector<Ref<UIReport>> uiReports;
  int selectIndex = 0;
  int selectPage = 0;

  void Init();
  // Moves the highlight by `i` lines, round the ends of the list.
  void ChangeOrder(int i);
  void PageLeft() { ShowReportPage(selectPage - 1); }
  void PageRight() { ShowReportPage(selectPage + 1); }

 protected:
  void OnEnable() override;

 private:
  void BuildSheet(Node& body);
  void AddLine(const Report& report);
  void ShowReport(int index);
  void ShowReportPage(int page);
  void OnKeyDownEvent(KeyCode key);

  Ref<ScrollView> list_;
  Ref<Image> reportBackground_;
  Ref<Text> pageT_;
  Ref<Text> indexT_;
  Ref<UIButton> leftButton_;
  Ref<UIButton> rightButton_;
};

}  // namespace tavrin
