/*
 * Resolves one skill against one unit, or a volley against several. A hit copies the units' basic
 * bags, adds the effects of both sides, works out damage, block and health in its own fields, and
 * puts them back into the bags before CheckDead gets them. AttackStart sends a unit that strikes
 * itself to SelfHit, where one bag plays both sides, and other pairs to Hit. A volley calls
 * AttackStart for unit after unit and hands the outcome of the first blow to the rest through
 * HitOptions. Numbers that other skills may ask for, such as LastSkillDamage, go straight to the
 * units' basic attributes.
 */
#include "battle/skills/hits.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_host.h"
#include "battle/battle_screen.h"
#include "battle/cards/card_manager.h"
#include "battle/cues.h"
#include "battle/game_manager.h"
#include "battle/skills/deaths.h"
#include "battle/skills/follow_up.h"
#include "battle/units/camp_manager.h"
#include "core/lists.h"
#include "core/model/item_db.h"
#include "core/model/skill.h"
#include "core/model/utility.h"
#include "core/random/random_manager.h"
#include "core/text/lang.h"

namespace tavrin {
namespace {

using enum AttributeType;

constexpr TriggerTime kAttack = OnSelf(TriggerState::Attack);
constexpr TriggerTime kUnderAttack = OnSelf(TriggerState::UnderAttack);
constexpr std::string_view kDodgeText = "PopupDesc6";
constexpr std::string_view kCriticalText = "PopupDesc7";

GameManager& Game() { return *GameManager::GetInstance(); }

// For a wounded hero this count stands in for the HealthPoint of his bag.
float HeroHealth() { return static_cast<float>(CardManager::GetInstance()->GetLifeCount()); }

// A chance of 0 draws nothing.
bool Roll(float chance, SeedKey stream) {
  // A draw equal to the chance succeeds. A negative chance ends before the draw too.
  return chance > 0 &&
         chance >= static_cast<float>(RandomManager::GetInstance()->RandomRange0(kCertain, stream));
}

// An owner's always-on effects and, in an attack, those of the given moment.
EffectList EffectsInHit(const EffectList& all, const Skill& skill, TriggerTime moment) {
  // A skill without a Damage entry gets the always-on effects alone, so healing does not set off
  // Attack or UnderAttack effects.
  EffectList effects = SelectEffects(all, kAlwaysOn);
  if (IsDamageSkill(skill)) Append(effects, SelectEffects(all, moment));
  return effects;
}

void ResolveMoment(const Unit& unit, Status& status, TriggerState state) {
  Utility::AddStatusFromEffects(&status, unit.GetEffects(OnSelf(state)));
}

// DefensePower counts only against skills that carry that entry themselves: with Defense 5 and
// DefensePower 2 the block is 7 for them and 5 for others.
float BlockOf(const Status& status, const Skill& skill) {
  return status.GetAttribute(Defense) +
         (skill.HasAttributeType(DefensePower) ? status.GetAttribute(DefensePower) : 0);
}

// With a maximum of 30, 34 becomes 30 and -4 becomes 0. The floor is applied last, so it holds
// whatever the maximum is.
void SetHealth(Status& status, float health) {
  status.SetAttribute(HealthPoint, std::max(std::min(health, status.GetAttribute(HealthPointMax)), 0.f));
}

void Flinch(Unit& unit, const Status& status) {
  if (status.GetInt(DontPlayHitAnimation) == 0) unit.SetUnitState(UnitState::UnderAttack);
}

void Flourish(Unit& unit, const Status& status) {
  const int animation = status.GetInt(PlayIneffectiveAnimation);
  if (animation > 0) unit.PlayAnimationAttack(AnimationType{animation});
}

// Damage falls on the draw pile, and what is left over on the hand. This only says how much: the hero's
// passive skills take the cards.
void DamageCards(Unit& hero, Status& status, Unit* attacker, float damage) {
  // With 5 cards in the draw pile, a damage of 7 is split into 5 for the pile and 2 for the hand.
  const auto library = static_cast<float>(CardManager::GetInstance()->libraryCards.size());
  const bool reachesHand = damage > library;
  for (Unit* unit : {attacker, &hero}) {
    if (!unit) continue;
    unit->SetBasicAttribute(DamageToLibraryCard, std::min(damage, library));
    if (reachesHand) unit->SetBasicAttribute(DamageToHandCard, damage - library);
  }
  // The amounts are on the units before these moments are resolved, so a passive skill that asks
  // for them finds the numbers of this blow.
  ResolveMoment(hero, status, TriggerState::DamageToLibraryCard);
  if (reachesHand) ResolveMoment(hero, status, TriggerState::DamageToHandCard);
}

// In battle the hero dies when his last card goes, not before: the blow that should take it may deal him
// another, and with no health he would then be neither dead nor given a turn.
float HealthAfter(const Unit& unit, float health, float wound) {
  // With health 3 and a wound of 5, the hero keeps 1 during battle; another unit, or the hero at
  // BattleEnd, comes to -2.
  const bool cardsDecide = unit.IsHero() && Game().gameState != GameState::BattleEnd;
  return cardsDecide ? std::max(health - wound, 1.f) : health - wound;
}

// Serves for a single Land. It keeps references to the target, the skill and the options, so these
// must outlive it. The attacker may be null and then has an empty bag.
class Hit {
 public:
  // The values from before the hit are read from the fresh bags, ahead of any effect. Members are
  // initialised in order of declaration, so the bags must stay declared above them.
  Hit(Unit* attacker, Skill& skill, Unit& target, const HitOptions& options)
      : attacker_(attacker),
        target_(target),
        skill_(skill),
        options_(options),
        isAttack_(IsDamageSkill(skill)),
        attackerBag_(attacker ? attacker->GetBasicStatus() : Status()),
        targetBag_(target.GetBasicStatus()),
        attackerHealthBefore_(EffectiveHealth(attackerBag_)),
        healthBefore_(EffectiveHealth(targetBag_)),
        blockBefore_(targetBag_.GetAttributeValue(Defense)) {}

