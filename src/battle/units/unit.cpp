// A unit's numbers and passive skills, and what it shows on its widget.
#include "battle/units/unit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "battle/battle_screen.h"
#include "battle/game_manager.h"
#include "core/lists.h"
#include "core/model/skill_db.h"
#include "core/model/utility.h"
#include "core/text/lang.h"

namespace tavrin {
namespace {

// However many cards grant this passive skill, it counts once.
constexpr int kUnstackableSkillID = 771;

bool IsPassive(const Skill& skill) { return skill.skillType == SkillType::PassiveSkill; }

}  // namespace

// A percentage of 1 is neutral, and the difference from 1 is taken from the maximum. With health
// 40, maximum 80 and percentage 0.75 the result is 40 + 80 * -0.25 = 20.
float EffectiveHealth(const Status& status) {
  const float health = status.GetAttributeValue(AttributeType::HealthPoint);
  const float percent = status.GetAttributePercent(AttributeType::HealthPoint);
  return percent == 1 ? health : health + status.GetAttribute(AttributeType::HealthPointMax) * (percent - 1);
}

float DeathHealthBand(float health) {
  constexpr float kBandWidth = 111;
  // Taking 1 off first puts a full multiple in the lower band: 1 to 111 give 0, 112 gives 1, and a
  // health of 0 gives -1.
  return std::floor((health - 1) / kBandWidth);
}

// The passive skills are moved out of this unit's own copies of the bags; the authored template
// keeps its entries.
Unit::Unit(const UnitTemplate& authored) : UnitTemplate(authored) {
  TakePassiveSkills(skillStatus);
  TakePassiveSkills(passiveSkillStatus);
}

void Unit::TakePassiveSkills(Status& from) {
  // Runs backwards because RemoveAt shifts the entries behind it, which have been visited by then.
  // The skills of a bag therefore land in `skills` in reverse: A, B, C become C, B, A.
  for (int i = from.Count() - 1; i >= 0; --i) {
    if (from.At(i).dataType != DataType::Skill) continue;
    const Skill* row = SkillDB::LoadDB().GetSkillByID(from.At(i).ID);
    // An entry whose row is absent or not passive stays in the bag.
    if (!row || !IsPassive(*row)) continue;
    skills.push_back(row->Clone());
    from.RemoveAt(i);
  }
}

void Unit::Awake() {
  BuildFigure();
  // The constructor fills only the basic entries. Until this first rebuild the current status
  // holds none of them, so IsAlive and GetAttribute have nothing to go by.
  UpdateStatus();
}

void Unit::Update() {
  if (IsHero()) CountDownEquipment();
}

void Unit::OnDestroy() {
  if (uiFightUnit) uiFightUnit->Dismiss();
}

bool Unit::IsHero() const { return GameManager::GetInstance()->player == this; }

// Both tests are needed: a unit whose health has run out is not yet dead until its state changes,
// and one that has disappeared may still have health.
bool Unit::IsAlive() const { return !IsDead() && EffectiveHealth(curStatus_) > 0; }

Status Unit::GetBasicStatus() {
  Status status;
  status.list.reserve(curStatus_.list.capacity());  // The caller is about to resolve effects into it.
  status.AddRange(basicStatus);
  // AddBuff takes the spellcaster from a status's `unit`, so a bag used for casting has to name
  // its owner.
  status.unit = this;
  return status;
}

void Unit::SetBasicAttribute(AttributeType attribute, float value) {
  SetBasicAttributes({{attribute, value}});
}

void Unit::SetBasicAttributes(std::initializer_list<AttributeValue> values) {
  for (const auto& [attribute, value] : values) basicStatus.SetAttribute(attribute, value);
  UpdateStatus();
}

void Unit::UpdateStatus() {
  // Starts again from the basic entries, so that an effect from the last rebuild is not counted a
  // second time.
  curStatus_.list = basicStatus.list;
  Utility::AddStatusFromEffects(&curStatus_, CertainEffects(GetAllEffects(), kAlwaysOn));
  if (!uiFightUnit) return;
  const bool isHidden = curStatus_.Has(AttributeType::CannotSelect);
  // The second flag is true only for a unit that cannot be selected but still asks for its health
  // bar.
  uiFightUnit->SetCanSelect(!isHidden, isHidden && curStatus_.Has(AttributeType::ShowHPBar));
}

EffectList Unit::GetAllEffects() const {
  EffectList all;
  for (const BuffPtr& buff : buffs) Append(all, buff->GetEffects());
  bool hasUnstackable = false;
  for (const SkillPtr& skill : skills) {
    if (!IsPassive(*skill)) continue;
    // `exchange` runs only for the unstackable ID. The first such skill reads false and is added;
    // later ones read true and are skipped.
    if (skill->ID == kUnstackableSkillID && std::exchange(hasUnstackable, true)) continue;
    Append(all, skill->GetEffects());
  }
  return all;
}

EffectList Unit::GetEffects(TriggerTime moment) const { return SelectEffects(GetAllEffects(), moment); }

Status Unit::TriggerWithoutTarget(TriggerTime moment) {
  const EffectList all = GetAllEffects();
  // The result is built on the basic entries, so the always-on effects have to be resolved again
  // beside those of the moment. The unit's current status is not touched.
  EffectList effects = SelectEffects(all, kAlwaysOn);
  Append(effects, SelectEffects(all, moment));
  Status status = GetBasicStatus();
  Utility::AddStatusFromEffects(&status, effects);
  return status;
}

void Unit::Trigger(const Status* selfStatus, const Status* targetStatus, TriggerTime moment) {
  TriggerBuff(moment);
  TriggerPassiveSkill(selfStatus, targetStatus, moment);
}

void Unit::TriggerPassiveSkill(const Status* selfStatus, const Status* targetStatus, TriggerTime moment) {
  // Walks a copy, since a skill may add or remove skills while it runs, which would upset a loop
  // over `skills` itself.
  for (const SkillPtr& skill : std::vector(skills)) {
    if (IsPassive(*skill)) skill->Trigger(selfStatus, targetStatus, moment);
  }
}

void Unit::AddSkill(SkillPtr skill) {
  skills.push_back(std::move(skill));
  UpdateStatus();
}

void Unit::RemoveSkill(int skillID) {
  const auto last = std::find_if(skills.rbegin(), skills.rend(),
                                 [&](const SkillPtr& skill) { return skill->ID == skillID; });
  // Passes a copy of the pointer. The other overload takes a reference and erases from `skills`,
  // so a reference to an element of that list would change under it. Without a match it passes
  // null, and just the rebuild remains.
  RemoveSkill(last == skills.rend() ? nullptr : SkillPtr(*last));
}

void Unit::RemoveSkill(const SkillPtr& skill) {
  std::erase(skills, skill);
  UpdateStatus();
}

SkillPtr Unit::GetSkillAt(int index) const {
  return index >= 0 && index < GetSkillsCount() ? skills[index] : nullptr;
}

bool Unit::IsHeroSkillConditionsSatisfied() const {
  if (basicStatus.Has(AttributeType::CopyPlayedCard)) {
    // A unit with CopyPlayedCard needs a widget that holds a card, and no card may be on the move.
    const bool hasCopy = uiFightUnit && uiFightUnit->HasPlayerCard();
    if (!hasCopy || GameManager::Screen().HaveCardMove()) return false;
  }
  for (const SkillPtr& skill : skills) {
    for (const EffectPtr& effect : skill->GetEffects()) {
      if (effect->triggerTime != OnSelf(TriggerState::UseHeroSkill)) continue;
      // The first effect found for UseHeroSkill decides alone; later ones are not asked.
      return effect->triggerConditions.isTriggerConditionsSatisfied(&curStatus_, nullptr);
    }
  }
  return false;
}

void Unit::ShowDamage(const std::string& info, std::string_view color) {
  if (uiFightUnit) uiFightUnit->ShowDamage(info, color);
}

void Unit::ShowDamage(float amount, std::string_view color) { ShowDamage(fmt::to_string(amount), color); }

void Unit::ShowHPBar(float value, float valueMax, bool animation) {
  if (uiFightUnit) uiFightUnit->ShowHPBar(value, valueMax, animation);
}

void Unit::ShowDefense() {
  if (uiFightUnit) uiFightUnit->ShowDefense();
}

void Unit::ShowEnergy() {
  if (uiFightUnit) uiFightUnit->ShowEnergy();
}

void Unit::Say(std::string_view textKey) {
  if (uiFightUnit) uiFightUnit->ShowDialog(Lang::GetValue(textKey), false);
}

void Unit::ShowIntent(const Intent& intent) {
  const Unit* hero = GameManager::GetInstance()->player;
  // Without a hero the intent is shown. The flag is kept even when there is no widget to show it.
  showIntent = !hero || !hero->basicStatus.Has(AttributeType::UnableSeeEnemyHint);
  if (uiFightUnit) uiFightUnit->ShowIntent(intent, showIntent);
  // An intent without an icon leaves the stored number, name and description as they were.
  if (!intent.icon) return;
  intentNumber = intent.number;
  SetIntentInfo(intent.icon, intent.name, intent.desc);
}

void Unit::HideIntent() {
  showIntent = false;
  if (uiFightUnit) uiFightUnit->ShowIntent({}, false);
}

void Unit::SetIntentInfo(Sprite icon, std::string name, std::string description) {
  intentIcon = std::move(icon);
  intentName = std::move(name);
  intentDesc = std::move(description);
}

}  // namespace tavrin
