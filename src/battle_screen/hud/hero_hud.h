#pragma once

#include "engine/asset_name.h"
#include "engine/node.h"

namespace tavrin {

class BlockBadge;
class Image;
class LifeCounter;
class Text;

// The hero's own numbers: his energy in a corner, his life and block at his feet.
class HeroHud : public Component {
 public:
  explicit HeroHud(Node& layer);

  Node& energyOrb;
  LifeCounter& life;
  BlockBadge& block;

  void SetEnergyIcon(const Sprite& icon);
  void ShowEnergy(int energy);
  int ShownEnergy() const { return energy_; }

  void LateUpdate() override;

 private:
  Image& light_;
  Image& energyI_;
  Text& energyT_;
  int energy_ = 0;
};

}  // namespace tavrin