  bool Land() {
    ResolveEffects();
    // Up to here only the bags have changed, so a failed attack ends without a roll, a popup or a
    // trigger.
    if (attackerBag_.Has(AttackFailed)) return false;
    RemoveMarkedBuffs();
    ShowBlow();

    // A dodge spares the target his UnderAttack triggers, but the attacker's Attack triggers still
    // go off.
    const bool isDodged = RollDodge(target_, targetBag_);
    if (isAttack_ && !isDodged) target_.Trigger(&targetBag_, &attackerBag_, kUnderAttack);
    if (isAttack_ && attacker_) attacker_->Trigger(&attackerBag_, &targetBag_, kAttack);
    if (IsFromDeath() && targetBag_.Has(CannotUnderDeathAttack)) {
      target_.ShowDamage(0, kBlockedColor);
      return false;
    }

    // This must come before the dodge test: a divided volley reads LastSkillDamage for its
    // partners even if the first unit dodged.
    const bool rolledCritical = WorkOutDamage();
    if (isDodged) return false;
    // The unit leaves the field instead of being struck, so Strike, Settle and with them CheckDead
    // are skipped.
    if (attackerBag_.Has(TargetDisappear)) {
      CampManager::GetInstance()->RemoveUnit(target_, UnitState::Disappear);
      return false;
    }
    Strike();
    Settle();
    return rolledCritical;
  }

 private:
  // The null test matters: without a Death in battle, a missing attacker would otherwise compare
  // equal to him.
  bool IsFromDeath() const { return attacker_ && attacker_ == Game().bossDeath; }

  void ResolveEffects() {
    // The partner's entries go in ahead of the effects. WorkOutDamage later takes the shared
    // number itself and not the Damage of the bag.
    if (options_.sharedDamage) {
      attackerBag_.AddData(
          Data::Of(Damage, static_cast<float>(*options_.sharedDamage), ValueType::ValueFixed));
      attackerBag_.AddData(Data::Of(PierceDamage, 0, ValueType::ValueFixed));
      attackerBag_.AddData(Data::Of(DefensePower, 0, ValueType::ValueFixed));
    }
    const EffectList attackerEffects = AttackerEffects(skill_, attacker_);
    Utility::AddStatusFromEffects(&attackerBag_, attackerEffects, &targetBag_,
                                  TargetEffects(skill_, target_));
  }

