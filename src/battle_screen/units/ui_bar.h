#pragma once

#include "engine/node.h"

namespace tavrin {

class Image;
class Text;

// A health bar. A loss leaves a pale trail that drains away; changes that come together show one by one.
class UIBar : public Component {
 public:
  static constexpr Vec2 kSize{200, 34};

  static UIBar& AddTo(Node& parent);
  explicit UIBar(Node& node);

  // With `isHide` the bar is unseen until it next changes; without `isSlow` a loss leaves no trail.
  void SetBase(bool isHide, bool isSlow);
  void ShowBar(float value, float valueMax);
  // At once, in place of any change that waits.
  void DirectShowBar(float value, float valueMax);
  void SetAlpha(float alpha) { GetNode().alpha = alpha; }
  void SetBarSize(Vec2 size) { GetNode().size = size; }

  float Fill() const;
  float Trail() const;
  // The frame and the number written on it, in canvas units.
  Rect Bounds() const;

  void Update() override;
  void OnDisable() override { DirectShowBar(value_, valueMax_); }

 private:
  Routine NextHPChange(float value, float valueMax);
  void BarChange(float value, float valueMax);

  Image& darkBarI_;
  Image& barI_;
  Text& valueT_;
  // As last given, which may not be shown yet.
  float value_ = 0;
  float valueMax_ = 0;
  int hpChangeCount_ = 0;
  bool isHide_ = false;
};

}  // namespace tavrin
