#pragma once

#include <vector>

#include "core/model/run_types.h"
#include "engine/asset_name.h"
#include "engine/node.h"

namespace tavrin {

class Image;
class UIChooseButton;
class UIManager;
struct Scene;

// Shows the chapter as a strip of steps in the information bar and, at each step, slides in a button for
// every type of room that the chapter has left.
class UIPathChoose : public Component {
 public:
  static UIPathChoose& AddTo(UIManager& hub);

  // Top first.
  std::vector<Ref<UIChooseButton>> uiChooseButtons;
  // One for each step.
  std::vector<Ref<Image>> points;

  void Init(const Scene& scene);
  // Offers the current step; the last one is the boss, without a choice.
  void ShowNextPathChoose();
  // Raises PathChoose. A choice that came from a button is taken from its budget.
  void Choose(const UIChooseButton* button, LevelType levelType);
  void DestoryButtons();
  // Slides the column of rooms off the edge while something stands in front of it, and back once each
  // thing that asked it aside has let it back.
  void StepAside(bool aside);

 private:
  void DrawPoints(const Scene& scene);
  Image& CurrentPoint() const;
  void OnClick(UIChooseButton& button);
  void OnButtonArrived(UIChooseButton& button);

  Routine FlashChoosePoint(Ref<Node> point);
  Routine SortPathChoose();
  Routine MoveButton(Ref<UIChooseButton> button, bool leaves);
  Routine MoveLevelIcon(Ref<Image> point, Sprite icon);
  Routine ButtonClicked(Ref<UIChooseButton> button);
  Routine SlideColumn(float goal);

  Ref<Node> panel_;
  int askedAside_ = 0;
};

}  // namespace tavrin
