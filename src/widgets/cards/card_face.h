#pragma once

#include <string>

#include "core/model/card_types.h"
#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class Image;
class Text;

// The picture of a card, wherever one is shown. It has no behaviour: its owner scales it, gives it a hit
// area and tells it when to refresh.
class CardFace : public Component {
 public:
  static constexpr Vec2 kSize{300, 420};
  // The clear parchment of the frame pictures, inside its dark edge and above the category's tab, from the
  // middle of the face.
  static constexpr Rect kParchment{{-128, -184}, {128, -40}};
  // What the description leaves free inside the parchment on each side, so that no line touches its edge.
  static constexpr Vec2 kTextMargin{11, 6};
  // How far the cost's orb stands out over the face's top and left edges.
  static constexpr float kOrbOverhang = 6;
  // The least size that a description may shrink to and still be read on the face at its own scale.
  static constexpr float kSmallestText = 22;

  // A face on a child of its own, named "Face".
  static CardFace& AddTo(Node& parent);

  // Art, frame, rarity, name, description and the standing cost. Without `showBasic` the description
  // has the current numbers. Showing what is already shown costs little more than building the description.
  void Show(const Item& item, bool showBasic);
  // Replaces the cost until the next Show.
  void ShowCost(std::string cost, Color tint);
  void SetBack(bool active);
  bool IsBackShown() const { return back_->IsActive(); }

  // Fixes the art, the frame and the category's name as one picture, "Merged", which Show no longer changes.
  void MergeTexture();

  // The light around the card.
  enum class Glow { None, Playable, Special, Selected };
  void SetGlow(Glow glow);
  Glow GetGlow() const { return glow_; }

  Image& GlowImage() const;
  Text& CostText() const;
  Text& NameText() const;
  Text& DescText() const;

 private:
  void Build();

  Ref<Image> glowI_;
  Ref<Node> front_;
  Ref<Node> back_;
  Ref<Image> iconI_;
  Ref<Image> abilityI_;
  Ref<Image> rareTypeI_;
  Ref<Text> nameT_;
  Ref<Text> descT_;
  Ref<Text> abilityT_;
  Ref<Text> costT_;
  CardRareType rarity_ = CardRareType::Normal;
  Glow glow_ = Glow::None;
};

const char* CategoryNameKey(CardAbilityType category);
// "X", or the energy that the card costs before buffs.
std::string BasicCostText(const Item& item);

}  // namespace tavrin
