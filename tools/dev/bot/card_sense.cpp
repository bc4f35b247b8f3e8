/*
 * Estimates what a card is worth by walking its effect data, without playing it. ReadCard gathers
 * the entries that apply when the card is played and hands the skills they fire to a Reader, which
 * adds them up as a CardReading. DeckWorth folds such a reading into one number by way of Worth.
 * With a hero given, the numbers come from the battle; without one, from the invented TypicalHero.
 */
#include "dev/bot/card_sense.h"

#include "core/model/item.h"
#include "core/model/skill_db.h"

namespace tavrin {
namespace {

using enum AttributeType;

constexpr float kFoesInAnArea = 1.8f;
constexpr float kStandingRuleWorth = 6;
constexpr float kBuffWorth = 1.5f;
constexpr float kWorthPerPassingStack = 0.7f;
constexpr float kWorthPerLastingStack = 2.5f;
constexpr float kWorthPerPoisonStack = 1.5f;
constexpr float kWorthOfATurn = 9;
constexpr float kUnknownSkillWorth = 1.5f;
constexpr int kAreaTargetCount = 3;
// How often equipment may expect its moment to come.
constexpr float kTurnsOfUse = 3;
constexpr float kPlaysOfUse = 5;

// What an ordinary turn of a battle looks like, for cards that scale with it.
Status TypicalHero() {
  Status hero;
  hero.list = {Data::Of(Energy, 3),
               Data::Of(Defense, 6),
               Data::Of(CurHandCardCount, 4),
               Data::Of(PlayedCardCount, 2),
               Data::Of(UsedEnergyCount, 2),
               Data::Of(CurDiscardCardCount, 10),
               Data::Of(CurEquipmentCount, 1),
               Data::Of(CurLibraryCurseCardCount, 1),
               Data::Of(CurEnemyCount, 2)};
  return hero;
}

// Conditions are tested against the hero alone, so those about a target fail.
Status EntriesAt(TriggerTime moment, const EffectList& effects, const Status& hero) {
  Status bag;
  for (const EffectPtr& effect : CertainEffects(effects, moment)) {
    if (effect->triggerConditions.isTriggerConditionsSatisfied(&hero, nullptr)) {
      bag.Add(effect->status.list, AffectType::Self);
    }
  }
  return bag;
}

// Cost is left out here. A card with 5 area damage and 4 block gives 0.6 * 1.8 * 5 + 0.7 * 4 =
// 8.2.
float Worth(const CardReading& r) {
  return kWorthOfDamage * (r.damage + kFoesInAnArea * r.areaDamage) + 0.7f * r.block + r.cardsHealed +
         r.cardsGained + 0.8f * r.cardsDrawn + 2 * r.energy + 0.8f * r.lasting;
}

float WorthOfBuff(const Buff& buff, const Status& caster) {
  const Status entries = MergeEntries(buff.effects);
  const auto source =
      std::ranges::find_if(entries.list, [](const Data& entry) { return entry.Is(CurBuffTimes); });
  // A CurBuffTimes entry names an attribute of the caster that sets the stacks in place of
  // buff.times. The sign is dropped, so -2 weighs like 2.
  const float stacks =
      std::abs(source != entries.list.end() ? caster.GetAttribute(source->ReferredAttribute()) : buff.times);
  if (entries.Has(CannotAct) || entries.Has(CannotUnderAttack) || entries.Has(ActAgain)) return kWorthOfATurn;
  if (buff.type == BuffType::Poison) return kWorthPerPoisonStack * stacks;
  const bool isLasting = buff.type == BuffType::Buff && buff.releaseTime == kAlwaysOn;
  // Two stacks are worth 2 * 2.5 = 5 when lasting and 1.5 + 2 * 0.7 = 2.9 otherwise.
  return isLasting ? kWorthPerLastingStack * stacks : kBuffWorth + kWorthPerPassingStack * stacks;
}

// Adds up what a list of Skill entries would do for the given hero.
class Reader {
 public:
  explicit Reader(const Status& hero) : hero_(hero) {}

