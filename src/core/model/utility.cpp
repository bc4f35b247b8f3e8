/*
 * Resolves two lists of effects into entries of two status bags. A Party for each side applies the
 * effects without conditions and holds back the others. Then the counters of cards, units and
 * turns go into the bags, and the waiting effects are tried in rounds until a round applies
 * nothing. The order matters, because conditions are tested against the bags and must find the
 * counters there. Both parties note equipment icons in one shared list.
 */
#include "core/model/utility.h"

#include <algorithm>
#include <bitset>

#include "core/model/combatant.h"
#include "core/model/item.h"
#include "core/model/queries.h"
#include "core/random/list_extension.h"
#include "engine/engine.h"

namespace tavrin {
namespace {

constexpr int kPoisonCardID = 3;

using EquipIcons = std::vector<Ref<EquipIcon>>;

// The effects of one party to a resolution, with the bags as that party sees them.
class Party {
 public:
  Party(Status* own, Status* other, EquipIcons& icons) : own_(own), other_(other), icons_(icons) {}

  void ApplyUnconditional(const EffectList& effects) {
    for (const EffectPtr& effect : effects) {
      if (effect->triggerConditions.hasTriggerConditions()) {
        pending_.push_back(effect);
      } else {
        Utility::AddStatusFromEffect(*effect, own_, other_, icons_);
      }
    }
  }

  // Applies the first waiting effect whose conditions hold. False if there is none.
  bool ApplyNext() {
    // The search starts again from the front at each call, because an effect applied later in the
    // list may have made an earlier one hold. If A needs what B adds, one call applies B and the
    // next applies A.
    const auto next = std::ranges::find_if(pending_, [this](const EffectPtr& effect) {
      return effect->triggerConditions.isTriggerConditionsSatisfied(own_, other_);
    });
    if (next == pending_.end()) return false;
    // The effect is applied before it is erased, since erasing makes `next` invalid. Once erased
    // it cannot apply twice, which also bounds the number of rounds.
    Utility::AddStatusFromEffect(**next, own_, other_, icons_);
    pending_.erase(next);
    return true;
  }

 private:
  Status* own_;
  Status* other_;
  EquipIcons& icons_;
  EffectList pending_;
};

// Sets many attributes of a bag with one scan for their old entries, where SetAttribute takes one each.
class Counters {
 public:
  // The attribute must lie from kFirst to kLast, or the bitset throws. Set each attribute once: a
  // second call would leave two entries for it in the bag.
  void Set(AttributeType attribute, std::integral auto count) {
    entries_.at(size_++) = Data::Of(attribute, static_cast<float>(count));
    isSet_.set(static_cast<int>(attribute) - kFirst);
  }

  void WriteTo(Status& bag) const {
    // The range test comes first because the bitset's [] does not check its index. Entries of
    // attributes that were not set here stay in the bag.
    std::erase_if(bag.list, [this](const Data& entry) {
      return entry.ID >= kFirst && entry.ID <= kLast && isSet_[entry.ID - kFirst];
    });
    bag.list.insert(bag.list.end(), entries_.begin(), entries_.begin() + size_);
  }

 private:
  static constexpr int kFirst = static_cast<int>(AttributeType::CurTurn);
  static constexpr int kLast = static_cast<int>(AttributeType::LibraryTopIsEquip);

