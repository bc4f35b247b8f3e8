#pragma once

#include <array>
#include <string>

#include "engine/node.h"
#include "widgets/ui_manager.h"

namespace tavrin {

struct MaskInfo;

// Darkens the screen but for a hole over the thing that it explains, and waits to be dismissed. The hub
// opens it and stops time; closing it marks the hint as seen for good.
class UIMask : public Component {
 public:
  void Init(const MaskInfo& info);
  // Closes the mask, and asks for the next one of its chain.
  void OnClick();

  const std::string& CurrentKey() const;
  // In canvas units.
  const Rect& Hole() const { return hole_; }

 protected:
  // The hole keeps to its target when the window changes.
  void LateUpdate() override;

 private:
  void BuildBox();
  void SetMask(const Rect& hole);
  void PlaceArrowAndBox();
  Vec2 StepBackFromArrow(Vec2 place, Vec2 half, Vec2 outward) const;
  void LeaveAfterimage(UIManager& hub);

  const MaskInfo* info_ = nullptr;
  Rect hole_;
  std::array<Ref<Node>, 4> maskRects_;
  Ref<Node> border_;
  Ref<Node> arrowT_;
  Ref<Node> descI_;
};

// Supplies the hub of a scene with masks.
class Tutorial : public Component, public HintMasks {
 public:
  bool HasMask(const std::string& key) const override;
  void BuildMask(Node& mask, const std::string& key) override;
};

}  // namespace tavrin
