/*
 * Takes one skill from its queue entry to its targets. FireOnce clones the skill's row, adds its
 * effects to a copy of the hero's status and tests the fire conditions on the result. The skill
 * then goes one of three ways: a command to the game, a card skill, or a strike at units.
 * StrikeUnits chooses by select type and target type, and the chosen units are struck singly
 * through AttackStart or together as a volley. Choices are kept in the GameManager's lastTargets
 * and lastAutoTargets, where later skills find them.
 */
#include "battle/skills/skill_firing.h"

#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/cards/card_manager.h"
#include "battle/cards/card_skills.h"
#include "battle/cues.h"
#include "battle/game_manager.h"
#include "battle/skills/hits.h"
#include "battle/units/ai_manager.h"
#include "battle/units/camp_manager.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/model/skill_db.h"
#include "core/model/utility.h"
#include "core/random/list_extension.h"

namespace tavrin {
namespace {

// This enemy's intent changes with every blow it takes, so it is not left until the card is put away.
constexpr int kTouchyUnitID = 11;

GameManager& Game() { return *GameManager::GetInstance(); }

void RememberTargets(const UnitList& targets) { Game().lastTargets.assign(targets.begin(), targets.end()); }

// Each target gets a hit of its own with default options, so critical hits are rolled one by one
// and the targets are not widened.
void StrikeEach(const Firing& firing, const UnitList& targets) {
  RememberTargets(targets);
  for (Unit* target : targets) AttackStart(&firing.attacker, *firing.skill, target);
}

void Volley(const Firing& firing, const UnitList& targets) {
  GetChangeToAOEAttackTarget(firing.attacker, *firing.skill, targets, firing.card);
}

// Needed only in the player's turn: outside it, FireOnce updates the intents after the skill.
void RefreshTouchyIntents(const UnitList& threatened) {
  if (Game().isPlayerTurn() && std::ranges::count(threatened, kTouchyUnitID, &Unit::ID) > 0) {
    AIManager::GetInstance()->UpdateEnemySkillIntent();
  }
}

void StrikeRandomEnemies(const Firing& firing) {
  const Skill& skill = *firing.skill;
  UnitList enemies = CampManager::GetInstance()->GetEnemyUnits(firing.attacker.GetCampID());
  // Immune enemies are passed over only when the hero cannot strike everyone. With 2 targets among
  // 3 enemies they are left out; with 3 among 3 they stay in.
  const bool sparesTheImmune = skill.targetCount < std::ssize(enemies) && firing.attacker.IsHero();
  std::erase_if(enemies, [&](const Unit* enemy) {
    if (sparesTheImmune && enemy->GetStatus().Has(AttributeType::CannotUnderAttack)) return true;
    // The conditions are judged with the player's status even when another unit fires.
    return !skill.targetConditions.isTriggerConditionsSatisfied(&Game().player->GetStatus(),
                                                                &enemy->GetStatus());
  });
  // Leaves before RememberTargets, so the targets of the previous skill stay on record.
  if (enemies.empty()) return;

  const UnitList picks = ListExtension::GetRandom(enemies, skill.targetCount, SkillSeedKey(skill.ID));
  RememberTargets(picks);
  // The first pick becomes the aim of the other skills in an automatic play.
  if (Game().saveLastAutoTargets && !picks.empty()) Game().lastAutoTargets = picks.front();
  Volley(firing, picks);
  // Asks about all eligible enemies and not just the picks, because the volley may have struck
  // more than those.
  RefreshTouchyIntents(enemies);
}

// The hero's side from left to right, as far as it stands before the attacker; or the Death as a decoy.
UnitList HeroSideTargets(const Firing& firing) {
  const Unit& hero = *Game().player;
  Unit* death = Game().bossDeath;
  // The Death cannot be his own decoy, so his own attacks go on to the hero's side.
  if (death && death != &firing.attacker && hero.GetStatus().Has(AttributeType::TakeDeathAsTarget))
    return {death};

  const auto xOf = [](const Unit* unit) { return unit->GetPosition().x; };
  UnitList units = Filtered(CampManager::GetInstance()->GetTeammateUnits(hero.GetCampID()),
                            [&](const Unit* unit) { return xOf(unit) <= xOf(&firing.attacker); });
  std::ranges::stable_sort(units, {}, xOf);
  // With units at 1, 3 and 6, an attacker at 5 and a count of 1, only the unit at 1 remains. The
  // clamp turns a negative count into 0 and keeps a large one from padding the list with null
  // units.
  units.resize(std::clamp<std::ptrdiff_t>(firing.skill->targetCount, 0, std::ssize(units)));
  return units;
}

void StrikeAutomatically(const Firing& firing) {
  switch (firing.skill->skillTargetType) {
    case UnitType::Self: return StrikeEach(firing, {&firing.attacker});
    case UnitType::Teammate: return StrikeEach(firing, PickTeammates(firing.attacker, *firing.skill));
    case UnitType::Enemy: return StrikeRandomEnemies(firing);
    case UnitType::Player: return StrikeEach(firing, HeroSideTargets(firing));
    case UnitType::Death:
      return StrikeEach(firing, Game().bossDeath ? UnitList{Game().bossDeath} : UnitList());
    default: return;
  }
}

// An automatic play has nobody to aim it: its first aimed skill picks, and the others follow suit.
void StrikeAimed(const Firing& firing) {
  GameManager& game = Game();
  Unit* target = firing.target;
  // Outside an automatic play the remembered target is dropped, so it cannot leak into the next
  // one. Within one, a living target is used again, and a missing or dead one leads to a new
  // automatic choice.
  if (!game.saveLastAutoTargets) {
    game.lastAutoTargets = nullptr;
  } else if (IsDeadOrGone(game.lastAutoTargets)) {
    return StrikeAutomatically(firing);
  } else {
    target = game.lastAutoTargets;
  }
  // An aimed skill strikes enemies only. The automatic branch has already returned and takes other
  // target types as well.
  if (!target || firing.skill->skillTargetType != UnitType::Enemy) return;
  RememberTargets({target});
  Volley(firing, {target});
  RefreshTouchyIntents({target});
}

void StrikeUnits(const Firing& firing) {
  const Skill& skill = *firing.skill;
  if (skill.skillTargetType == UnitType::LastTarget) {
    // A copy, because an area volley appends to lastTargets while it runs. Entries that have
    // become null are dropped before they can be dereferenced.
    UnitList targets(Game().lastTargets.begin(), Game().lastTargets.end());
    std::erase(targets, nullptr);
    Volley(firing, targets);
  } else if (skill.skillTargetType == UnitType::LastAttacker) {
    // The target is the unit that had attacked last when the reaction was queued; the skill pool
    // puts it into the entry.
    if (firing.target) Volley(firing, {firing.target});
  } else if (skill.skillSelectType == SkillSelectType::Select) {
    StrikeAimed(firing);
  } else if (skill.skillSelectType == SkillSelectType::AutoTarget) {
    StrikeAutomatically(firing);
  }
}

// True if the skill is a command to the game, and so strikes nobody.
bool CarryOutCommand(const Status& status, const EffectList& effects) {
  if (status.Has(AttributeType::EventStatus)) {
    // The event gets a bag with the skill's effects alone, since the firing's status also holds
    // the hero's numbers.
    Status command;
    Utility::AddStatusFromEffects(&command, effects);
    EventManager::Status(command);
  } else if (status.Has(AttributeType::SummonDeath)) {
    // With a Death already present nothing happens, but the skill still counts as a command.
    if (!Game().bossDeath) CampManager::GetInstance()->CreateDeath();
  } else if (status.Has(AttributeType::TurnPass) && Game().isPlayerTurn()) {
    Game().TurnPass();
  } else {
    return false;
  }
  return true;
}

void RefreshCards(const Firing& firing) {
  const CardManager& piles = *CardManager::GetInstance();
  const auto refresh = [](const ItemList& cards) {
    for (const ItemPtr& card : cards) card->UpdateStatus();
  };
  if (firing.status.Has(AttributeType::UpdateHandCard)) GameManager::Screen().UpdateCardsInfo();
  if (firing.status.Has(AttributeType::UpdateLibraryCard)) refresh(piles.libraryCards);
  if (firing.status.Has(AttributeType::UpdateDiscardCard)) refresh(piles.discardCards);

  UnitView* widget = Game().player->uiFightUnit;
  if (firing.skill->skillTargetType == UnitType::PlayerCard && widget && widget->HasPlayerCard()) {
    widget->UpdatePlayerCard();
  }
}

}  // namespace

bool FireOnce(const SkillInfo& entry) {
  GameManager& game = Game();
  if (IsDeadOrGone(entry.attacker) || !game.player) return false;
  Unit& hero = *game.player;
  // Read before anything is paid or struck, so that CountSpentEnergy can compare against it at the
  // end.
  const int energyBefore = hero.GetStatus().GetInt(AttributeType::Energy);

  // The lookup is dereferenced at once, so the entry must name an existing skill. The clone takes
  // the owner card, which leaves the shared row untouched.
  Firing firing{*entry.attacker, SkillDB::LoadDB().GetSkillByID(entry.skill.ID)->Clone(), entry.target,
                entry.card, hero.GetStatus()};
  Skill& skill = *firing.skill;
  skill.setOwnerItem(entry.card);
  firing.status.unit = &hero;
  Status targetStatus = firing.target ? firing.target->GetStatus() : Status();
  const EffectList effects = FiringEffects(skill);
  Utility::AddStatusFromEffects(&firing.status, effects, &targetStatus);
  // Tested after the effects are added, so a condition can depend on what the skill itself brings.
  if (!skill.fireConditions.isTriggerConditionsSatisfied(&firing.status, &targetStatus)) return false;

  PlayCue(skill.skillAudio);
  // Answering false also ends a delayed series of firings.
  if (CarryOutCommand(firing.status, effects)) return false;
  // A reaction to the last attacker does not take his place, or the next reaction would aim at the
  // unit that struck back.
  if (skill.skillTargetType != UnitType::LastAttacker) game.lastAttacker = entry.attacker;
  // A value of 2 requests the same entry twice more, before this firing strikes.
  for (int i = 0; i < firing.status.GetInt(AttributeType::SkillFireAgain); ++i) {
    game.FireSkill(firing.attacker, entry.skill, firing.target, entry.card);
  }

  if (TargetsCards(skill.skillTargetType)) {
    const CardSkillOutcome outcome = FireCardSkill(firing);
    // A dodged card skill counts as fired, but skips the refresh and the energy count below.
    if (outcome != CardSkillOutcome::Fired) return outcome == CardSkillOutcome::Dodged;
  } else {
    StrikeUnits(firing);
  }

  RefreshCards(firing);
  game.CountSpentEnergy(energyBefore);
  if (!game.isPlayerTurn()) AIManager::GetInstance()->UpdateEnemySkillIntent();
  return true;
}

// A plain value is cut to a whole number, so 2.9 fires twice.
int CountFirings(const Unit& attacker, const Data& entry) {
  return entry.valueType == ValueType::SpecialValue ? attacker.GetStatus().GetInt(entry.ReferredAttribute())
                                                    : static_cast<int>(entry.value);
}

EffectList FiringEffects(const Skill& skill) {
  EffectList effects = skill.GetEffects(kAlwaysOn);
  Append(effects, skill.GetEffects(OnSelf(TriggerState::Attack)));
  return effects;
}

UnitList PickTeammates(const Unit& attacker, const Skill& skill) {
  // A null exception leaves nobody out, so without exceptSelf the attacker can be picked himself.
  const UnitList side = CampManager::GetInstance()->GetTeammateUnitsExcept(
      skill.exceptSelf ? &attacker : nullptr, attacker.GetCampID());
  return ListExtension::GetRandom(side, skill.targetCount, SeedKey::MonsterAIChance);
}

}  // namespace tavrin
