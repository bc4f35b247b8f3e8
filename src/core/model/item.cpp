/*
 * Keeps a card's numbers, its buffs and the card it is currently replaced by in step with each
 * other. Effects of the shown card and of the buffs are filtered by moment and conditions into the
 * current bag; a ReplaceCard entry found there switches the shown card, after which the bags are
 * rebuilt. Adding a buff or dropping a released one ends in such a rebuild. Costs and use
 * conditions are then judged from the bags together with the hero's numbers, so they are only as
 * fresh as the last update.
 */
#include "core/model/item.h"

#include <algorithm>
#include <ranges>

#include "core/events/event_manager.h"
#include "core/model/combatant.h"
#include "core/model/item_db.h"
#include "core/model/queries.h"
#include "core/model/utility.h"
#include "core/text/lang.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace tavrin {
namespace {

// Where a chain of rows that replace each other in a circle is cut off.
constexpr int kLongestChain = 8;

// More cards than any use condition asks for.
constexpr float kFullHand = 9999;

const Status* HeroStatus() {
  const Combatant* hero = FindHero();
  return hero ? &hero->GetStatus() : nullptr;
}

Status HeroStatusWith(const Status* pool) {
  Status bag;
  if (const Status* hero = HeroStatus()) bag.AddRange(*hero);
  if (pool) bag.AddRange(*pool);
  return bag;
}

bool CanHeroPay(int cost) {
  if (!ItemDB::LoadDB().isEnergyRestriction) return true;
  const Status* hero = HeroStatus();
  // Without a hero the energy counts as 0, so only cards that cost nothing can be paid for.
  return cost <= (hero ? hero->GetInt(AttributeType::Energy) : 0);
}

// Adds a card's effects of a moment to a bag. Conditions are tested against the player; unless his
// numbers were handed in, those that fail get a second test against the bag itself.
void AddCardEffects(Status& bag, const EffectList& effects, TriggerTime moment, const Status* playerStatus) {
  const Status* player = playerStatus ? playerStatus : HeroStatus();
  EffectList pending;
  for (const EffectPtr& effect : effects) {
    // Effects with a chance below 100 are left out, so they do not show in the card's numbers.
    if (!effect->IsCertainAt(moment)) continue;
    if (player && effect->triggerConditions.isTriggerConditionsSatisfied(player, nullptr)) {
      bag.AddRange(effect->status);
    } else if (!playerStatus) {
      pending.push_back(effect);
    }
  }
  // Runs after the loop, so that the second test sees the entries of all effects that passed the
  // first, whatever their order in the list.
  Utility::AddStatusFromEffects(&bag, pending);
}

bool HoldsReplaceCard(const EffectPtr& effect) {
  return effect->status.ContainsData(DataType::Attribute, static_cast<int>(AttributeType::ReplaceCard));
}

}  // namespace

ItemPtr Item::Clone() const {
  auto clone = std::make_shared<Item>(*this);
  // The member-wise copy still shares its effects and buffs with the source. Cloning them keeps
  // changes to this card out of the table row.
  clone->effects = CloneEffects(effects);
  clone->optionsEffects = CloneEffects(optionsEffects);
  clone->playingEffects = CloneEffects(playingEffects);
  for (BuffPtr& buff : clone->buffs) buff = buff->Clone();
  clone->curStatus_ = {};
  clone->basicStatus_ = {};
  clone->uiFightItem = {};
  clone->uiEquip = {};
  // UpdateReplacement sets the depth after cloning if the clone joins a chain.
  clone->chainDepth_ = 0;
  return clone;
}

Status Item::GetStatusWithPlayerStatus() const {
  Status bag;
  bag.AddRange(curStatus_);
  if (const Status* hero = HeroStatus()) bag.AddRange(*hero);
  return bag;
}

EffectList Item::GetAllEffects() const {
  // A replaced card loses its own effects but keeps its buffs: if A with buff x is shown as B with
  // buff y, the list is B's effects, then y's, then x's.
  EffectList all = replaceItem ? replaceItem->GetAllEffects() : effects;
  for (const BuffPtr& buff : buffs) std::ranges::move(buff->GetEffects(), std::back_inserter(all));
  return all;
}

std::vector<Data> Item::GetBasicSkills() const {
  Status entries = MergeEntries(Shown().effects);
  entries.AddRange(MergeEntries(Shown().optionsEffects));
  return entries.GetDataByType(DataType::Skill);
}

