#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset_name.h"
#include "engine/node.h"

namespace tavrin {

class Image;
class Text;

// Held by a floating text from the moment it is asked for until it has faded, so that the owner of the
// original can tell how many are ahead of the next one.
using FloatingTicket = std::shared_ptr<const void>;

// What rises from a unit: a number, or a hint with a buff's icon.
struct FloatingText {
  std::string info;
  Color color;
  Sprite icon;
  bool isDamage = true;
  FloatingTicket ticket;
  // A height that the text's top rises to and no further: it drifts on beneath it as it fades.
  float ceiling = std::numeric_limits<float>::infinity();
  // The lowest that the text's middle may start at, however many texts are ahead of it.
  float floor = -std::numeric_limits<float>::infinity();
};

// One text that swells, rises and fades, and then switches itself off.
class UIDamage : public Component {
 public:
  UIDamage(Node& node, bool isDamage);

  void Init(FloatingText text, Vec2 position);
  void Update() override;

  // How far above its starting point a text reaches before it fades.
  static float Reach(bool isDamage);
  // Half the height of a text at rest.
  static float HalfHeight(bool isDamage);
  // How far below its starting point the text's lower edge ever reaches, as it swells while it rises.
  static float Sag(bool isDamage);
  // Lets the text rise no higher than `ceiling`, and brings it down at once if it is higher already.
  void LowerCeiling(float ceiling);

 private:
  void StayUnderCeiling();

  Image& iconI_;
  Text& infoT_;
  bool isDamage_;
  float ceiling_ = 0;
  float age_ = 0;
  FloatingTicket ticket_;
};

// The layer of floating texts. Those that have faded are used again.
class FloatingTexts : public Component {
 public:
  void Show(FloatingText text, Vec2 position);
  // Keeps the texts that are rising beneath `area` from rising into it, as when a line is said over them.
  void KeepBelow(const Rect& area);
  void Clear();

 private:
  std::vector<Ref<UIDamage>> loopDamages_;
  std::vector<Ref<UIDamage>> loopBuffHints_;
};

}  // namespace tavrin
