/*
 * Keeps a shared list of the nodes whose bodies are enabled and, at each fixed step, checks it
 * against what an area held before, raising a signal only where the overlap has changed.
 */
#include "engine/trigger_area.h"

#include <algorithm>

#include "engine/engine.h"

namespace tavrin {
namespace {

struct TriggerBodies {
  std::vector<Node*> nodes;
};

}  // namespace

void TriggerBody::OnEnable() { Service<TriggerBodies>().nodes.push_back(&GetNode()); }

void TriggerBody::OnDisable() { std::erase(Service<TriggerBodies>().nodes, &GetNode()); }

void TriggerArea::FixedUpdate() {
  std::erase(inside_, nullptr);
  const Rect area = GetNode().GlobalRect();
  // By index: a handler may add or remove bodies.
  const std::vector<Node*>& bodies = Service<TriggerBodies>().nodes;
  for (std::size_t i = 0; i < bodies.size() && IsActiveAndEnabled(); ++i) {
    Node* body = bodies[i];
    const bool wasInside = std::ranges::find(inside_, body, &Ref<Node>::Get) != inside_.end();
    if (wasInside == area.Overlaps(body->GlobalRect())) continue;
    if (wasInside) {
      std::erase(inside_, body);
      left(*body);
    } else {
      // Recorded before the signal, so that a handler that disables the area leaves no stale entry
      // behind.
      inside_.emplace_back(body);
      entered(*body);
    }
  }
}

}  // namespace tavrin