  CardReading reading;

  void Read(const Status& firings) {
    // The order matters, since a firing may count the cards taken by a skill before it.
    for (const Data& firing : firings.GetDataByType(DataType::Skill)) {
      const Skill* skill = SkillDB::LoadDB().GetSkillByID(firing.ID);
      if (!skill) continue;
      if (skill->skillType == SkillType::PassiveSkill) {
        ReadPassive(*skill);
      } else if (skill->fireConditions.isTriggerConditionsSatisfied(&hero_, nullptr)) {
        ReadActive(*skill, CountOf(firing));
      }
    }
  }

 private:
  float CountOf(const Data& firing) const {
    if (!firing.RefersToAttribute()) return firing.value;
    const AttributeType source = firing.ReferredAttribute();
    return source == LastSkillTargetCount ? cardsTaken_ : hero_.GetAttribute(source);
  }

  void ReadPassive(const Skill& skill) {
    for (const EffectPtr& effect : skill.effects) {
      // A fresh Reader keeps what one trigger brings apart from the card's direct effects, so that
      // it can be multiplied by the expected uses.
      Reader once(hero_);
      once.Read(effect->status);
      const TriggerState moment = effect->triggerTime.triggerState;
      const bool comesWithPlays = moment == TriggerState::UseCard || moment == TriggerState::UseAttackCard ||
                                  moment == TriggerState::UseNormalCard || moment == TriggerState::ToDiscard;
      // An effect on UseCard that has a condition is expected 5 / 2 = 2.5 times; if it fires a
      // skill for 4 damage, worth 2.4, it adds 6. An effect that fires no skill gets a flat worth
      // instead.
      const float uses = (comesWithPlays ? kPlaysOfUse : kTurnsOfUse) /
                         (effect->triggerConditions.hasTriggerConditions() ? 2 : 1);
      const bool firesNothing = effect->status.GetDataByType(DataType::Skill).empty();
      reading.lasting += firesNothing ? kStandingRuleWorth : uses * Worth(once.reading);
    }
  }

  void ReadActive(const Skill& skill, float times) {
    // Holds the skill's entries alone, while bag adds the hero's. Below, amount takes its total
    // from bag but only for attributes found in own, or the hero's standing numbers would count
    // for skills that never mention them.
    const Status own = EntriesAt(kAlwaysOn, skill.effects, hero_);
    Status bag = own;
    bag.AddRange(hero_);
    // Relies on the order of UnitType: everything from CurrentCard on is treated as a kind of
    // card.
    if (skill.skillTargetType >= UnitType::CurrentCard) return ReadCardSkill(skill, own, bag, times);

    const auto amount = [&](AttributeType attribute) {
      const bool isMentioned = own.ContainsData(DataType::Attribute, static_cast<int>(attribute));
      return isMentioned ? times * bag.GetAttribute(attribute) : 0;
    };
    const bool hitsAll = skill.targetCount >= kAreaTargetCount || bag.Has(AOEAttack);
    if (skill.skillTargetType != UnitType::Death)
      (hitsAll ? reading.areaDamage : reading.damage) += amount(Damage);
    reading.block += amount(DefensePower);
    // A fixed Defense is taken to replace what the hero has, so all of that counts as lost: 6 for
    // TypicalHero.
    if (own.HasAttributeValue(Defense, ValueType::ValueFixed))
      reading.cardsGained -= hero_.GetAttribute(Defense);
    reading.energy += times * own.GetAttribute(Energy);
    reading.cardsGained -= amount(TakeDamage);
    if (own.Has(SummonDeath)) reading.lasting -= kWorthOfATurn;
    for (const BuffPtr& buff : skill.buffList) {
      reading.lasting += times * (hitsAll ? kFoesInAnArea : 1) * WorthOfBuff(*buff, bag);
    }
  }

