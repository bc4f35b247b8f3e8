#pragma once

#include <string>
#include <vector>

#include "engine/window.h"
#include "screens/keyboard/key_line.h"

namespace tavrin {

class Image;

enum class EnvironmentType { None, Resolution, Music, Sound, Vibration };

// One option of a line.
struct Environment {
  std::string desc;
  Resolution size;
  bool enable = false;  // For a resolution: full screen, as large as the display goes.
};

// A line of the keyboard's settings. It shows a level as a bar, and any other option by name.
class UIEnvironment : public KeyLine {
 public:
  UIButtonType uiButtonType = UIButtonType::Environment;
  EnvironmentType environmentType = EnvironmentType::None;
  std::vector<Environment> environments;
  // The chosen option, which for a level is the number of lit segments.
  int selectIndex = 0;

  // Shows what is stored.
  void Init();
  // Moves by `i` options, and stores the choice.
  void valueChange(int i);

 private:
  bool IsLevel() const;
  void Select(int index);
  void SetSlips();

  std::vector<Ref<Image>> slips_;
};

// Settings that are worked with the keyboard alone. Only the resolution acts on the game; the other values
// are kept apart from those of the settings screen.
class UIEnvironmentPanel : public Component {
 public:
  std::vector<Ref<UIEnvironment>> uiEnvironments;
  int selectIndex = 0;

  void Init();
  void CursorChange(int i) { Highlight(selectIndex + i); }
  void MoveToClose() { Highlight(static_cast<int>(uiEnvironments.size()) - 1); }

 protected:
  void OnEnable() override;

 private:
  UIEnvironment& AddLine(Node& body, std::string name, TextKey caption, EnvironmentType type,
                         std::vector<Environment> options);
  void Highlight(int index);
  void OnKeyDownEvent(KeyCode key);
  void Close();
};

}  // namespace tavrin
