#pragma once

#include <vector>

#include "engine/component.h"

namespace tavrin {

// Makes its node's rectangle something that trigger areas notice.
class TriggerBody : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Notices, at each fixed step, the bodies that come into or leave its node's rectangle.
class TriggerArea : public Component {
 public:
  Signal<Node&> entered;
  Signal<Node&> left;

  void FixedUpdate() override;
  void OnDisable() override { inside_.clear(); }

 private:
  std::vector<Ref<Node>> inside_;
};

}  // namespace tavrin