  // The target's buffs go first and his count is read last, so a count that this hit has changed
  // is the one the attacker gets.
  void RemoveMarkedBuffs() {
    target_.CheckRemoveBuff(targetBag_);
    if (!attacker_) return;
    attacker_->CheckRemoveBuff(attackerBag_);
    attacker_->SetBasicAttribute(RemovedBuffTotalTimes, target_.GetAttribute(RemovedBuffTotalTimes));
  }

  void ShowBlow() {
    ShowTargetEffectObject(skill_.effectObjectOnTarget, attacker_ ? *attacker_ : target_, target_);
    // The lines below dereference the attacker, so this test has to catch a null one as well.
    if (IsDeadOrGone(attacker_)) return;
    ShowAttackerEffectObject(skill_.effectObjectOnSelf, *attacker_);
    Flourish(*attacker_, attackerBag_);
  }

  // True if the critical hit was rolled. A dodged blow is rolled and recorded like any other.
  bool WorkOutDamage() {
    damage_ = static_cast<float>(options_.sharedDamage.value_or(std::max(attackerBag_.GetInt(Damage), 0)));
    // The options are tested before the roll, so the later units of a volley draw nothing from the
    // CriticalHit stream.
    const bool rolled = isAttack_ && options_.checkCriticalHit &&
                        Roll(attackerBag_.GetAttribute(CriticalHit), SeedKey::CriticalHit);
    // A critical hit set by the options doubles the damage but is not reported as rolled. Damage 6
    // becomes 12 either way.
    if (rolled || (isAttack_ && !options_.checkCriticalHit && options_.setCriticalHit)) {
      target_.ShowDamage(Lang::GetValue(kCriticalText), kDamageColor);
      damage_ *= 2;
    }
    // Recorded after the doubling, so whoever reads LastSkillDamage gets the final number before
    // block.
    if (!skill_.HasAttributeType(SkipSaveLastSkillDamage)) RecordOnBoth(LastSkillDamage, damage_);
    return rolled;
  }

  void RecordOnBoth(AttributeType attribute, float value) {
    if (attacker_) attacker_->SetBasicAttribute(attribute, value);
    target_.SetBasicAttribute(attribute, value);
  }

  // Block and health are read only now, so they include what the effects and the triggers in Land
  // did to the target's bag.
  void Strike() {
    block_ = BlockOf(targetBag_, skill_);
    health_ = EffectiveHealth(targetBag_);
    targetBag_.SetAttribute(TakeDamage, damage_);
    if (isAttack_ && damage_ > 0) return DealDamage();

    // An attack without damage still shows its 0, and clears LastSkillPierceDamage so that no
    // earlier wound is taken for this one.
    if (isAttack_) {
      target_.ShowDamage(0, kDamageColor);
      RecordOnBoth(LastSkillPierceDamage, 0);
    }
    // Reached by skills that deal no damage. A rise from 10 to 14.5 is shown as 4.
    if (health_ > healthBefore_ && !target_.IsHero()) {
      target_.ShowDamage(std::floor(health_ - healthBefore_), kHealingColor);
    }
  }

  void DealDamage() {
    ShakeCamera(damage_);
    // Block and health stay as Strike read them, and Settle still runs with them.
    if (targetBag_.Has(CannotUnderAttack)) return target_.ShowDamage(0, kBlockedColor);
    if (target_.IsHero()) health_ = HeroHealth();
    Flinch(target_, targetBag_);

    // Block 5 against damage 8 leaves a wound of 3 and no block. With PierceDamage the wound is 8
    // and the block stays 5.
    const float blocked = attackerBag_.Has(PierceDamage) ? 0 : std::min(block_, damage_);
    const float wound = damage_ - blocked;
    if (wound > 0 && target_.IsHero()) DamageCards(target_, targetBag_, attacker_, wound);
    if (wound > 0 && !target_.IsHero()) target_.ShowDamage(wound, kDamageColor);
    if (blocked > 0) target_.ShowDamage(blocked, kBlockedColor);

    RecordOnBoth(LastSkillPierceDamage, wound);
    // The hero also learns what the Death did to others. When he is the target himself, the line
    // above has told him.
    if (IsFromDeath() && !target_.IsHero()) Game().player->SetBasicAttribute(LastSkillPierceDamage, wound);
    health_ = HealthAfter(target_, health_, wound);
    block_ -= blocked;
  }