void Item::UpdateStatus(TriggerTime moment, const Status* playerStatus) {
  RefillCurrent(moment, playerStatus);
  // Only an always-on update may switch the card. The refill above used the effects of the card
  // shown before, so after a switch both bags are refilled.
  if (moment != kAlwaysOn || !UpdateReplacement(GetReplacementID(playerStatus))) return;
  RefillBasic(nullptr);
  RefillCurrent(kAlwaysOn, nullptr);
}

void Item::UpdateBasicStatus(Combatant* unit) {
  RefillBasic(unit);
  UpdateStatus();
}

void Item::RefillCurrent(TriggerTime moment, const Status* playerStatus) {
  curStatus_.Clear();
  curStatus_.unit = FindHero();
  AddCardEffects(curStatus_, GetAllEffects(), moment, playerStatus);
  // Set here but not cleared, so the card stays inherent once the entry is gone.
  if (curStatus_.Has(AttributeType::Inherent)) inherent = true;
}

void Item::RefillBasic(Combatant* unit) {
  Item* shown = this;
  while (shown->replaceItem) shown = shown->replaceItem.get();
  // A replacement keeps the standing numbers it was made with; only its counters move on.
  if (shown != this) return Utility::AddBasicAttributeFor(shown->basicStatus_);

  basicStatus_.Clear();
  basicStatus_.unit = unit;
  Utility::AddStatusFromEffects(&basicStatus_, CertainEffects(effects, kAlwaysOn));
}

int Item::GetReplacementID(const Status* playerStatus) const {
  const int current = curStatus_.GetInt(AttributeType::ReplaceCard);
  // No entry to recheck: a result below 1 makes UpdateReplacement turn the card back.
  if (current > 0 || !replaceItem || std::ranges::none_of(effects, HoldsReplaceCard)) return current;

  // The current numbers are the replacement's, so they no longer hold the card's own entry.
  Status own;
  // Say card 5 becomes 8 through its own conditional entry. While 8 is shown, the current bag
  // lacks that entry, so it is tested again here: 8 while the condition holds, 0 once it fails.
  AddCardEffects(own, effects, kAlwaysOn, playerStatus);
  return own.GetInt(AttributeType::ReplaceCard);
}

bool Item::UpdateReplacement(int replacementID) {
  if (replacementID < 1) {
    if (GetID() == ID) return false;
    replaceItem = nullptr;
    return true;
  }
  // In a chain 5, 8, 9, both 8 (the direct replacement) and 9 (the shown end) count as already in
  // place, so neither is built anew.
  if (replaceItem && (GetID() == replacementID || replaceItem->ID == replacementID)) return false;

  const Item* row = ItemDB::LoadDB().GetItemByID(replacementID);
  if (!row || chainDepth_ >= kLongestChain) return false;
  replaceItem = row->Clone();
  // Must precede UpdateBasicStatus, which may replace the clone in turn. With the depth left at 0,
  // two rows that replace each other would recurse without end; this way a card at depth 8 is not
  // replaced.
  replaceItem->chainDepth_ = chainDepth_ + 1;
  replaceItem->UpdateBasicStatus();
  return true;
}

void Item::AddBuff(const Buff& buff, Combatant* spellcaster) {
  LogDebug("Item::AddBuff = {}", Lang::GetValue(GetName()));
  const Status casterStatus = spellcaster ? spellcaster->GetStatus() : Status();
  // The caster stands as self and the card as target; without a caster, self is an empty bag.
  if (!buff.applyConditions.isTriggerConditionsSatisfied(&casterStatus, &curStatus_)) return;

  BuffPtr added = buff.Clone();
  added->SetSpellcaster(spellcaster);
  // Asked before the buff joins the list, so that it cannot be matched with itself.
  IsSameBuff(*added);
  buffs.push_back(std::move(added));
  UpdateStatus();
}

void Item::TriggerBuff(TriggerTime moment) {
  std::vector<int> steppedIDs;
  for (const BuffPtr& buff : buffs) {
    if (buff->mergeSameIDBuff) {
      // Of several merging buffs with one ID, only the first in the list is triggered.
      if (std::ranges::count(steppedIDs, buff->ID) > 0) continue;
      steppedIDs.push_back(buff->ID);
    }
    buff->Trigger(moment);
  }
  // Kept out of the loop, since it can erase from the list being walked.
  RemoveReleasedBuff();
}