  // One full count fills these places exactly: 5 for the top card, 10 for the piles, 4 for the
  // units and 1 for the turn. Another counter needs a larger array, since at() throws beyond the
  // end.
  std::array<Data, 20> entries_;
  int size_ = 0;
  std::bitset<kLast - kFirst + 1> isSet_;
};

void CountLibraryTop(const ItemList& library, Counters& counters) {
  if (library.empty()) return;
  const CardAbilityType top = library.front()->GetCardAbilityType();
  // All five flags are written, zeros included, so that the flag of an earlier top card is
  // replaced. An Attack card on top gives 1 for LibraryTopIsAttack and 0 for the other four.
  counters.Set(AttributeType::LibraryTopIsAttack, top == CardAbilityType::Attack);
  counters.Set(AttributeType::LibraryTopIsCurse, top == CardAbilityType::Curse);
  counters.Set(AttributeType::LibraryTopIsDefense, top == CardAbilityType::Defense);
  counters.Set(AttributeType::LibraryTopIsEquip, top == CardAbilityType::Equip);
  counters.Set(AttributeType::LibraryTopIsSkill, top == CardAbilityType::Skill);
}

void CountCards(Counters& counters) {
  const ItemList& library = FindPile(UnitType::LibraryCard);
  const ItemList& discard = FindPile(UnitType::DiscardCard);
  const ItemList& hand = FindPile(UnitType::HandCard);
  const auto ofType = [](const ItemList& pile, CardAbilityType type) {
    return std::ranges::count(pile, type, &Item::GetCardAbilityType);
  };
  const auto poisonIn = [](const ItemList& pile) {
    return std::ranges::count(pile, kPoisonCardID, &Item::GetID);
  };
  const auto curses = ofType(library, CardAbilityType::Curse);

  CountLibraryTop(library, counters);
  counters.Set(AttributeType::CurLibraryCardCount, library.size());
  counters.Set(AttributeType::CurDiscardCardCount, discard.size());
  counters.Set(AttributeType::CurHandCardCount, hand.size());
  counters.Set(AttributeType::CurEquipmentCount, FindPile(UnitType::Equip).size());
  counters.Set(AttributeType::CurLibraryCurseCardCount, curses);
  // Whole division: 3 curses give 0 and 7 give 1.
  counters.Set(AttributeType::CurLibraryCurseCardCountDiv4, curses / 4);
  counters.Set(AttributeType::CurHandAttackCardCount, ofType(hand, CardAbilityType::Attack));
  counters.Set(AttributeType::CurLibraryDefenseCardCount, ofType(library, CardAbilityType::Defense));
  counters.Set(AttributeType::CurDiscardSkillCardCount, ofType(discard, CardAbilityType::Skill));
  counters.Set(AttributeType::CurAllPoisonCard, poisonIn(discard) + poisonIn(hand) + poisonIn(library));
}

// Units of any camp but `camp` count as enemies. For camp 1, living units of camps 1, 1 and 2 give
// 2 teammates, 1 enemy and 3 units. Without a UnitQuery, zeros are written.
void CountUnits(int camp, Counters& counters) {
  int teammates = 0;
  int enemies = 0;
  int enemiesWithBlock = 0;
  if (const UnitQuery* units = Find<UnitQuery>()) {
    for (const Combatant* unit : units->GetAliveCombatants()) {
      const Status& status = unit->GetStatus();
      if (status.GetInt(AttributeType::CampID) == camp) {
        ++teammates;
      } else {
        ++enemies;
        if (status.Has(AttributeType::Defense)) ++enemiesWithBlock;
      }
    }
  }
  counters.Set(AttributeType::CurEnemyCount, enemies);
  counters.Set(AttributeType::CurEnemyWithBlockCount, enemiesWithBlock);
  counters.Set(AttributeType::CurTeammateCount, teammates);
  counters.Set(AttributeType::CurAllUnitCount, teammates + enemies);
}

void FlashOwnerBuff(const Effect& effect) {
  if (effect.triggerTime == kAlwaysOn || !effect.spellcaster) return;
  if (const BuffPtr buff = effect.ownerBuff.lock()) effect.spellcaster->FlashBuff(buff->ID);
}

// Both bags are handed the same entries, and the AffectType tells Add which side the bag stands
// for. If both pointers name one bag, it gets both calls.
void Distribute(std::span<const Data> entries, Status* selfStatus, Status* targetStatus) {
  if (selfStatus) selfStatus->Add(entries, AffectType::Self);
  if (targetStatus) targetStatus->Add(entries, AffectType::Target);
}

}  // namespace

void Utility::AddStatusFromEffects(Status* selfStatus, const EffectList& selfEffects, Status* targetStatus,
                                   const EffectList& targetEffects, bool triggerEquip) {
  EquipIcons icons;
  Party self(selfStatus, targetStatus, icons);
  Party target(targetStatus, selfStatus, icons);
  self.ApplyUnconditional(selfEffects);
  target.ApplyUnconditional(targetEffects);

  // The counters are written once and not counted again between rounds. If both bags are the same,
  // the second call replaces the entries of the first.
  if (selfStatus) AddBasicAttributeFor(*selfStatus);
  if (targetStatus) AddBasicAttributeFor(*targetStatus);

  for (bool applied = true; applied;) {
    applied = self.ApplyNext();
    // With |= the target's side gets its turn even when the first side has just applied something.
    // A round therefore applies at most one effect per side, and either side's success brings
    // another round.
    applied |= target.ApplyNext();
    if (!triggerEquip) continue;
    for (const Ref<EquipIcon>& icon : icons) {
      if (icon) icon->Trigger();
    }
  }
}

void Utility::AddStatusFromEffect(Effect& effect, Status* selfStatus, Status* targetStatus,
                                  std::vector<Ref<EquipIcon>>& triggeredEquips) {
  // An effect whose card is gone or has no icon is still applied; it just notes nothing.
  if (const ItemPtr card = effect.ownerItem.lock(); card && card->uiEquip) {
    triggeredEquips.push_back(card->uiEquip);
  }
  FlashOwnerBuff(effect);

  Status& bag = effect.status;
  if (bag.effectiveType == EffectiveType::AllEffective) return Distribute(bag.list, selfStatus, targetStatus);

  // SeedKey::None is a seeded stream like others, so a pick here advances its saved count. With 3
  // entries, a randomCount of 1 draws one of them, while 3 takes them all without a draw.
  std::vector<Data> pick = ListExtension::GetRandom(bag.list, bag.randomCount, SeedKey::None);
  Distribute(pick, selfStatus, targetStatus);
  // Keeping just the picks fixes the choice: from 5 entries with a count of 2, later calls find 2
  // and take both. An authored effect keeps its whole list and picks afresh. The move empties
  // `pick`, so it must follow Distribute.
  if (bag.removeOthers && !effect.isAuthored) bag.list = std::move(pick);
}

void Utility::AddBasicAttributeFor(Status& attributes) {
  const BattleQuery* battle = Find<BattleQuery>();
  Counters counters;
  CountCards(counters);
  counters.Set(AttributeType::CurTurn, battle ? battle->GetTurn() : 0);
  CountUnits(attributes.GetInt(AttributeType::CampID), counters);
  counters.WriteTo(attributes);
}

}  // namespace tavrin
