#pragma once

#include "engine/node.h"

namespace tavrin {

class Text;

// The strip along the top of a chapter. Its left end shows the hero, his coins and the run's modifiers; the
// middle and the right end are left to the path and the buttons.
class InfoBar : public Component {
 public:
  static InfoBar& MakeOf(Node& bar);

  Text& CoinText() const;

 protected:
  void Start() override;

 private:
  void AddHero(int unitID);
  void AddModifiers(int positive, int negative);

  Ref<Text> coinT_;
};

}  // namespace tavrin