void Item::RemoveBuffType(BuffType type) {
  for (const BuffPtr& buff : buffs) {
    if (buff->type != type) continue;
    buff->isRelease = true;
    if (buff->removeBuffNoReleaseEffects) buff->releaseEffects.clear();
  }
  RemoveReleasedBuff();
}

void Item::RemoveAllBuff() {
  for (const BuffPtr& buff : buffs) {
    if (buff->type != BuffType::CannotRemove) buff->isRelease = true;
  }
  RemoveReleasedBuff();
}

void Item::RemoveReleasedBuff() {
  if (std::ranges::none_of(buffs, &Buff::IsReleased)) return;

  // Release effects can do anything: change the buffs, or take the card from its last pile.
  const ItemPtr keepAlive = weak_from_this().lock();
  bool removedAny = false;
  // Walks a copy, newest first, because release effects may change the list. Each buff is
  // therefore checked again for being on the card, and isReleasing keeps a nested call from
  // releasing it twice.
  for (const BuffPtr& buff : BuffList(buffs.rbegin(), buffs.rend())) {
    const bool isDue = buff->IsReleased() && !buff->isReleasing && std::ranges::count(buffs, buff) > 0;
    if (isDue && ReleaseBuff(buff)) removedAny = true;
  }
  if (removedAny) UpdateBasicStatus();
}

bool Item::ReleaseBuff(const BuffPtr& buff) {
  LogDebug("Item RemoveBuff{} remove {}", Lang::GetValue(GetName()), Lang::GetValue(buff->name));
  buff->isReleasing = true;
  for (const EffectPtr& effect : EffectList(buff->releaseEffects)) EventManager::Status(effect->status);
  buff->isReleasing = false;

  // Compared with the replacement's own ID, not GetID(), since the replacement may itself be shown
  // as another card.
  if (replaceItem && static_cast<int>(buff->GetAttribute(AttributeType::ReplaceCard)) == replaceItem->ID) {
    replaceItem = nullptr;
  }
  // A loopCounter other than 0 re-arms the buff instead: with 3 it stays on the card and starts
  // over with times at 3.
  if (buff->loopCounter == 0) {
    std::erase(buffs, buff);
    return true;
  }
  buff->times = buff->loopCounter;
  buff->isRelease = false;
  if (uiEquip) uiEquip->Trigger();
  return false;
}

int Item::GetCost() const { return GetStatusWithPlayerStatus().GetInt(AttributeType::CostEnergy); }

bool Item::IsEnergySatisfied() const { return CanHeroPay(GetCost()); }

bool Item::IsPlayingCardsEnergySatisfied() const {
  const BattleQuery* battle = Find<BattleQuery>();
  const ItemList queued = battle ? battle->GetQueuedCards() : ItemList();
  if (queued.empty()) return true;

  int total = GetCost();
  // With 3 energy, a card costing 2 on top of two queued cards costing 1 each needs 4 and is
  // refused.
  for (const ItemPtr& card : queued) total += card->GetCost();
  return CanHeroPay(total);
}

bool Item::IsUseConditionsSatisfied(const Status* pool) const {
  return IsPlayingConditionsSatisfied(pool, false) && Shown().IsEnergySatisfied();
}

bool Item::IsPlayingConditionsSatisfied(const Status* pool, bool consumeCardsToGainEnergy) const {
  const Conditions& conditions = Shown().useConditions;
  if (!conditions.hasTriggerConditions()) return true;

  Status bag = HeroStatusWith(pool);
  // Overwrites a merged copy, so the hero's own numbers stay as they are.
  if (consumeCardsToGainEnergy) {
    bag.SetAttribute(AttributeType::CannotUseSelectTargetCard, 0);
    bag.SetAttribute(AttributeType::CannotUseAttackCard, 0);
    bag.SetAttribute(AttributeType::CurHandCardCount, kFullHand);
  }
  return conditions.isTriggerConditionsSatisfied(&bag, nullptr);
}

bool Item::isTriggerConditionsSatisfied() const {
  const Conditions& conditions = Shown().triggerConditions;
  // An empty list would hold, so without the first test every card lacking conditions would glow.
  return conditions.hasTriggerConditions() && conditions.isTriggerConditionsSatisfied(HeroStatus(), nullptr);
}

}  // namespace tavrin
