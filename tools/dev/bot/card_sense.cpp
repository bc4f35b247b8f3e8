#include "dev/bot/card_sense.h"

#include "core/model/item.h"
#include "core/model/skill_db.h"

namespace tavrin {
namespace {

using enum AttributeType;

constexpr float kEquipmentWorth = 6;
constexpr float kBuffWorth = 2;
constexpr float kWorthPerStack = 0.5f;
constexpr float kUnknownSkillWorth = 1.5f;
constexpr int kAreaTargetCount = 3;

// What an ordinary turn of a battle looks like, for cards that scale with it.
Status TypicalHero() {
  Status hero;
  hero.list = {Data::Of(Energy, 3),
               Data::Of(Defense, 6),
               Data::Of(CurHandCardCount, 4),
               Data::Of(PlayedCardCount, 2),
               Data::Of(CurDiscardCardCount, 10),
               Data::Of(CurEquipmentCount, 1),
               Data::Of(CurEnemyCount, 2)};
  return hero;
}

// Conditions are taken to hold.
Status OwnEntries(const EffectList& effects) {
  Status bag;
  for (const EffectPtr& effect : CertainEffects(effects, kAlwaysOn))
    bag.Add(effect->status.list, AffectType::Self);
  return bag;
}

bool TargetsPile(const Skill& skill) { return skill.skillTargetType >= UnitType::PlayedCard; }

void ReadCardSkill(const Skill& skill, const Status& own, const Status& bag, float times,
                   CardReading& reading) {
  const float count =
      times * std::max(skill.targetCount > 9 ? 4 : skill.targetCount, bag.GetInt(SkillTargetCount));
  const bool toLife = own.Has(ToHand) || own.Has(ToLibrary);
  const bool fromLife =
      skill.skillTargetType == UnitType::HandCard || skill.skillTargetType == UnitType::LibraryCard;

  if (toLife && own.Has(CopyCard)) {
    reading.cardsGained += count * own.GetInt(CopyCard);
  } else if (toLife && !fromLife) {
    reading.cardsHealed += count;
  } else if (own.Has(ToHand)) {
    reading.cardsDrawn += count;
  } else if (fromLife && (own.Has(ToDiscard) || own.Has(ToDestroy))) {
    reading.cardsGained -= count;
  } else {
    reading.lasting += kUnknownSkillWorth;
  }
}

void ReadUnitSkill(const Skill& skill, const Status& own, const Status& bag, float times,
                   CardReading& reading) {
  const auto amount = [&](AttributeType attribute) {
    return own.ContainsData(DataType::Attribute, static_cast<int>(attribute))
               ? times * bag.GetAttribute(attribute)
               : 0;
  };
  const bool hitsAll = skill.targetCount >= kAreaTargetCount || bag.Has(AOEAttack);
  (hitsAll ? reading.areaDamage : reading.damage) += amount(Damage);
  reading.block += amount(DefensePower);
  reading.energy += times * own.GetAttribute(Energy);
  reading.cardsGained -= amount(TakeDamage);
  for (const Data& item : own.GetDataByType(DataType::Item))
    reading.cardsGained += item.ID > 0 ? item.value : 0;
  if (own.Has(HeroSkillEnergy)) reading.lasting += kUnknownSkillWorth;
}

}  // namespace

CardReading ReadCard(const Item& card, const Status* hero) {
  Status cardBag = OwnEntries(hero ? card.GetAllEffects() : card.Shown().effects);
  const std::vector<Data> firings = cardBag.GetDataByType(DataType::Skill);
  cardBag.AddRange(hero ? *hero : TypicalHero());

  CardReading reading{.cost = std::max(0, cardBag.GetInt(CostEnergy))};
  if (cardBag.Has(ToEquip)) reading.lasting += kEquipmentWorth;
  if (cardBag.Has(ToLibrary) || cardBag.Has(ToHand)) ++reading.cardsGained;

  for (const Data& firing : firings) {
    const Skill* skill = SkillDB::LoadDB().GetSkillByID(firing.ID);
    if (!skill || skill->skillType == SkillType::PassiveSkill) continue;
    const float times =
        firing.RefersToAttribute() ? cardBag.GetAttribute(firing.ReferredAttribute()) : firing.value;
    const Status own = OwnEntries(skill->effects);
    Status bag = own;
    bag.AddRange(cardBag);
    (TargetsPile(*skill) ? ReadCardSkill : ReadUnitSkill)(*skill, own, bag, times, reading);
    for (const BuffPtr& buff : skill->buffList)
      reading.lasting += kBuffWorth + kWorthPerStack * times * std::abs(buff->times);
  }
  return reading;
}

float DeckWorth(const Item& card) {
  if (card.GetCardAbilityType() == CardAbilityType::Curse) return -1;
  const CardReading r = ReadCard(card, nullptr);
  const float worth = 0.6f * (r.damage + 1.8f * r.areaDamage) + 0.7f * r.block + r.cardsHealed +
                      r.cardsGained + 0.8f * r.cardsDrawn + 2 * r.energy + 0.7f * r.lasting;
  return 1 + std::max(worth, 0.f) / (r.cost + 1);
}

}  // namespace tavrin
