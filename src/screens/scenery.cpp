/*
 * Builds a background picture and an animated figure as child nodes. The picture carries a
 * component that works out its scale anew in LateUpdate, so it goes on covering a parent whose
 * size changes.
 */
#include "screens/scenery.h"

#include "engine/animation/animator.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

// Scales its node until the parent is covered.
class Cover : public Component {
 public:
  void OnEnable() override { LateUpdate(); }

  void LateUpdate() override {
    Node& node = GetNode();
    const Vec2 room = node.Parent()->Size();
    // The larger ratio wins: a 1000 by 1000 picture in a 1600 by 900 parent gets 1.6 and overflows
    // in height.
    const float scale = std::max(room.x / node.size.x, room.y / node.size.y);
    node.scale = {scale, scale};
  }
};

}  // namespace

Node& AddCoverPicture(Node& parent, const Sprite& picture) {
  Node& node = AddPanel(parent, "Picture", {}, picture);
  node.Add<Cover>();
  return node;
}

Animator& AddFigure(Node& parent, std::string name, const RigName& rig, float scale) {
  Node& node = parent.AddChild(std::move(name));
  node.anchor = kCenter;
  node.scale = {scale, scale};
  auto& figure = node.Add<Animator>(rig);
  figure.useRealTime = true;
  return figure;
}

}  // namespace tavrin
