#pragma once

#include "engine/node.h"

namespace tavrin {

class Text;
struct HeroData;

// What the setup screen says about one hero: who he is and how he plays, or else how he is unlocked.
class HeroSheet : public Component {
 public:
  static constexpr Vec2 kSize{860, 580};

  void Show(const HeroData& hero);

  void Awake() override;

 private:
  void ShowNumbers(const HeroData& hero);
  void ShowFeatures(const HeroData& hero);
  // The features laid out at `shrink` of their size, as wide as the sheet; the list is as tall as they are.
  Node& AddFeatures(const HeroData& hero, float shrink);
  void ShowLock(const HeroData& hero);

  Ref<Text> nameT_;
  Ref<Text> descT_;
  Ref<Node> lines_;
};

}  // namespace tavrin