  void ReadCardSkill(const Skill& skill, const Status& own, const Status& bag, float times) {
    const bool isFiltered = skill.targetCardAbilityType != CardAbilityType::All;
    // An unfiltered skill for 5 cards counts as 2 unless SkillTargetCount is higher; a filtered
    // one counts as 1.
    cardsTaken_ =
        times * (isFiltered ? 1 : std::max(std::min(skill.targetCount, 2), bag.GetInt(SkillTargetCount)));
    const bool toLife = own.Has(ToHand) || own.Has(ToLibrary);
    const bool fromLife =
        skill.skillTargetType == UnitType::HandCard || skill.skillTargetType == UnitType::LibraryCard;
    // The order of these tests matters. Copies come first, then cards that enter hand or library
    // from elsewhere, which heal. ToHand after that can only concern a card already in one of the
    // two, hence a draw.
    if (toLife && own.Has(CopyCard)) {
      reading.cardsGained += cardsTaken_ * own.GetInt(CopyCard);
      reading.cardsDrawn += own.Has(ToHand) ? cardsTaken_ * own.GetInt(CopyCard) : 0;
    } else if (toLife && !fromLife) {
      reading.cardsHealed += cardsTaken_;
    } else if (own.Has(ToHand)) {
      reading.cardsDrawn += cardsTaken_;
    } else if (fromLife && (own.Has(ToDiscard) || own.Has(ToDestroy))) {
      reading.cardsGained -= cardsTaken_;
    } else if (own.Has(ToPlay)) {
      reading.lasting += hero_.Has(PlayedCardCount) ? kStandingRuleWorth : 0;
    } else if (!own.Has(ToLibrary)) {
      reading.lasting += kUnknownSkillWorth;
    }
  }

  const Status& hero_;
  float cardsTaken_ = 0;  // By the last skill that took any.
};

}  // namespace

CardReading ReadCard(const Item& card, const Status* hero) {
  const Status numbers = hero ? *hero : TypicalHero();
  const EffectList effects = hero ? card.GetAllEffects() : card.Shown().effects;
  Status standing = EntriesAt(kAlwaysOn, effects, numbers);
  const bool returns =
      standing.Has(ToDiscard) && (numbers.Has(ReverseMode) || numbers.Has(PlayedCardToLibrary));
  const TriggerState arrival = standing.Has(ToEquip) ? TriggerState::ToEquip : TriggerState::ToDiscard;

  Reader reader(numbers);
  reader.Read(standing);
  // The same Reader goes on, so a skill fired on arrival can still refer to cards taken above. A
  // card that returns is not read for its effects on being discarded.
  if (standing.Has(ToEquip) || (standing.Has(ToDiscard) && !returns)) {
    reader.Read(EntriesAt(TriggerTime::When(UnitType::Self, arrival), effects, numbers));
  }
  CardReading reading = reader.reading;
  if (standing.Has(ToEquip) && (!card.buffs.empty() || !card.optionsEffects.empty()))
    reading.lasting += kBuffWorth;
  if (returns || standing.Has(ToLibrary) || standing.Has(ToHand)) ++reading.cardsGained;
  // The hero's entries join only now, for the cost. Any earlier, the Has tests above would take
  // them for the card's own.
  standing.AddRange(numbers);
  reading.cost = std::max(0, standing.GetInt(CostEnergy));
  return reading;
}

float DeckWorth(const Item& card) {
  if (card.GetCardAbilityType() == CardAbilityType::Curse) return -1;
  const CardReading reading = ReadCard(card, nullptr);
  // At least 1 for a card that is no curse. Damage of 6 is worth 3.6, which gives 2.8 at cost 1
  // and 4.6 at cost 0.
  return 1 + std::max(Worth(reading), 0.f) / (reading.cost + 1);
}

}  // namespace tavrin
