/*
 * Draws a card from an Item: pictures and colours come from small tables indexed by category and
 * rarity, texts from the language services. AddTo builds the whole node tree once, with
 * placeholder frames, and Show then refills the same nodes for whatever card is passed. Front and
 * back are two subtrees that SetBack swaps, while shadow and glow lie outside both and serve
 * either side. The rarity that Show stores is read later by SetGlow, so Show goes first where the
 * glow is to match the card.
 */
#include "widgets/cards/card_face.h"

#include "core/model/item.h"
#include "core/text/lang.h"
#include "core/text/local_text.h"
#include "core/text/text_manager.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

struct CategoryLook {
  const char* frame;
  const char* nameKey;
};
// In the order of CardAbilityType.
constexpr std::array<CategoryLook, 5> kCategories{{{"ui/card/curse", "CardCurse"},
                                                   {"ui/card/attack", "CardAttack"},
                                                   {"ui/card/defense", "CardDefense"},
                                                   {"ui/card/skill", "CardSkill"},
                                                   {"ui/card/equip", "CardEquip"}}};

struct RarityLook {
  const char* frame;
  Color light;
};
// In the order of CardRareType.
constexpr std::array<RarityLook, 4> kRarities{{{"ui/card/normal", Color::Hex(0xFFE2B0)},
                                               {"ui/card/advanced", Color::Hex(0xB4E2FF)},
                                               {"ui/card/rare", Color::Hex(0xFFD040)},
                                               {"ui/card/boss", Color::Hex(0xFF7CB8)}}};

constexpr theme::TextStyle kNameType{"title", 26, theme::kPaleGold, 1.5f};
constexpr theme::TextStyle kCategoryType{"title", 16, theme::kGold};
constexpr theme::TextStyle kCostType{"title", 46, theme::kPaleGold, 3};

// A category past the end of the table takes the last look, Equip, instead of reading out of
// bounds.
const CategoryLook& LookOf(CardAbilityType category) {
  return kCategories[std::min(static_cast<std::size_t>(category), kCategories.size() - 1)];
}

// Unlike the category, a rarity outside the table is not clamped: at() throws std::out_of_range.
const RarityLook& LookOf(CardRareType rarity) { return kRarities.at(static_cast<std::size_t>(rarity)); }

}  // namespace

const char* CategoryNameKey(CardAbilityType category) {
  // All is a choice of the filter tabs and has no entry in kCategories, so it gets its key here.
  return category == CardAbilityType::All ? "CardAll" : LookOf(category).nameKey;
}

std::string BasicCostText(const Item& item) {
  const Status& basic = item.GetBasicStatus();
  // The X flag wins over the number, so a card with both shows "X".
  if (basic.GetAttributeValue(AttributeType::CostEnergyDisplayX) != 0) return "X";
  return std::to_string(basic.GetInt(AttributeType::CostEnergy));
}

CardFace& CardFace::AddTo(Node& parent) {
  Node& node = parent.AddChild("Face").Sized(kSize);
  node.anchor = kCenter;
  auto& face = node.Add<CardFace>();
  face.Build();
  return face;
}

void CardFace::Build() {
  Node& node = GetNode();
  Image& shadow = AddPicture(node, "Shadow", {"ui/card/shadow"});
  glowI_ = &AddPicture(node, "Glow", {"ui/card/glow"});
  glowI_->GetNode().SetActive(false);

  // Whatever belongs to the front hangs under this node, so that SetBack can hide it with one
  // switch.
  front_ = &node.AddChild("Front").Fill();
  iconI_ = &AddPicture(*front_, "Art", {}, {262, 200});
  iconI_->GetNode().At({0, 94});
  abilityI_ = &AddPicture(*front_, "Frame", {kCategories[0].frame});
  // The frame hides the middle of the shadow and of the glow.
  shadow.hiddenBehind = glowI_->hiddenBehind = abilityI_.Get();
  rareTypeI_ = &AddPicture(*front_, "Rarity", {kRarities[0].frame});
  Node& orb = AddPicture(*front_, "Orb", {"ui/card/cost"}, {78, 78})
                  .GetNode()
                  .Pin(kTopLeft, {-kOrbOverhang, kOrbOverhang});

  costT_ = &AddText(orb, "Cost", {}, kCostType);
  nameT_ = &AddText(*front_, "Name", {}, kNameType, {250, 36});
  nameT_->GetNode().At({0, -12});
  abilityT_ = &AddText(*front_, "Category", {}, kCategoryType, {108, 22});
  abilityT_->GetNode().At({0, -196});
  // The parchment is 256 by 144; less the margin on both sides, the text gets 234 by 132.
  descT_ = &AddText(*front_, "Description", {}, theme::kInkBody, kParchment.Size() - kTextMargin * 2);
  descT_->GetNode().At(kParchment.Center());

  back_ = &AddPicture(node, "Back", {"ui/card/back"}).GetNode();
  back_->SetActive(false);
}

