/*
 * Picks the rotation entry each enemy will fire, previews it as an intent and fires it on the
 * enemy's turn. The choice lives in the unit's selectedSkillIndex: SetEnemyIntent moves it on,
 * while UpdateEnemySkillIntent and SetActionUnit read it, so the skill shown is the skill fired.
 * IntentPreview resolves a skill on copies of the attributes to get its number. After firing,
 * Delay waits for the board to settle and passes the turn.
 */
#include "battle/units/ai_manager.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include <fmt/format.h>

#include "battle/game_manager.h"
#include "battle/skills/hits.h"
#include "battle/skills/skill_firing.h"
#include "battle/units/camp_manager.h"
#include "core/lists.h"
#include "core/model/skill_db.h"
#include "core/model/utility.h"
#include "core/random/list_extension.h"

namespace tavrin {
namespace {

// In reverse mode this enemy makes up its mind a little later than the others.
constexpr int kHesitantUnitID = 41;
constexpr float kHesitation = 0.5f;
// A turn lasts at least this long, even when the unit has nothing to fire.
constexpr float kLeastTurnSeconds = 0.1f;
// A conditional skill that fires itself would be previewed for ever.
constexpr int kLongestChain = 8;

UnitList EnemiesOfHero() {
  const Unit* hero = GameManager::GetInstance()->player;
  return hero ? CampManager::GetInstance()->GetEnemyUnits(hero->GetCampID()) : UnitList();
}

// Redraws until the index differs from the current one, so a skill does not come twice in a row.
// With three entries, a randomCount of 1 and current 2, a drawn 2 is thrown away and a drawn 0 is
// returned. With a single entry canDiffer is false, and without that test the loop would never
// end.
int DrawIndex(const Status& rotation, int current) {
  std::vector<int> indices(rotation.Count());
  std::iota(indices.begin(), indices.end(), 0);
  const int count = std::max(rotation.randomCount, 1);
  // A pick of the whole list draws nothing and always starts with the first entry.
  const bool canDiffer = count < rotation.Count();
  while (true) {
    const int drawn = ListExtension::GetRandom(indices, count, SeedKey::MonsterAIChance).front();
    if (drawn != current || !canDiffer) return drawn;
  }
}

// The entry that the unit means to fire; null if it has none.
const Data* CurrentEntry(const Unit& unit) {
  const int index = unit.selectedSkillIndex;
  return index >= 0 && index < unit.skillStatus.Count() ? &unit.skillStatus.At(index) : nullptr;
}

// Stores the choice on the unit, where CurrentEntry finds it later. In an ordered rotation of
// three, index 2 wraps to (2 + 1) % 3 = 0. The test for an empty list must come first, as the
// remainder would otherwise divide by zero.
const Data* Advance(Unit& unit) {
  const Status& rotation = unit.skillStatus;
  if (rotation.list.empty()) return nullptr;
  unit.selectedSkillIndex = rotation.effectiveType == EffectiveType::RandomEffective
                                ? DrawIndex(rotation, unit.selectedSkillIndex)
                                : (unit.selectedSkillIndex + 1) % rotation.Count();
  return CurrentEntry(unit);
}

// Zero and negative numbers give an empty text, so the intent appears without a number.
std::string IfPositive(float number) { return number > 0 ? fmt::to_string(number) : ""; }

// Works out the number that a skill's intent shows, on bags of its own.
class IntentPreview {
 public:
  IntentPreview(Unit& unit, const Skill& skill, int firings)
      : unit_(unit),
        skill_(skill),
        firings_(firings),
        self_(unit.GetBasicStatus()),
        effects_(AttackerEffects(skill, &unit)) {}

  // Number must run first: it fills self_, whose skill entries are followed below, and may set
  // endsChain_. A missing number hides this intent and also cuts off the skills behind it.
  // Counting starts at 1, so the eighth link is still shown but leads no further.
  void Show(int chainLength) {
    const std::optional<std::string> number = Number();
    if (!number) return;
    unit_.ShowIntent({skill_.intentIcon, *number, skill_.intentName.name, skill_.intentDesc.name});
    if (!endsChain_ && chainLength < kLongestChain) {
      for (const Data& next : self_.GetDataByType(DataType::Skill)) ShowEntry(unit_, next, chainLength + 1);
    }
  }

  static void ShowEntry(Unit& unit, const Data& entry, int chainLength) {
    const Skill* skill = SkillDB::LoadDB().GetSkillByID(entry.ID);
    if (skill) IntentPreview(unit, *skill, CountFirings(unit, entry)).Show(chainLength);
  }

 private:
  // Nothing when the intent is not to be shown at all.
  std::optional<std::string> Number() {
    switch (skill_.skillTargetType) {
      case UnitType::Teammate: return ForTeammate();
      case UnitType::Enemy:
      case UnitType::Player: return AgainstHero();
      default: return ForItself();
    }
  }

  // Writes into self_ and the given bag. The results are read from those two, so each branch of
  // Number resolves before it reads.
  void Resolve(Status& target, const EffectList& targetEffects = {}) {
    Utility::AddStatusFromEffects(&self_, effects_, &target, targetEffects, /*triggerEquip=*/false);
  }

