/*
 * Carries out the commands that a status holds for a unit. Summons and orders to other units come
 * first and need no hero; the unit's own skills and the cards it deals follow only while the hero
 * lives.
 */
#include "battle/skills/follow_up.h"

#include <algorithm>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/model/skill_db.h"

namespace tavrin {
namespace {

// The limit for one card ID, not for the whole deal.
constexpr int kMostNewCards = 200;

void Summon(Unit& summoner, const Data& entry, const Status& status) {
  // A fraction counts as one more: 2.5 summons three, 0 none.
  for (int i = 0; static_cast<float>(i) < entry.value; ++i) {
    Unit* minion = CampManager::GetInstance()->SummonUnit(summoner, entry.ID,
                                                          status.Has(AttributeType::InheritPosition));
    // A failed summon also gives up the rest of this entry.
    if (!minion) return;
    for (const BuffPtr& buff : summoner.GetInheritBuffs()) minion->AddBuff(*buff, summoner.GetStatus());
    if (!status.Has(AttributeType::InheritHP)) continue;
    const float health = summoner.GetBasicAttribute(AttributeType::HealthPoint);
    minion->SetBasicAttribute(AttributeType::HealthPoint, health);
    minion->ShowHPBar(health, minion->GetAttribute(AttributeType::HealthPointMax), false);
  }
}

void CommandUnits(Unit& unit, const Status& status) {
  for (const Data& entry : status.GetDataByType(DataType::Unit)) {
    if (entry.valueType == ValueType::BeSummoned) Summon(unit, entry, status);
    if (entry.valueType != ValueType::FireSkill) continue;
    // In such an entry ID names the units to command and value holds the ID of the skill: a value
    // of 12 makes them fire skill 12.
    const Data skill = Data::Command(DataType::Skill, static_cast<int>(entry.value), 1);
    for (Unit* commanded : CampManager::GetInstance()->GetAliveUnitsByID(entry.ID)) {
      GameManager::GetInstance()->FireSkill(*commanded, skill, nullptr, nullptr);
    }
  }
}

void QueueSkills(Unit& unit, const Status& status) {
  std::vector<Data> skills = status.GetDataByType(DataType::Skill);
  // Lower prior fires first, and a skill without a row counts as 0. Ties keep their order in the
  // status, which is why the sort is stable.
  std::ranges::stable_sort(skills, {}, [](const Data& entry) {
    const Skill* row = SkillDB::LoadDB().GetSkillByID(entry.ID);
    return row ? row->prior : 0;
  });
  GameManager::GetInstance()->FireSkills(unit, skills, nullptr, nullptr);
}

// One entry for each card ID, its value the number of copies.
std::vector<Data> CardsOwed(const Status& status) {
  std::vector<Data> owed;
  // A copy, because a special value is replaced below by the attribute it refers to.
  for (Data entry : status.GetDataByType(DataType::Item)) {
    const bool isFixed =
        entry.valueType == ValueType::ValueFixed || entry.valueType == ValueType::SpecialValueFixed;
    if (entry.valueType == ValueType::SpecialValue || entry.valueType == ValueType::SpecialValueFixed) {
      entry.value = status.GetAttribute(entry.ReferredAttribute());
    }
    const auto earlier = std::ranges::find(owed, entry.ID, &Data::ID);
    if (earlier == owed.end()) {
      owed.push_back(entry);
    } else {
      // A fixed entry replaces the total so far, while others add to it: 2, then fixed 3, then 1
      // comes to 4.
      earlier->value = isFixed ? entry.value : earlier->value + entry.value;
    }
  }
  return owed;
}

// The Death deals straight into the hand; everyone else's cards go to the draw pile.
void DealCards(const Unit& dealer, Unit& hero, const Status& status) {
  const bool toHand = &dealer == GameManager::GetInstance()->bossDeath;
  for (const Data& owed : CardsOwed(status)) {
    ItemList cards;
    // Capped while still a float, so that a huge value cannot overflow the cast: 1000 gives 200
    // cards, 2.7 gives 2, and a negative value none.
    for (int i = 0; i < static_cast<int>(std::min<float>(owed.value, kMostNewCards)); ++i) {
      if (ItemPtr card = NewCard(owed.ID)) cards.push_back(std::move(card));
    }
    if (cards.empty()) continue;
    if (!toHand) hero.ShowDamage(static_cast<float>(cards.size()), kHealingColor);
    CardManager::GetInstance()->MoveCard(cards, UnitType::AvailableCards,
                                         toHand ? AttributeType::ToHand : AttributeType::ToLibrary,
                                         InsertOptionOf(status));
  }
}

}  // namespace

void FollowUpEffect(Unit& unit, const Status& status) {
  CommandUnits(unit, status);
  Unit* hero = GameManager::GetInstance()->player;
  // Tested after CommandUnits, since the skills fired there may have killed the hero.
  if (IsDeadOrGone(hero)) return;
  QueueSkills(unit, status);
  DealCards(unit, *hero, status);
}

}  // namespace tavrin
