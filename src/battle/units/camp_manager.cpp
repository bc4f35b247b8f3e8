// Spawning and removing units, and the sides at a battle's start and end.
#include "battle/units/camp_manager.h"

#include <algorithm>

#include "battle/battle_host.h"
#include "battle/battle_screen.h"
#include "battle/flow/turn_flow.h"
#include "battle/game_manager.h"
#include "battle/skills/skill_pool.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "engine/log.h"

namespace tavrin {
namespace {

constexpr float kWidgetDelay = 0.5f;
constexpr float kHealthBarDelay = 1;

// Warns and returns null for an unknown ID, so the callers leave that unit out.
const UnitTemplate* FindTemplate(int unitID) {
  const UnitTemplate* authored = UnitDB::LoadDB().GetUnitByID(unitID);
  if (!authored) LogWarning("There is no unit {} to spawn", unitID);
  return authored;
}

}  // namespace

void CampManager::OnEnable() { Listen(EventManager::OnBattleStartEvent(), &CampManager::OnBattleStartEvent); }

// Rebuilds the sides from the table, which drops the previous Camp objects, so no pointer to one
// may be kept across this call. If no side is the hero's or his template is missing, it stops with
// the sides set up but no hero spawned.
void CampManager::CreatePlayer() {
  BattleHost& host = GameManager::Host();
  const RunRules rules = host.GetRunRules();
  camps.clear();
  for (const CampData& authored : CampDB::LoadDB().camps) camps.emplace_back(authored);

  const auto side = std::ranges::find_if(camps, &Camp::isPlayerCamp);
  const UnitTemplate* authored = FindTemplate(rules.unitID);
  if (side == camps.end() || !authored) return;
  playerCampID = side->ID;
  Unit& hero = Spawn(*side, *authored, host.GetPlayerPos(), nullptr);
  player = &hero;
  hero.uiFightUnit->PlayerInit();
  for (const AttributeType modifier : rules.modifiers) hero.SetBasicAttribute(modifier, 1);

  GameManager::GetInstance()->SetPlayer(hero);
  host.OnHeroCreated(hero.ID);
  GameManager::Screen().SetEnergyIcon(hero);
}

void CampManager::InitUnits(const std::vector<UnitData>& unitDatas, float offset) {
  slots_.clear();
  if (!player) return;
  // All slots are in place before the first spawn. A summon set off by BeSummoned can then find a
  // free one, and no push_back moves the slots while they are walked.
  for (const UnitData& data : unitDatas) slots_.push_back({data, nullptr});

  // Walking the sides first spawns units side by side in table order, and in slot order within a
  // side. The template's camp decides the side, not the slot.
  for (Camp& camp : camps) {
    for (Slot& slot : slots_) {
      if (slot.data.isForSummonUnit) continue;
      const UnitTemplate* authored = FindTemplate(slot.data.unitID);
      if (!authored || authored->GetBasicCampID() != camp.ID) continue;
      Unit& unit = SpawnInSlot(camp, *authored, slot, offset, nullptr);
      GameManager::GetInstance()->TriggerUnit(unit, OnSelf(TriggerState::BeSummoned));
    }
  }
}

void CampManager::CreateDeath() {
  const auto side = std::ranges::find_if(camps, &Camp::isDeathCamp);
  const UnitTemplate* authored = side == camps.end() ? nullptr : UnitDB::LoadDB().GetPlayerTemplate(side->ID);
  if (!authored || !player) return;

  const BattleHost& host = GameManager::Host();
  Unit& death = Spawn(*side, *authored, player->GetPosition() + host.GetDeathPos(), nullptr);
  death.SetBasicAttribute(AttributeType::Level, static_cast<float>(host.GetRunRules().deathLevel));
  death.uiFightUnit->DeathInit();
  if (player->basicStatus.Has(AttributeType::DeathUnblockableDamage)) {
    death.SetBasicAttribute(AttributeType::PierceDamage, 1);
  }
  // Triggered last, so that level, health and piercing are set before any BeSummoned effect looks
  // at them.
  GameManager::GetInstance()->TriggerUnit(death, OnSelf(TriggerState::BeSummoned));
}

Unit* CampManager::SummonUnit(Unit& summoner, int unitID, bool inheritPosition) {
  Slot* slot = FindSummonSlot(summoner, inheritPosition);
  Camp* camp = GetCampByCampID(summoner.GetCampID());
  const UnitTemplate* authored = FindTemplate(unitID);
  // All conditions are tested before the spawn, so a failed summon leaves the slot as it was.
  if (!slot || !camp || !authored || !player) return nullptr;

  Unit& unit = SpawnInSlot(*camp, *authored, *slot, 0, &summoner);
  // Marked as having acted, so the newcomer waits for the next round.
  unit.SetBasicAttribute(AttributeType::Acted, 1);
  GameManager::GetInstance()->TriggerUnit(unit, OnSelf(TriggerState::BeSummoned));
  return &unit;
}

// The result points into slots_ and is valid until that list is cleared or refilled. With
// inheritPosition the slot is still held by the summoner, and SpawnInSlot then hands it to the new
// unit.
CampManager::Slot* CampManager::FindSummonSlot(const Unit& summoner, bool inheritPosition) {
  const auto slot = std::ranges::find_if(slots_, [&](const Slot& candidate) {
    return inheritPosition ? candidate.curUnit == &summoner
                           : candidate.data.isForSummonUnit && !candidate.curUnit;
  });
  return slot == slots_.end() ? nullptr : &*slot;
}

// Positions are relative to the hero, so the callers check player first. With the hero at x 2, a
// slot at 5 and an offset of 10, the unit stands at 17. The slot's speed replaces whatever speed
// the unit was spawned with.
Unit& CampManager::SpawnInSlot(Camp& camp, const UnitTemplate& authored, Slot& slot, float offset,
                               Unit* parent) {
  Unit& unit = Spawn(camp, authored, player->GetPosition() + slot.data.unitPos + Vec2{offset, 0}, parent);
  slot.curUnit = &unit;
  unit.SetBasicAttribute(AttributeType::Speed, slot.data.speed);
  return unit;
}

// Shared by all spawns. It leaves BeSummoned to the callers, which still have attributes to set.
Unit& CampManager::Spawn(Camp& camp, const UnitTemplate& authored, Vec2 position, Unit* parent) {
  Unit& unit = CurrentStage().World().AddChild(authored.unitName.name).At(position).Add<Unit>(authored);
  unit.parent = parent;
  // A figure drawn to face the hero turns round when it fights at his side.
  if (camp.isPlayerCamp && parent) unit.Mirror();

  const RunRules rules = GameManager::Host().GetRunRules();
  unit.SetBasicAttribute(AttributeType::AIControl, camp.isAICamp ? 1 : 0);
  unit.uiFightUnit = &GameManager::Screen().CreateUIUnit(unit);
  if (camp.isDeathCamp) {
    deathCampID = camp.ID;
    BecomeDeath(unit);
  }
  unit.SetBasicAttributes({{AttributeType::Difficulty, static_cast<float>(rules.hardLevel)},
                           {AttributeType::EndlessTimes, static_cast<float>(rules.endlessIndex)}});
  // The unit joins its side last, so queries on the camp do not list it half set up.
  camp.allUnits.emplace_back(&unit);
  return unit;
}

// The health comes from the host, where OnBattleEndEvent stores it, so wounds carry over from one
// battle to the next.
void CampManager::BecomeDeath(Unit& unit) {
  const float health = GameManager::Host().GetDeathHealthPoint();
  unit.SetBasicAttributes(
      {{AttributeType::HealthPoint, health}, {AttributeType::DeathHPState, DeathHealthBand(health)}});
  unit.ShowHPBar(health, unit.GetBasicAttribute(AttributeType::HealthPointMax), false);
  unit.GetNode().sortingOrder = -1;  // He looms behind the others.
  SetBossDeath(&unit);
}

// Keeps this reference and the GameManager's in step; change either through here.
void CampManager::SetBossDeath(Unit* unit) {
  bossDeath = unit;
  GameManager::GetInstance()->bossDeath = unit;
}

bool CampManager::RemoveUnit(Unit& unit, UnitState unitState) {
  const bool disappears = unitState == UnitState::Disappear;
  if (disappears && &unit == player) return false;

  // Noted before SetBossDeath clears the reference, because the return value depends on it.
  const bool isTheDeath = &unit == bossDeath;
  if (isTheDeath) SetBossDeath(nullptr);
  for (Slot& slot : slots_) {
    if (slot.curUnit != &unit) continue;
    slot.curUnit = nullptr;
    // A freed slot is open to later summons, even if it was authored for a unit of the opening
    // line-up.
    slot.data.isForSummonUnit = true;
  }
  // Only minions marked isDieWithParent fall with the unit; its other children stay on the board.
  for (Unit* minion : LastToFirst(GetChildenForUnit(unit))) {
    if (minion->isDieWithParent) minion->SetUnitState(UnitState::Dead);
  }
  // The state changes while the unit is still listed on its side, so anything that reacts to it
  // can find the unit there.
  unit.SetUnitState(unitState);
  for (Camp& camp : camps) camp.Remove(unit);

  GameManager& game = *GameManager::GetInstance();
  game.Pool().DropSwingsOf(unit);
  // A death announces itself; a unit that slips away may just as well have been the last.
  if (disappears) game.Flow().OnEnemyLeft();
  return isTheDeath;
}

// The pointer is copied first because RemoveUnit clears bossDeath. RemoveUnit takes the unit off
// the lists but does not destroy its node, so that follows here.
void CampManager::RemoveDeath() {
  Unit* death = bossDeath;
  if (!death) return;
  RemoveUnit(*death, UnitState::None);
  death->GetNode().Destroy();
}

// Bars are made invisible at once and the widgets appear after half a second, so they come up
// without bars. The bars follow one second after OnBattleStartEnd.
void CampManager::OnBattleStartEvent(int, LevelType, int) {
  for (Camp& camp : camps) camp.ShowUIBar(false);
  StartRoutine(ShowUIUnit());
}

void CampManager::OnBattleStartEnd() { StartRoutine(ShowUIBar()); }

Routine CampManager::ShowUIUnit() {
  co_await Seconds(kWidgetDelay);
  for (Camp& camp : camps) camp.ShowUIUnits();
}

Routine CampManager::ShowUIBar() {
  co_await Seconds(kHealthBarDelay);
  for (Camp& camp : camps) camp.ShowUIBar(true);
}

void CampManager::HideUIUnit() {
  for (Camp& camp : camps) camp.HideUIUnits();
}

// The Death's health must be saved before the sides are cleared, as that destroys the unit. If the
// Death has already left the board, nothing is stored.
void CampManager::OnBattleEndEvent() {
  if (bossDeath) GameManager::Host().SetDeathHealthPoint(bossDeath->GetAttribute(AttributeType::HealthPoint));
  SetBossDeath(nullptr);
  slots_.clear();
  for (Camp& camp : camps) {
    if (!camp.isPlayerCamp) camp.ClearAllUnits();
  }
}

}  // namespace tavrin