  // Previews the first pick alone. If its health was 20 and the resolved bag holds 26, the intent
  // shows 6. A skill without health, or one that gains none, shows the bag's DefensePower instead.
  std::string ForTeammate() {
    const UnitList picks = PickTeammates(unit_, skill_);
    Status target = picks.empty() ? Status() : picks.front()->GetStatus();
    const float before = picks.empty() ? 0 : picks.front()->GetBasicAttribute(AttributeType::HealthPoint);
    Resolve(target);
    const float healing = target.GetAttribute(AttributeType::HealthPoint) - before;
    const bool heals = skill_.HasAttributeType(AttributeType::HealthPoint) && healing > 0;
    return IfPositive(heals ? healing : target.GetAttribute(AttributeType::DefensePower));
  }

  // Needs a living reference to the hero, as the pointer is not tested. Three firings of 4 damage
  // read "3x4", a single one "4". Damage below zero is shown as 0, not left blank.
  std::string AgainstHero() {
    Unit& hero = *GameManager::GetInstance()->player;
    Status target = hero.GetBasicStatus();
    Resolve(target, TargetEffects(skill_, hero));
    if (!IsDamageSkill(skill_)) return IfPositive(self_.GetAttribute(AttributeType::SkillTargetCount));
    const int damage = std::max(self_.GetInt(AttributeType::Damage), 0);
    return firings_ > 1 ? fmt::format("{}x{}", firings_, damage) : fmt::to_string(damage);
  }

  // The unit is source and target at once, so self_ holds the outcome. A healing skill that would
  // restore nothing returns no value, which hides the intent, whereas the other branches return an
  // empty text and keep the icon.
  std::optional<std::string> ForItself() {
    Resolve(self_);
    if (skill_.skillTargetType == UnitType::LibraryCard) {
      return IfPositive(self_.GetAttribute(AttributeType::SkillTargetCount));
    }
    if (!skill_.HasAttributeType(AttributeType::HealthPoint)) {
      return IfPositive(self_.GetAttribute(AttributeType::DefensePower));
    }
    endsChain_ = true;
    const float healing =
        self_.GetAttribute(AttributeType::HealthPoint) - unit_.GetBasicAttribute(AttributeType::HealthPoint);
    return healing > 0 ? std::optional(IfPositive(healing)) : std::nullopt;
  }

  Unit& unit_;
  const Skill& skill_;
  int firings_;
  Status self_;
  EffectList effects_;
  bool endsChain_ = false;
};

}  // namespace

void AIManager::SetEnemySkillIntent() { StartRoutine(SetEnemyIntent()); }

Routine AIManager::SetEnemyIntent() {
  co_await EndOfFrame();
  // Held as Refs because the pause in the loop lets other code run, and an enemy may be destroyed
  // meanwhile. That is also why each enemy is tested again after the pause.
  std::vector<Ref<Unit>> enemies;
  Append(enemies, EnemiesOfHero());
  for (const Ref<Unit>& enemy : enemies) {
    if (IsDeadOrGone(enemy) || enemy->GetBasicAttribute(AttributeType::Acted) == 1) continue;
    const Status& hero = GameManager::GetInstance()->player->GetStatus();
    if (enemy->ID == kHesitantUnitID && hero.Has(AttributeType::ReverseMode)) co_await Seconds(kHesitation);
    if (IsDeadOrGone(enemy)) continue;
    if (const Data* entry = Advance(*enemy)) ShowEnemyIntent(*enemy, *entry);
  }
}

// Does not advance the rotation, so it can be called repeatedly without changing what the enemy
// will fire.
void AIManager::UpdateEnemySkillIntent() {
  for (Unit* enemy : EnemiesOfHero()) {
    const Data* entry = CurrentEntry(*enemy);
    if (enemy->showIntent && entry) ShowEnemyIntent(*enemy, *entry);
  }
}

void AIManager::ShowEnemyIntent(Unit& unit, const Data& data) { IntentPreview::ShowEntry(unit, data, 1); }

void AIManager::SetActionUnit(Unit& unit) {
  // A unit faster than the hero acts before any intent was chosen.
  const Data* entry = CurrentEntry(unit) ? CurrentEntry(unit) : Advance(unit);
  if (entry) GameManager::GetInstance()->FireSkill(unit, *entry, nullptr, nullptr);
  // Started even if nothing was fired, since Delay is what passes the turn.
  StartRoutine(Delay(&unit));
}

// The unit may vanish during the waits, so it is tested before its intent is hidden. The turn
// passes either way.
Routine AIManager::Delay(Ref<Unit> unit) {
  GameManager& game = *GameManager::GetInstance();
  co_await Seconds(kLeastTurnSeconds);
  co_await game.UntilIdle();
  if (unit) unit->HideIntent();
  game.TurnPass();
}

// This also stops a pending Delay, whose TurnPass then never comes.
void AIManager::Reset() { StopAllRoutines(); }

}  // namespace tavrin