void CardFace::Show(const Item& item, bool showBasic) {
  const CategoryLook& category = LookOf(item.GetCardAbilityType());
  rarity_ = item.GetCardRareType();
  iconI_->sprite = item.GetIcon();
  // Without an icon the picture is a plain plum area; the colour is set in both cases because the
  // face may have shown another card before.
  iconI_->color = item.GetIcon() ? Color{} : theme::kPlum;
  abilityI_->sprite.name = category.frame;
  rareTypeI_->sprite.name = LookOf(rarity_).frame;

  const SupportLanguage& language = Lang::GetInstance()->GetSupportLanguage();
  // Font, size and spacing are taken anew at each Show, because the language may have changed
  // since the last one.
  descT_->style.font = language.cardFont;
  descT_->style.size = language.cardDescFontSize + kFontSizeBoost;
  descT_->style.lineSpacing = language.cardLineSpacing;
  descT_->SetText(TextManager::GetDesc(item, showBasic));
  nameT_->SetText(Lang::GetValue(item.GetName()));
  abilityT_->SetText(Lang::GetValue(category.nameKey));
  // Also undoes the text and the tint of an earlier ShowCost.
  ShowCost(BasicCostText(item), kCostType.color);
}

void CardFace::ShowCost(std::string cost, Color tint) {
  costT_->SetText(cost);
  costT_->color = tint;
}

void CardFace::SetBack(bool active) {
  back_->SetActive(active);
  front_->SetActive(!active);
}

void CardFace::MergeTexture() {
  // A second call changes nothing: the copies exist and the originals are already off.
  if (front_->FindChild("Merged")) return;
  Node& merged = front_->AddChild("Merged").Fill();
  // Put first among the siblings so that the orb, the name and the description, which stay live,
  // are drawn over it.
  merged.SetAsFirstSibling();
  // The order art, frame, rarity is the one Build uses, so the copies overlap as the originals
  // did. The originals are switched off but kept, as Show still writes to them.
  for (const Image* image : {iconI_.Get(), abilityI_.Get(), rareTypeI_.Get()}) {
    Node& part = image->GetNode();
    AddPicture(merged, part.name, image->sprite, part.size).GetNode().At(part.position);
    part.SetActive(false);
  }
  Node& category = abilityT_->GetNode();
  AddText(merged, category.name, abilityT_->GetText(), kCategoryType, category.size)
      .GetNode()
      .At(category.position);
  category.SetActive(false);
}

void CardFace::SetGlow(Glow glow) {
  glow_ = glow;
  glowI_->GetNode().SetActive(glow != Glow::None);
  // None and Selected both end at the rarity's light; for None it does not show, as the glow is
  // switched off above.
  glowI_->color = glow == Glow::Playable  ? theme::kPlayableGlow
                  : glow == Glow::Special ? theme::kSpecialGlow
                                          : LookOf(rarity_).light;
}

Image& CardFace::GlowImage() const { return *glowI_; }

Text& CardFace::CostText() const { return *costT_; }

Text& CardFace::NameText() const { return *nameT_; }

Text& CardFace::DescText() const { return *descT_; }

}  // namespace tavrin
