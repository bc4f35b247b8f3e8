#pragma once

#include <vector>

#include "engine/node.h"

namespace tavrin {

class ScrollView;
class Text;
class UIButton;

// One slot of the list: a name, a play time and a place.
class UIArchive : public Component {
 public:
  static constexpr Vec2 kSize{860, 88};

  Ref<Text> nameT;
  Ref<Text> timeT;
  Ref<Text> placeT;
  Ref<Node> cursor;
  int archiveID = 0;
  int index = 0;

  void Init(int slot);
  void CursorOn() { ShowCursor(true); }
  void CursorOff() { ShowCursor(false); }
  // Closes the list. Slots of this kind hold nothing that a run could start from.
  void StartGame();

  void Awake() override;

 private:
  void ShowCursor(bool on);
};

// Lists the save slots of versions that kept several games side by side. The menu does not offer it.
class UILoad : public Component {
 public:
  std::vector<Ref<UIArchive>> uiArchives;
  int selectIndex = 0;

  // Builds the window and fills it.
  void SetUIPanel();
  // Moves the cursor by that many rows, and round from one end to the other.
  void CursorChange(int i);
  void OnChooseClick();
  // Reads the slots again. Nothing is deleted.
  void DeleteArchive();

 private:
  void Init();
  void SetScrollBar();

  Ref<ScrollView> view_;
};

}  // namespace tavrin
