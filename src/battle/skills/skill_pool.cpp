/*
 * Runs the queue of skills and card options in the GameManager's skillInfos. FireSkill and
 * AskOption add entries, and a routine calls CheckSkillPool every frame to play one from the
 * front. A skill with an animation waits in swings_ until OnHitFrame, and others fire at once;
 * both ways lead to FireSkillStart, which calls FireOnce as often as the entry says. While a swing
 * is open, isSkillRunning holds back options and pooled skills, but not reactions.
 */
#include "battle/skills/skill_pool.h"

#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/cues.h"
#include "battle/game_manager.h"
#include "battle/play/card_play.h"
#include "battle/skills/skill_firing.h"
#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "core/model/skill_db.h"
#include "core/model/utility.h"
#include "engine/log.h"

namespace tavrin {
namespace {

constexpr const char* kRepeats = "DelayFireSkill";
constexpr float kMillisecondsPerSecond = 1000;

// Only skills that have a row are queued.
const Skill& RowOf(const SkillInfo& entry) { return *SkillDB::LoadDB().GetSkillByID(entry.skill.ID); }

// The moment whose options a card offers in this state of the battle.
TriggerTime OptionMoment(GameState state) {
  if (state == GameState::TurnStart) return OnSelf(TriggerState::TurnStart);
  if (state == GameState::TurnEnd) return OnSelf(TriggerState::TurnEnd);
  return kAlwaysOn;
}

AnimationType AnimationOf(const Skill& row) {
  Status status;
  Utility::AddStatusFromEffects(&status, FiringEffects(row));
  return AnimationType{status.GetInt(AttributeType::PlayAnimation)};
}

}  // namespace

void SkillPool::Start() { StartRoutine(UpdateDelay()); }

// The check comes before the wait, so the first entry need not wait a frame. The loop has no end
// of its own.
Routine SkillPool::UpdateDelay() {
  while (true) {
    CheckSkillPool();
    co_await EndOfFrame();
  }
}

void SkillPool::FireSkill(Unit& attacker, const Data& data, Unit* target, const ItemPtr& card) {
  const Skill* row = SkillDB::LoadDB().GetSkillByID(data.ID);
  // Refusing unknown IDs here is what lets RowOf dereference its result for skills in the queue.
  if (!row) return LogWarning("There is no skill {} to fire", data.ID);

  SkillInfo entry{.attacker = &attacker, .skill = data, .target = target, .card = card};
  if (!row->joinPool) return InsertReaction(std::move(entry), *row);
  // MergeIntoLast changes the last entry, so it is called only for skills that allow it. The entry
  // is queued only if it was not merged.
  if (!row->sameSkillFillAtTheSameTime || !MergeIntoLast(entry)) game_.skillInfos.push_back(std::move(entry));
}

// Adds the firings to the last entry: a value of 2 followed by a matching 1 fires three times.
// Cards are not compared, and the merged entry keeps the first one.
bool SkillPool::MergeIntoLast(const SkillInfo& entry) {
  if (game_.skillInfos.empty()) return false;
  SkillInfo& last = game_.skillInfos.back();
  const auto identity = [](const SkillInfo& info) {
    return std::tuple(info.attacker.Get(), info.target.Get(), info.skill.affectType, info.skill.dataType,
                      info.skill.ID);
  };
  const auto isComputed = [](const SkillInfo& info) {
    return info.skill.valueType == ValueType::SpecialValue;
  };
  // A SpecialValue names an attribute, so adding to it would name another one instead of firing
  // more often.
  if (last.option || identity(last) != identity(entry) || isComputed(last) || isComputed(entry)) return false;
  last.skill.value += entry.skill.value;
  return true;
}

void SkillPool::InsertReaction(SkillInfo entry, const Skill& row) {
  // Kept in the entry, because another unit may have attacked by the time the reaction fires.
  if (row.skillTargetType == UnitType::LastAttacker) entry.lastAttacker = game_.lastAttacker;
  // Reactions stand ahead of options and pooled skills, in order of prior. Between priors 1 and 3,
  // a 2 goes in the middle, and another 3 goes behind the first. Pooled skills marked
  // fireWithPreviousSkill are passed over, so they stay close to the skill before them.
  const auto place = std::ranges::find_if(game_.skillInfos, [&](const SkillInfo& queued) {
    if (queued.option) return true;
    const Skill& other = RowOf(queued);
    return other.joinPool ? !other.fireWithPreviousSkill : row.prior < other.prior;
  });
  game_.skillInfos.insert(place, std::move(entry));
}

void SkillPool::AskOption(const ItemPtr& card, Unit* target, bool answerMovesCard) {
  // An option has no skill, so the code must test `option` before it asks for a row.
  game_.skillInfos.push_back({.attacker = game_.player,
                              .target = target,
                              .card = card,
                              .option = true,
                              .answerMovesCard = answerMovesCard});
}

bool SkillPool::CheckSkillPool() {
  if (game_.skillInfos.empty()) return false;
  BattleScreen& screen = GameManager::Screen();
  const auto isQuiet = [&] { return !screen.HaveCardMove() && !game_.isSkillRunning; };
  // Only options and pooled skills wait for cards and swings to finish; a reaction at the front
  // plays in the middle of them.
  const bool waitsItsTurn = game_.skillInfos.front().option || RowOf(game_.skillInfos.front()).joinPool;
  if (waitsItsTurn && !isQuiet()) return false;

  // Taken out before it is played, since firing may add entries to the queue.
  const SkillInfo entry = std::move(game_.skillInfos.front());
  game_.skillInfos.pop_front();
  FireSkillAnimation(entry);
  // Asked again after playing: an entry that has started a swing is still under way, so the card's
  // action has not ended.
  if (isQuiet()) game_.Plays().OnCardActionEndEvent();
  screen.CanPlayNextCard();
  return true;
}

void SkillPool::FireSkillAnimation(const SkillInfo& entry) {
  const bool isEventSkill = !entry.option && RowOf(entry).skillType == SkillType::EventSkill;
  // At BattleEnd only event skills are played. Other entries, options included, are dropped here,
  // as they have already left the queue.
  if (IsDeadOrGone(entry.attacker) || (game_.gameState == GameState::BattleEnd && !isEventSkill)) return;

  game_.isSkillRunning = true;
  if (entry.option) {
    Prompt(entry);
  } else {
    const Skill& row = RowOf(entry);
    const AnimationType animation = AnimationOf(row);
    const bool isAnimated = static_cast<int>(animation) > 0;
    if (isAnimated) PlayCue(row.skillStartAudio);
    // If the unit does not play the animation, the skill fires at once and does not wait for a hit
    // frame.
    if (isAnimated && entry.attacker->PlayAnimationAttack(animation)) {
      swings_.push_back(entry);
    } else {
      FireSkillStart(entry);
    }
  }
  UpdateRunningFlag();
}

void SkillPool::Prompt(const SkillInfo& entry) {
  const EffectList offered = OfferedOptions(*entry.card, OptionMoment(game_.gameState));
  Status options;
  // Their conditions held for the card and the hero; this empty bag is not to judge them again.
  std::vector<Ref<EquipIcon>> icons;
  for (const EffectPtr& effect : offered) Utility::AddStatusFromEffect(*effect, &options, nullptr, icons);
  // The ID is raised to at least 1, so the attribute is never 0.
  if (!entry.answerMovesCard) {
    // The prompt shows the card with this ID, having no played card to show.
    options.SetAttribute(AttributeType::TempCard, static_cast<float>(std::max(entry.card->ID, 1)));
  }

  // With nothing to offer, the empty choice is reported at once, so the play does not wait for an
  // answer.
  if (offered.empty()) {
    game_.Plays().OnCardOptionsChosenEvent(entry.card, options, entry.target, false);
  } else {
    EventManager::CardOptions(entry.card, options, entry.target);
  }
}

// Each hit frame releases one swing, the attacker's oldest. A frame without a waiting swing does
// nothing.
void SkillPool::OnHitFrame(const Unit& attacker) {
  const auto swing =
      std::ranges::find_if(swings_, [&](const SkillInfo& info) { return info.attacker == &attacker; });
  if (swing == swings_.end()) return;
  // The entry leaves swings_ before it fires, because firing can change that list and make the
  // iterator invalid.
  const SkillInfo entry = std::move(*swing);
  swings_.erase(swing);
  FireSkillStart(entry);
  UpdateRunningFlag();
}

// A swing whose hit frame never comes would keep isSkillRunning set and hold up the queue.
void SkillPool::DropSwingsOf(const Unit& attacker) {
  const auto dropped =
      std::erase_if(swings_, [&](const SkillInfo& info) { return info.attacker == &attacker; });
  if (dropped > 0) UpdateRunningFlag();
}

void SkillPool::UpdateRunningFlag() { game_.isSkillRunning = !swings_.empty(); }

void SkillPool::FireSkillStart(const SkillInfo& started) {
  const Skill& row = RowOf(started);
  // Passive skills in the queue may play their animation, but they fire nothing here.
  if (row.skillType == SkillType::PassiveSkill) return;
  SkillInfo entry = started;
  if (row.skillTargetType == UnitType::LastAttacker) entry.target = entry.lastAttacker;
  // The count is fixed before the first firing, so a change of the attribute during the series
  // does not alter it.
  const int fireTimes = CountFirings(*entry.attacker, entry.skill);

  if (row.HasAttributeType(AttributeType::SkillMultiplyDelay)) {
    const float grace = row.GetAttribute(AttributeType::CheckBattleEndDelay);
    if (grace > 0) game_.checkBattleEndDelay = grace;
    // A delay of 250 becomes 0.25 seconds.
    const float delay = row.GetAttribute(AttributeType::SkillMultiplyDelay) / kMillisecondsPerSecond;
    StartRoutine(kRepeats, DelayFireSkill(entry, fireTimes, delay));
    return;
  }
  // The attacker is checked before each firing, as an earlier one may have cost him his life.
  for (int i = 0; i < fireTimes && !IsDeadOrGone(entry.attacker); ++i) FireOnce(entry);
}

// The entry is taken by value, because the routine outlives the call that started it.
Routine SkillPool::DelayFireSkill(SkillInfo entry, int fireTimes, float delay) {
  ++repeatsUnderWay_;
  game_.isSkillMultiplyDelay = true;
  for (int i = 0; i < fireTimes && game_.gameState != GameState::BattleEnd; ++i) {
    if (!FireOnce(entry)) break;
    // The wait also follows the last firing, so isSkillMultiplyDelay stays set for one more delay.
    co_await Seconds(delay);
  }
  // Series can overlap. With two under way, the first to end brings the count to 1 and leaves the
  // shared flags to the other.
  if (--repeatsUnderWay_ > 0) co_return;
  game_.isSkillMultiplyDelay = false;
  game_.checkBattleEndDelay = 0;
}

// A stopped routine does not reach its own countdown, so the counter and the flags are cleared
// here by hand.
void SkillPool::Reset() {
  StopRoutine(kRepeats);
  repeatsUnderWay_ = 0;
  swings_.clear();
  game_.skillInfos.clear();
  game_.isSkillRunning = false;
  game_.isSkillMultiplyDelay = false;
  game_.checkBattleEndDelay = 0;
}

}  // namespace tavrin
