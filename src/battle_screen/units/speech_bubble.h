#pragma once

#include <deque>
#include <string>

#include "engine/node.h"

namespace tavrin {

class Image;
class Text;

// A unit's lines, one at a time. The node marks the tip of the bubble's tail, and is off while it is silent.
class SpeechBubble : public Component {
 public:
  static SpeechBubble& AddTo(Node& parent);
  explicit SpeechBubble(Node& node);

  // For the hero: the others face left.
  void FaceRight();
  void ShowDialog(const std::string& line);
  void HideDialog() { GetNode().SetActive(false); }
  // Where the bubble and its tail are drawn, in canvas units.
  Rect Bounds() const;

  void Update() override;

 private:
  void SetBubbleDialog(const std::string& line);

  Node& bubble_;
  Image& tail_;
  Text& bubbleDialog_;
  // The first is the line on screen. The last stays when the bubble closes.
  std::deque<std::string> dialogStrs_;
  float bubbleTime_ = 0;
};

}  // namespace tavrin
