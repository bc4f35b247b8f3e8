/*
 * Settles the attacker first, then the target, and kills in the opposite order, so that a falling
 * attacker still takes part in its victim's death. Both sides work on the two bags passed in:
 * effects of a Dying moment are added to them before health is read, which is how a unit can be
 * saved. Health, percentage and defense are then written to the unit from its bag. After a kill,
 * the surviving attacker's health is written again.
 */
#include "battle/skills/deaths.h"

#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/lists.h"
#include "core/model/skill.h"
#include "core/model/utility.h"

namespace tavrin {
namespace {

// One death is heard from several sides: the victim hears kSelfDead, its killer kTargetDead, its
// teammates kTeammateDead, and kAnyoneDead goes out to all units.
constexpr TriggerTime kSelfDying = OnSelf(TriggerState::Dying);
constexpr TriggerTime kSelfDead = OnSelf(TriggerState::Dead);
constexpr TriggerTime kTargetDying = TriggerTime::When(UnitType::Target, TriggerState::Dying);
constexpr TriggerTime kTargetDead = TriggerTime::When(UnitType::Target, TriggerState::Dead);
constexpr TriggerTime kAnyoneDead = TriggerTime::When(UnitType::Anyone, TriggerState::Dead);
constexpr TriggerTime kTeammateDead = TriggerTime::When(UnitType::Teammate, TriggerState::Dead);

bool IsBattleOver() { return GameManager::GetInstance()->gameState == GameState::BattleEnd; }

// A bag's health, within its bounds.
struct Health {
  explicit Health(const Status& status)
      : max(status.GetAttribute(AttributeType::HealthPointMax)),
        value(std::max(std::min(status.GetAttributeValue(AttributeType::HealthPoint), max), 0.f)) {}

  // 15 of 60 gives 25. A maximum of 0 gives 0 instead of a division by zero.
  float Percent() const { return max > 0 ? value * 100 / max : 0; }

  // Must stay declared before value: members are initialised in this order, and value's
  // initialiser reads max. With a maximum of 30, 35 becomes 30 and -4 becomes 0.
  float max;
  float value;
};

class DeathCheck {
 public:
  DeathCheck(Party attacker, Party target, Skill* skill)
      : attacker_(attacker), target_(target), skill_(skill) {}

  bool Run() {
    // Only notes that the attacker has fallen. Its death waits until the target's is complete.
    const bool attackerFalls = attacker_.unit && !SettleAttacker();
    if (target_.unit && SettleTarget()) KillTarget(!attackerFalls);
    // An attacker that was dead before the call, or died during the target's moments, must not die
    // a second time.
    if (!attackerFalls || attacker_.unit->IsDead()) return false;
    KillAttacker();
    return true;
  }

 private:
  // True if the attacker has health left.
  bool SettleAttacker() {
    Unit& unit = *attacker_.unit;
    const Status& status = *attacker_.status;
    // RunOwnMoment changes the same bag that status refers to, so Health below sees the result: -3
    // with 10 restored gives 7, and the attacker stands.
    if (!IsBattleOver() && !unit.IsDead() && EffectiveHealth(status) <= 0) RunOwnMoment(kSelfDying);

    Health health(status);
    // Once the battle is decided, nothing that is still under way may take the hero with it.
    if (IsBattleOver() && unit.IsHero() && !unit.IsDead()) health.value = std::max(health.value, 1.f);
    using enum AttributeType;
    unit.SetBasicAttributes({{HealthPoint, health.value},
                             {HealthPointPrecent, health.Percent()},
                             {Defense, status.GetAttribute(Defense)},
                             {Energy, status.GetAttribute(Energy)},
                             {HeroSkillEnergy, status.GetAttribute(HeroSkillEnergy)}});
    unit.ShowDefense();
    if (unit.IsHero()) {
      unit.ShowEnergy();
      GameManager::Screen().ShowHeroSkillCount(unit.GetStatus().GetInt(HeroSkillEnergy));
    }
    unit.ShowHPBar(health.value, health.max, !status.Has(HPBarNoAnimation));
    return health.value > 0;
  }

  // True if the target is to die.
  bool SettleTarget() {
    Unit& unit = *target_.unit;
    const Status& status = *target_.status;
    // A function rather than a stored value, because the Dying moment can change the unit's state
    // and the last line must ask afresh. A hero at -5 has 0 written but is not reported as dying.
    const auto isMortal = [&] { return !unit.IsHero() && !unit.IsDead(); };
    if (isMortal() && status.GetAttributeValue(AttributeType::HealthPoint) <= 0) RunTargetDying();

    const Health health(status);
    unit.SetBasicAttributes({{AttributeType::HealthPoint, health.value},
                             {AttributeType::HealthPointPrecent, health.Percent()},
                             {AttributeType::Defense, status.GetAttribute(AttributeType::Defense)}});
    unit.ShowHPBar(health.value, health.max, true);
    return isMortal() && health.value <= 0;
  }

