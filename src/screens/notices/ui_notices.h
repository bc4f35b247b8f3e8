#pragma once

#include <string>

#include "engine/engine.h"

namespace tavrin {

class LocalImage;
class Text;
class UIManager;

// Short messages in front of every screen, and the movements of the bar along the top. All of it runs in
// game time, so a notice that is shown during a pause waits for the pause to end.
class UINotices : public Manager<UINotices> {
 public:
  explicit UINotices(UIManager& hub) : hub_(hub) {}

  // A line that fades in, stays for a second and fades out.
  void ShowText(const std::string& str);
  // The same fade for a picture, which is destroyed at the end.
  void HidePrompt(LocalImage& prompt);
  // A quiet line that stays for three seconds.
  void SetInfo(const std::string& value);
  // Stops game time until the player presses the notice.
  void ShowPublicInfo();

  void SetPublicInfoPos(Vec2 pos);
  // Slides the bar out of the canvas, or back in, by its own height.
  void MoveTopInfo(bool moveUp);

 private:
  Routine HideText(Ref<Node> notice);
  Routine CloseInfo();
  Routine SlideBar(Vec2 target);

  UIManager& hub_;
  Ref<Text> infoT_;
};

}  // namespace tavrin
