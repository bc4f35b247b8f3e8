#pragma once

#include "engine/node.h"
#include "online/challenge_draw.h"

namespace tavrin {

// The left half of the challenge screen: the day's hero, its two levels and its three modifiers.
class ChallengeSheet : public Component {
 public:
  static constexpr Vec2 kSize{1060, 850};

  // Replaces whatever it showed.
  void Show(const Challenge& challenge);

 private:
  void ShowHero(int unitID);
  void ShowLevels(const Challenge& challenge);
  void ShowAttributes(const Modifiers& modifiers);
};

}  // namespace tavrin
