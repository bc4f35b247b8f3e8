#include <limits>

#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"

namespace tavrin {
namespace {

// Walks a branch from front to back, carrying the point down into each node's own units.
class HitSearch {
 public:
  // On the canvas the first hit is the topmost; in the world a later one may have a greater order.
  HitSearch(Node& root, Vec2 point, bool sorted) : sorted_(sorted) { Visit(root, point, 0); }

  Node* Hit() const { return hit_; }

 private:
  void Visit(Node& node, Vec2 pointInParent, int order) {
    if (!node.IsActive() || node.IsDoomed() || !node.takesPointer) return;
    if (node.ChildCount() == 0 && !TakesPointer(node)) return;
    const Transform toParent = node.ToParent();
    if (toParent.Determinant() == 0) return;
    const Vec2 point = toParent.Inverse()(pointInParent);
    const bool inside = node.LocalRect().Contains(point);
    order += node.sortingOrder;

    if (inside || !node.clipsChildren) {
      for (int i = node.ChildCount() - 1; i >= 0 && !IsDone(); --i) Visit(node.Child(i), point, order);
    }
    if (inside && !IsDone() && order > order_ && TakesPointer(node)) {
      hit_ = &node;
      order_ = order;
    }
  }

  static bool TakesPointer(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
      const Graphic* graphic = component->AsGraphic();
      return graphic && graphic->raycastTarget && graphic->IsEnabled();
    });
  }

  bool IsDone() const { return hit_ && !sorted_; }

  bool sorted_;
  Node* hit_ = nullptr;
  int order_ = std::numeric_limits<int>::min();
};

}  // namespace

Node* HitTest(Vec2 point) {
  if (Node* hit = HitSearch(CurrentStage().Canvas(), point, false).Hit()) return hit;
  const Camera* camera = Find<Camera>();
  return camera ? HitSearch(CurrentStage().World(), camera->CanvasToWorld(point), true).Hit() : nullptr;
}

}  // namespace tavrin