  // The attacker's health after what his effects and his life steal gave him.
  float HealAttacker() {
    const float health = EffectiveHealth(attackerBag_);
    if (IsDeadOrGone(attacker_)) return health;
    // A flat amount plus a share of the whole damage, blocked part included. A percent of 1 adds
    // nothing: value 2, percent 1.5 and damage 10 give 2 + 5 = 7.
    const float stolen =
        attackerBag_.GetAttributeValue(Vampire) + damage_ * (attackerBag_.GetAttributePercent(Vampire) - 1);
    // Stolen health is shown alone; without any, the popup shows what the effects gave him.
    const float shown = stolen > 0 ? stolen : health - attackerHealthBefore_;
    if (shown > 0) attacker_->ShowDamage(std::floor(shown), kHealingColor);
    return health + std::floor(std::max(stolen, 0.f));
  }

  // The remaining block goes in first, so the skill's triggers see it. Those triggers can change
  // the attacker's bag, so his healing is worked out after them, and the healths go in last,
  // within their limits.
  void Settle() {
    targetBag_.SetAttribute(Defense, block_);
    skill_.Trigger(&attackerBag_, &targetBag_, kAlwaysOn);
    if (isAttack_) skill_.Trigger(&attackerBag_, &targetBag_, kAttack);
    const float attackerHealth = HealAttacker();
    // Measured against the block from before the effects: if they raise 5 to 9 and the blow takes
    // 3, the 6 left is no decrease.
    if (block_ < blockBefore_) ResolveMoment(target_, targetBag_, TriggerState::DefenseDecrease);
    SetHealth(attackerBag_, attackerHealth);
    SetHealth(targetBag_, health_);

    // CheckDead comes before the follow-ups, so the commands they carry out start from the results
    // of this hit.
    CheckDead({attacker_, &attackerBag_}, {&target_, &targetBag_}, &skill_);
    target_.RemoveReleasedBuff();
    FollowUpEffect(target_, targetBag_);
    if (attacker_) {
      attacker_->RemoveReleasedBuff();
      FollowUpEffect(*attacker_, attackerBag_);
    }
    target_.ShowDefense();
    // Wounds leave the band alone: the Death takes stock when he next acts on himself.
    if (&target_ == Game().bossDeath && damage_ == 0) {
      target_.SetBasicAttribute(DeathHPState, DeathHealthBand(targetBag_.GetAttributeValue(HealthPoint)));
    }
  }

  Unit* attacker_;
  Unit& target_;
  Skill& skill_;
  const HitOptions& options_;
  const bool isAttack_;
  Status attackerBag_;
  Status targetBag_;
  const float attackerHealthBefore_;
  const float healthBefore_;
  const float blockBefore_;
  // Set by WorkOutDamage and Strike, which must both have run before Settle.
  float damage_ = 0;
  float block_ = 0;
  float health_ = 0;
};

// The unit is attacker and target in one, so there is one bag and one health. No dodge and no
// critical hit are rolled.
class SelfHit {
 public:
  SelfHit(Unit& unit, Skill& skill)
      : unit_(unit),
        skill_(skill),
        bag_(unit.GetBasicStatus()),
        healthBefore_(EffectiveHealth(bag_)),
        blockBefore_(bag_.GetAttributeValue(Defense)) {}

  void Land() {
    ResolveEffects();
    // Damage, block and health are all read before Suffer, so what the UnderAttack effects add to
    // the bag no longer changes them.
    const float damage = bag_.GetAttribute(TakeDamage);
    block_ = BlockOf(bag_, skill_);
    health_ = EffectiveHealth(bag_);
    // The hero's health comes from his deck after the battle and from his piles when he is hurt
    // during it. Both health fields get the new number, since a change of source would otherwise
    // pass for healing or loss.
    if (unit_.IsHero() && Game().gameState == GameState::BattleEnd) {
      health_ = healthBefore_ = CountDeckCards();
    } else if (unit_.IsHero() && damage > 0) {
      health_ = healthBefore_ = HeroHealth();
    }

    if (bag_.Has(TargetDisappear)) {
      CampManager::GetInstance()->RemoveUnit(unit_, UnitState::Disappear);
      return;
    }
    if (damage > 0) {
      Suffer(damage);
    } else {
      Flourish(unit_, bag_);
      ShowWasting();
    }
    Settle();
  }

