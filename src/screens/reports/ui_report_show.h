#pragma once

#include "engine/input/keys.h"
#include "engine/node.h"
#include "run/lore/report_manager.h"

namespace tavrin {

class Text;

// Presents one report: its picture lights up, sinks back, and the pages fade in over it one by one.
class UIReportShow : public Component {
 public:
  int selectIndex = 0;
  // The page has faded in, and the next may be asked for.
  bool canClick = false;

  void Init(Report report);
  // Turns the page. The last one stays.
  void OnClick();

 protected:
  void OnEnable() override;

 private:
  void Build();
  void ShowPage();
  void OfferNext();
  Routine BackgroundLight();
  Routine ChangeDark();
  Routine PageChangeColor();
  void OnKeyDownEvent(KeyCode key);

  Report report_;
  Ref<Node> background_;
  Ref<Node> backing_;
  Ref<Text> pageT_;
  Ref<Node> next_;
};

}  // namespace tavrin