  // The attacker's own Dying or Dead moment, and the skill's.
  void RunOwnMoment(TriggerTime moment) {
    // The unit's and the skill's effects go into the bag together, before buffs are checked and
    // anything is triggered, so those steps see the finished numbers.
    EffectList effects = attacker_.unit->GetEffects(moment);
    if (skill_) Append(effects, skill_->GetEffects(moment));
    Utility::AddStatusFromEffects(attacker_.status, effects, target_.status);
    attacker_.unit->CheckRemoveBuff(*attacker_.status);
    TriggerAttacker(moment);
    TriggerSkill(moment);
  }

  void RunTargetDying() {
    ResolveAgainstTarget({kTargetDying}, kSelfDying);
    target_.unit->CheckRemoveBuff(*target_.status);
    if (attacker_.unit) {
      attacker_.unit->CheckRemoveBuff(*attacker_.status);
      TriggerAttacker(kTargetDying);
    }
    TriggerSkill(kTargetDying);
    // The target's own response comes last, after those of the attacker and the skill.
    // SettleTarget reads the bag only after this.
    target_.unit->Trigger(target_.status, attacker_.status, kSelfDying);
  }

  void KillTarget(bool attackerStands) {
    Unit& victim = *target_.unit;
    TellOfDeath(victim);
    ResolveAgainstTarget({kAnyoneDead, kTargetDead}, kSelfDead);
    victim.Trigger(target_.status, attacker_.status, kSelfDead);
    TriggerSkill(kAnyoneDead);
    TriggerSkill(kTargetDead);
    victim.CheckRemoveBuff(*target_.status);
    // Marked only now, so that the victim's teammates and its own buffs respond before this death
    // changes its state.
    victim.SetUnitState(UnitState::Dead);

    Unit* killer = attacker_.unit;
    if (!killer) return;
    killer->CheckRemoveBuff(*attacker_.status);
    TriggerAttacker(kAnyoneDead);
    TriggerAttacker(kTargetDead);
    // A fallen attacker stops here: health gained from the kill does not save it, and Run goes on
    // to KillAttacker.
    if (!attackerStands || killer->IsDead()) return;
    // The kill may have healed him.
    const Health health(*attacker_.status);
    // SettleAttacker wrote the health from before the kill, so the bag has to be written once
    // more.
    killer->SetBasicAttributes(
        {{AttributeType::HealthPoint, health.value}, {AttributeType::HealthPointPrecent, health.Percent()}});
    killer->ShowHPBar(health.value, health.max, true);
  }

  void KillAttacker() {
    Unit& unit = *attacker_.unit;
    TellOfDeath(unit);
    RunOwnMoment(kSelfDead);
    unit.SetUnitState(UnitState::Dead);
    // Shows 0 whatever the Dead moment did to the bag; only the maximum is taken from there.
    unit.ShowHPBar(0, Health(*attacker_.status).max, true);
  }

  void TellOfDeath(const Unit& dead) const {
    CampManager& camps = *CampManager::GetInstance();
    camps.TriggerAllUnit(attacker_.unit, target_.unit, kAnyoneDead);
    camps.TriggerTeammate(dead, kTeammateDead);
  }

  // Needs a target; the attacker and the skill may be missing. Effects are gathered by source,
  // then by moment: for two moments, both of the skill's come before both of the attacker's. The
  // target's own are passed separately.
  void ResolveAgainstTarget(std::initializer_list<TriggerTime> attackerMoments, TriggerTime targetMoment) {
    EffectList effects;
    for (const TriggerTime moment : attackerMoments) {
      if (skill_) Append(effects, skill_->GetEffects(moment));
    }
    for (const TriggerTime moment : attackerMoments) {
      if (attacker_.unit) Append(effects, attacker_.unit->GetEffects(moment));
    }
    Utility::AddStatusFromEffects(attacker_.status, effects, target_.status,
                                  target_.unit->GetEffects(targetMoment));
  }

  void TriggerAttacker(TriggerTime moment) {
    attacker_.unit->Trigger(attacker_.status, target_.status, moment);
  }

  void TriggerSkill(TriggerTime moment) {
    if (skill_) skill_->Trigger(attacker_.status, target_.status, moment);
  }

  Party attacker_;
  Party target_;
  Skill* skill_;
};

}  // namespace

bool CheckDead(Party attacker, Party target, Skill* skill) {
  return DeathCheck(attacker, target, skill).Run();
}

}  // namespace tavrin