 private:
  static float CountDeckCards() {
    return static_cast<float>(
        std::ranges::count_if(GameManager::Host().GetDeck(), [](const DeckEntry& entry) {
          // Entries without a row in the database are left out, as are items other than cards.
          const Item* row = ItemDB::LoadDB().GetItemByID(entry.itemID);
          return row && row->itemType == ItemType::Card;
        }));
  }

  // The skill's triggers run before the damage is read, so they can still change it. In Hit they
  // come after the blow.
  void ResolveEffects() {
    EffectList effects = EffectsInHit(unit_.GetAllEffects(), skill_, kAttack);
    Append(effects, EffectsInHit(skill_.GetEffects(), skill_, kAttack));
    Utility::AddStatusFromEffects(&bag_, effects, &bag_);
    unit_.CheckRemoveBuff(bag_);
    skill_.Trigger(&bag_, &bag_, kAlwaysOn);
    if (!IsDamageSkill(skill_)) return;
    unit_.Trigger(&bag_, &bag_, kAttack);
    skill_.Trigger(&bag_, &bag_, kAttack);
  }

  // Health that a foe loses without a blow, as to poison.
  void ShowWasting() {
    // A fall from 12 to 9.5 is shown as 2.
    if (unit_.IsHero() || health_ >= healthBefore_ || bag_.Has(DonotShowPopup)) return;
    unit_.ShowDamage(std::floor(healthBefore_ - health_), kDamageColor);
  }

  void Suffer(float damage) {
    // These effects are resolved before the test for CannotUnderAttack, so one of them can ward
    // off this very hit. The teammates hear of the hit only if it was not warded off.
    Utility::AddStatusFromEffects(&bag_, unit_.GetEffects(kUnderAttack), &bag_);
    unit_.Trigger(&bag_, &bag_, kUnderAttack);
    if (bag_.Has(CannotUnderAttack)) return unit_.ShowDamage(0, kBlockedColor);
    CampManager::GetInstance()->TriggerTeammate(
        unit_, TriggerTime::When(UnitType::Enemy, TriggerState::UnderAttack));
    Flinch(unit_, bag_);

    const bool keepsCards = bag_.Has(CannotDiscard);
    // CannotDiscard overrules PierceDamage. With block 4 and damage 6, piercing gives a wound of
    // 6; with CannotDiscard as well, 4 is blocked, the wound is 2 and no cards are taken.
    const float blocked = bag_.Has(PierceDamage) && !keepsCards ? 0 : std::min(block_, damage);
    const float wound = damage - blocked;
    if (wound > 0 && unit_.IsHero() && !keepsCards) DamageCards(unit_, bag_, nullptr, wound);
    if (blocked > 0) unit_.ShowDamage(blocked, kBlockedColor);
    health_ = HealthAfter(unit_, health_, wound);
    block_ -= blocked;
  }

  // Block and health go in before the DefenseDecrease effects, so these work on the finished
  // numbers.
  void Settle() {
    bag_.SetAttribute(Defense, block_);
    bag_.SetAttribute(HealthPoint, health_);
    if (health_ > healthBefore_ && bag_.GetInt(DonotShowPopup) == 0) {
      unit_.ShowDamage(std::floor(health_ - healthBefore_), kHealingColor);
    }
    if (block_ < blockBefore_) ResolveMoment(unit_, bag_, TriggerState::DefenseDecrease);
    // Any hit on himself updates the Death's band, with or without damage.
    if (&unit_ == Game().bossDeath) unit_.SetBasicAttribute(DeathHPState, DeathHealthBand(health_));

    ShowTargetEffectObject(skill_.effectObjectOnTarget, unit_, unit_);
    // The unit is handed over as one side only and the other is left empty, as both roles share
    // this bag.
    CheckDead({&unit_, &bag_}, {}, &skill_);
    FollowUpEffect(unit_, bag_);
    unit_.ShowDefense();
  }

