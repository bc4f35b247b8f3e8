// The buffs on a unit: how they stack, step and leave.
#include <algorithm>

#include <fmt/format.h>

#include "battle/battle_screen.h"
#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/skills/follow_up.h"
#include "battle/units/unit.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/text/lang.h"

namespace tavrin {
namespace {

// A buff may take its stack count from an attribute of its caster.
void TakeStacksFromCaster(Buff& buff, const Status& spellcasterStatus) {
  for (const EffectPtr& effect : buff.effects) {
    for (const Data& entry : effect->status.list) {
      if (entry.valueType != ValueType::SpecialValue || !entry.Is(AttributeType::CurBuffTimes)) continue;
      // Replaces the authored count. If several entries match, the last one stands.
      buff.times = spellcasterStatus.GetInt(entry.ReferredAttribute());
    }
  }
}

// The text beside an equipped card's icon, if it is to change.
std::optional<std::string> CountDown(Buff& buff, bool isPlayerTurn) {
  // No value leaves the text beside the icon as it is, while the empty string blanks it.
  if (!buff.isTimer && buff.loopCounter == 0) return std::nullopt;
  // Returns before UpdateTimer, so a timer stands still outside the player's turn.
  if (!isPlayerTurn) return "";
  if (buff.isTimer && !buff.UpdateTimer(Time::Delta())) return std::nullopt;
  return buff.isTimer && buff.isRelease ? "" : std::to_string(buff.times);
}

}  // namespace

void Unit::AddBuff(const Buff& buff, const Status& spellcasterStatus) {
  const BuffPtr added = buff.Clone();
  added->SetSpellcaster(spellcasterStatus.unit);
  // The stack count has to be settled here, because the hint and the merge below both read it.
  TakeStacksFromCaster(*added, spellcasterStatus);
  // The question has a side effect: `added` may take over the visual of a buff of its type. It
  // comes before MergeBuff, which decides which visual is kept.
  if (!IsSameBuff(*added)) added->ShowBuffEffect(GetPosition(), *this);
  ShowBuffHint(*added, fmt::format("{:+}", added->times));

  // Asked before the merge, which may put this ID on the list.
  const bool isNew = std::ranges::none_of(buffs, [&](const BuffPtr& held) { return held->ID == added->ID; });
  const BuffList cancelled = MergeBuff(added);
  // Rebuilt before the apply effects run, since they read the maximum health from the current
  // status, this buff's share included.
  UpdateStatus();
  if (uiFightUnit) {
    uiFightUnit->UpdateBuffs();
    uiFightUnit->BuffTimesTrigger(added->ID);
    if (isNew) uiFightUnit->BuffTrigger(added->ID);
  }
  // Runs even if the stacks went into a held buff and `added` itself is not on the unit.
  CarryOutApplyEffects(*added);

  if (cancelled.empty()) return;
  // MergeBuff has left both cancelled buffs off the list. They go back on it marked as released,
  // so that RemoveReleasedBuff raises their release effects; a `loopCounter` of 0 makes it drop
  // them and not re-arm them.
  for (const BuffPtr& spent : cancelled) {
    spent->isRelease = true;
    spent->loopCounter = 0;
  }
  Append(buffs, cancelled);
  RemoveReleasedBuff();
}

BuffList Unit::MergeBuff(const BuffPtr& added) {
  const auto place = std::ranges::find_if(buffs, [&](const BuffPtr& held) { return held->ID == added->ID; });
  if (place == buffs.end()) {
    buffs.push_back(added);
    return {};
  }

  // A copy of the pointer, which keeps the held buff alive after it is erased from the list.
  const BuffPtr held = *place;
  const int sum = held->times + added->times;
  const bool isOpposite = (held->times < 0 && added->times > 0) || (held->times > 0 && added->times < 0);
  // Held 3 and added -3 leave nothing, so both are cancelled. Two counts of 0 also sum to 0 but
  // are not opposite, and the held buff stays.
  if (isOpposite && sum == 0) {
    buffs.erase(place);
    return {held, added};
  }

  // The buff whose sign prevails stays, and keeps the one visual of the two.
  const bool flips = isOpposite && (sum > 0) == (added->times > 0);
  // Held 2 and added -5 sum to -3, so the added buff replaces the held one with -3 stacks. Held 5
  // and added -2 sum to 3, and the held buff stays with 3.
  Buff& kept = flips ? *added : *held;
  const Buff& merged = flips ? *held : *added;
  if (!kept.shownEffect) {
    kept.shownEffect = merged.shownEffect;
  } else if (merged.shownEffect) {
    merged.shownEffect->Destroy();
  }
  kept.times = sum;
  if (flips) {
    buffs.erase(place);
    buffs.push_back(added);
  }
  return {};
}

void Unit::CarryOutApplyEffects(const Buff& buff) {
  if (buff.applyEffects.empty()) return;
  const float healthMax = GetAttribute(AttributeType::HealthPointMax);
  const Status commands = MergeEntries(buff.applyEffects);
  if (commands.Has(AttributeType::FullHPWhenApplyBuff)) {
    // Fills the basic health up to the current maximum, which includes effects.
    SetBasicAttribute(AttributeType::HealthPoint, healthMax);
    ShowHPBar(healthMax, healthMax, false);
  } else {
    ShowHPBar(curStatus_.GetAttributeValue(AttributeType::HealthPoint), healthMax, true);
  }
  FollowUpEffect(*this, commands);
}

void Unit::ShowBuffHint(const Buff& buff, std::string_view change) {
  if (!buff.isDisplay || !uiFightUnit) return;
  uiFightUnit->ShowBuffHint(fmt::format("{} {}", Lang::GetValue(buff.name), change), buff.icon);
}

void Unit::FlashBuff(int buffID) {
  if (uiFightUnit) uiFightUnit->BuffTrigger(buffID);
}

BuffList Unit::GetInheritBuffs() const {
  return Filtered(buffs,
                  [](const BuffPtr& buff) { return buff->GetAttribute(AttributeType::InheritBuff) > 0; });
}

void Unit::TriggerBuff(TriggerTime moment) {
  std::vector<int> stepped;
  for (const BuffPtr& buff : buffs) {
    // A buff with no stacks is not stepped. Nothing is erased in this loop, so the list keeps its
    // shape for it.
    if (buff->times == 0 || !buff->Trigger(moment)) continue;
    stepped.push_back(buff->ID);
    ShowBuffHint(*buff, "-1");
  }
  if (stepped.empty()) return;
  UpdateStatus();
  if (!uiFightUnit) return;
  uiFightUnit->UpdateBuffs();
  for (const int buffID : stepped) uiFightUnit->BuffTimesTrigger(buffID);
}

void Unit::CheckRemoveBuff(const Status& status) {
  // The types are gathered first because RemoveBuffType rebuilds the current status. If the bag
  // were this unit's own, a loop over it would lose its list halfway.
  std::vector<BuffType> types;
  for (const Data& entry : status.list) {
    if (entry.Is(AttributeType::RemoveBuff) && entry.value > 0)
      types.push_back(BuffType{static_cast<int>(entry.value)});
  }
  for (const BuffType type : types) RemoveBuffType(type);
}

void Unit::RemoveBuffType(BuffType type) {
  int removedStacks = 0;
  for (const BuffPtr& buff : buffs) {
    if (buff->type != type) continue;
    // Counts keep their sign: stacks of 3 and -2 add up to 1.
    removedStacks += buff->times;
    ShowBuffHint(*buff, fmt::to_string(-buff->times));
    buff->isRelease = true;
    buff->loopCounter = 0;
    if (buff->removeBuffNoReleaseEffects) buff->releaseEffects.clear();
  }
  // Stored before the release effects run, so they can read it. With no buff of this type it is
  // set to 0.
  SetBasicAttribute(AttributeType::RemovedBuffTotalTimes, static_cast<float>(removedStacks));
  RemoveReleasedBuff();
}

void Unit::RemoveAllBuff() {
  for (const BuffPtr& buff : buffs) {
    if (buff->type != BuffType::CannotRemove) buff->isRelease = true;
  }
  RemoveReleasedBuff();
}

void Unit::RemoveReleasedBuff() {
  if (std::ranges::none_of(buffs, &Buff::IsReleased)) return;
  // A separate list, because release effects may change `buffs` while it is worked through.
  const BuffList released = LastToFirst(Filtered(buffs, std::mem_fn(&Buff::IsReleased)));

  for (const BuffPtr& buff : released) {
    // The effects are copied as well, since RemoveBuffType may clear a buff's release effects
    // while they are being raised.
    for (const EffectPtr& effect : EffectList(buff->releaseEffects)) {
      // Checked for each effect because one of them may end the battle. The rest are then skipped,
      // but the buffs still leave below.
      if (GameManager::GetInstance()->gameState != GameState::BattleEnd) EventManager::Status(effect->status);
    }
  }

  for (const BuffPtr& buff : released) {
    if (Node* visual = std::exchange(buff->shownEffect, nullptr)) visual->Destroy();
    // A buff with a `loopCounter` of 3 starts again with 3 stacks; with 0 it is dropped.
    if (buff->loopCounter == 0) {
      std::erase(buffs, buff);
    } else {
      buff->times = buff->loopCounter;
      buff->isRelease = false;
      FlashBuff(buff->ID);
    }
  }
  UpdateStatus();
  if (uiFightUnit) uiFightUnit->UpdateBuffs();
}

// A timed buff's release effects may carry TurnPass, which is how a turn ends by the clock.
void Unit::CountDownEquipment() {
  const bool isPlayerTurn = GameManager::GetInstance()->isPlayerTurn();
  ItemList expired;
  for (const ItemPtr& card : CardManager::GetInstance()->equippedCards) {
    for (const BuffPtr& buff : card->buffs) {
      const std::optional<std::string> text = CountDown(*buff, isPlayerTurn);
      if (!text) continue;
      GameManager::Screen().UpdateEquipTimes(card, *text);
      if (buff->isTimer && buff->isRelease) expired.push_back(card);
    }
  }
  // Left until the loops are done, since removing buffs from a card would change the lists being
  // walked.
  for (const ItemPtr& card : expired) card->RemoveReleasedBuff();
}

}  // namespace tavrin
