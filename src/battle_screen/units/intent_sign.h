#pragma once

#include "battle/units/unit_view.h"
#include "engine/node.h"

namespace tavrin {

class Echo;
class Image;
class Text;
class Unit;

// What an enemy is about to do, bobbing over its head.
class IntentSign : public Component {
 public:
  static IntentSign& AddTo(Node& parent, Unit& unit);
  IntentSign(Node& node, Unit& unit);

  // Flashes if the intent is a new one.
  void Show(const Intent& intent);
  // All that the icon and its number cover as they bob, in canvas units.
  Rect Bounds() const;

  void Update() override;

 private:
  Node& sign_;
  Image& skillIcon_;
  Echo& echo_;
  Text& skilldescT_;
  Intent intent_;
  float bobTime_ = 0;
};

}  // namespace tavrin