  Unit& unit_;
  Skill& skill_;
  Status bag_;
  // Not const, because Land replaces it when the hero's health is counted in cards.
  float healthBefore_;
  const float blockBefore_;
  float block_ = 0;
  float health_ = 0;
};

bool DividesDamage(const Unit* unit) { return unit->GetStatus().Has(DivideDamage); }

bool IsAreaAttack(const Unit& attacker, const ItemPtr& card) {
  // Works on a copy, so the card's entries do not stay with the attacker.
  Status status = attacker.GetStatus();
  if (card) status.AddRange(card->GetStatus());
  return status.Has(AOEAttack);
}

}  // namespace

bool IsDamageSkill(const Skill& skill) { return skill.HasAttributeType(Damage); }

// Without an attacker, the skill's own effects are all there is.
EffectList AttackerEffects(const Skill& skill, const Unit* attacker) {
  EffectList effects = EffectsInHit(skill.GetEffects(), skill, kAttack);
  if (attacker) Append(effects, EffectsInHit(attacker->GetAllEffects(), skill, kAttack));
  return effects;
}

EffectList TargetEffects(const Skill& skill, const Unit& target) {
  return EffectsInHit(target.GetAllEffects(), skill, kUnderAttack);
}

bool RollDodge(Unit& unit, const Status& status) {
  if (!Roll(status.GetAttribute(Dodge), SeedKey::Dodge)) return false;
  unit.ShowDamage(Lang::GetValue(kDodgeText), kDamageColor);
  return true;
}

bool AttackStart(Unit* attacker, Skill& skill, Unit* target, const HitOptions& options) {
  // This also catches a null target, so below the target can be dereferenced, and an attacker
  // equal to it is not null either.
  if (IsDeadOrGone(target)) return false;
  if (target != attacker) return Hit(attacker, skill, *target, options).Land();
  SkillFireToSelf(*attacker, skill);
  return false;
}

void SkillFireToSelf(Unit& unit, Skill& skill) { SelfHit(unit, skill).Land(); }

UnitList GetChangeToAOEAttackTarget(Unit& attacker, Skill& skill, const UnitList& expectTargets,
                                    const ItemPtr& card) {
  // An area attack takes precedence over divided damage, which needs exactly one expected target
  // that divides.
  const bool isArea = IsDamageSkill(skill) && IsAreaAttack(attacker, card);
  const bool isDivided = !isArea && expectTargets.size() == 1 && DividesDamage(expectTargets.front());

  UnitList units;
  if (isArea || (isDivided && IsDamageSkill(skill))) {
    // An area attack adds the other enemies; divided damage adds only those that divide it too.
    units = Filtered(CampManager::GetInstance()->GetEnemyUnits(attacker.GetCampID()), [&](Unit* enemy) {
      return !Contains(expectTargets, enemy) && (isArea || DividesDamage(enemy));
    });
  }
  // Only the added units go in: the expected ones were stored when the skill chose them.
  if (isArea) Append(Game().lastTargets, units);
  // Partners in divided damage take no new buffs from the volley; the bar is lifted right after
  // each one's own hit.
  for (Unit* partner : units) partner->cannotAddNewBuff = isDivided;

  Append(units, expectTargets);
  // The list is sorted lightest first and struck from its end. An expected target gains 1, so at
  // equal weight it goes before a partner, but a partner heavier by 2 still precedes it.
  std::ranges::stable_sort(
      units, {}, [&](Unit* unit) { return unit->weight + (Contains(expectTargets, unit) ? 1 : 0); });
  // Set before the first blow, whose effects may ask among how many units the damage is divided.
  attacker.SetBasicAttribute(CurDivideDamageUnit, isDivided ? static_cast<float>(units.size()) : 1);

  HitOptions options;
  for (Unit* unit : LastToFirst(units)) {
    const bool isCritical = AttackStart(&attacker, skill, unit, options);
    unit->cannotAddNewBuff = false;
    // The last unit of the list is the first one struck, so the options change once, after its
    // blow.
    if (unit != units.back()) continue;
    // The first blow decides for the rest. Shared damage has been doubled already.
    options = {.checkCriticalHit = false, .setCriticalHit = isCritical && !isDivided};
    // A critical hit of 6 was recorded as 12, so each partner takes 12; doubling again would make
    // it 24.
    if (isDivided) options.sharedDamage = attacker.GetStatus().GetInt(LastSkillDamage);
  }
  if (isDivided && units.size() > 1) GameManager::Screen().UpdateCardsInfo();
  return units;
}

}  // namespace tavrin
