/*
 * Registers the rules that effects, and the cards, skills and buffs carrying them, must keep;
 * ContentLoader::Check runs them once everything is loaded. CheckEntry looks at one entry's
 * references, while the cycle rules search a bag of entries, both alone and merged per owner.
 * CheckReplacements follows cards from one to the next. The rules report to their Inspection and
 * change nothing.
 */
#include <algorithm>
#include <set>

#include "core/content/content_loader.h"
#include "core/content/rules.h"
#include "core/events/result_event.h"
#include "core/model/item_db.h"
#include "core/model/skill_db.h"

namespace tavrin {
namespace {

void RequireCard(int ID, std::string_view field, Inspection& check) {
  if (!check.Get<ItemDB>().GetItemByID(ID)) check.Fault(field, "there is no card {}", ID);
}

template <NamedEnum E>
void RequireCode(int code, std::string_view field, Inspection& check) {
  if (EnumName(E{code}).empty()) check.Fault(field, "{} is no {}", code, EnumNames::Of<E>().TypeName());
}

void CheckEntry(const Data& entry, Inspection& check) {
  switch (entry.dataType) {
    case DataType::Attribute: RequireCode<AttributeType>(entry.ID, "ID", check); break;
    case DataType::Event: RequireCode<ResultEvent>(entry.ID, "ID", check); break;
    case DataType::Item:
    case DataType::EquippedItem:
    case DataType::HandItem_Condition:
    case DataType::UnlockItem: RequireCard(entry.ID, "ID", check); break;
    case DataType::Skill:
      if (!check.Get<SkillDB>().GetSkillByID(entry.ID)) check.Fault("ID", "there is no skill {}", entry.ID);
      break;
    default: break;  // Later layers know the other tables.
  }
  // Apart from the ID, the value can be a reference as well: the code of an attribute, or for
  // ReplaceCard a card. Below 1 it names no card, just as ReplacementOf ignores IDs under 1.
  if (entry.RefersToAttribute()) {
    RequireCode<AttributeType>(static_cast<int>(entry.value), "value", check);
  } else if (entry.Is(AttributeType::ReplaceCard) && entry.value >= 1) {
    RequireCard(static_cast<int>(entry.value), "value", check);
  }
}

// Whether working out `from` needs `goal`. An attribute may add its own plain value to itself.
bool DependsOn(const Status& bag, AttributeType from, AttributeType goal, std::set<AttributeType>& seen) {
  // Walks depth first; `seen` ends loops that miss the goal. If A refers to B and B to A, the
  // search from A steps to B and there meets the goal. If B and C refer to each other, a search
  // from A that enters them answers false; the one from B finds that cycle.
  return std::ranges::any_of(bag.list, [&](const Data& entry) {
    if (!entry.Is(from) || !entry.RefersToAttribute()) return false;
    const AttributeType next = entry.ReferredAttribute();
    if (next == from && entry.valueType != ValueType::ValueDivisionSpecialValue) return false;
    return next == goal || (seen.insert(next).second && DependsOn(bag, next, goal, seen));
  });
}

std::optional<AttributeType> FindCycle(const Status& bag) {
  for (const Data& entry : bag.list) {
    std::set<AttributeType> seen;
    const AttributeType attribute{entry.ID};
    if (entry.RefersToAttribute() && DependsOn(bag, attribute, attribute, seen)) return attribute;
  }
  return std::nullopt;
}

void CheckBag(const Status& bag, Inspection& check) {
  if (const auto attribute = FindCycle(bag)) {
    check.Fault("", "the special values of {} lead back to it", EnumName(*attribute));
  }
}

// An owner's effects meet in one bag, where they can close a cycle that none of them has alone.
template <class Owner>
void CheckEffectsTogether(const Owner& owner, Inspection& check) {
  const auto hasOwnCycle = [](const EffectPtr& effect) { return FindCycle(effect->status).has_value(); };
  // An effect with its own cycle is left to the Status rule, or the merged bag would report it
  // again. What is caught here is one effect that bases A on B beside another that bases B on A.
  if (std::ranges::none_of(owner.effects, hasOwnCycle)) CheckBag(MergeEntries(owner.effects), check);
}

// The row that a card's always-on effects can turn it into.
const Item* ReplacementOf(const Item& card, const ItemDB& table) {
  const int ID = MergeEntries(CertainEffects(card.effects, kAlwaysOn)).GetInt(AttributeType::ReplaceCard);
  return ID > 0 ? table.GetItemByID(ID) : nullptr;
}

void CheckReplacements(const Item& card, Inspection& check) {
  const ItemDB& table = check.Get<ItemDB>();
  std::set<int> seen;
  // `seen` takes the cards after the first, so it holds card.ID only if the chain returns: 1 to 2
  // to 3 to 1 fills it with 2, 3 and 1. In 1 to 2 to 3 to 2, the fault is reported for 2 and 3,
  // not for 1.
  for (const Item* next = ReplacementOf(card, table); next && seen.insert(next->ID).second;) {
    next = ReplacementOf(*next, table);
  }
  if (seen.contains(card.ID)) check.Fault("effects", "the card's replacements lead back to it");
}

void CheckTargetCard(const Skill& skill, Inspection& check) {
  if (skill.isTargetSpecificCard) RequireCard(skill.targetSpecificCardID, "targetSpecificCardID", check);
}

void CheckSharedBuffs(const SkillDB& table, Inspection& check) {
  std::set<int> IDs;
  for (const BuffPtr& buff : table.GetSharedBuffs()) {
    if (!IDs.insert(buff->ID).second) check.Fault("buffs", "two shared buffs have the ID {}", buff->ID);
  }
  // The rule's place names just the table, so the message must name the skill.
  for (const Skill& skill : table.skills) {
    for (const BuffPtr& buff : skill.buffList) {
      if (!buff->isReference) continue;
      check.Fault("", "skill {} gives {}, which is no shared buff", skill.ID, buff->name.name);
    }
  }
}

}  // namespace

// Rules of one type run in the order they are added.
void AddEffectRules(ContentLoader& loader) {
  loader.AddRule<Data>(CheckEntry);
  loader.AddRule<Status>(CheckBag);
  loader.AddRule<Item>(CheckEffectsTogether<Item>);
  loader.AddRule<Item>(CheckReplacements);
  loader.AddRule<Skill>(CheckEffectsTogether<Skill>);
  loader.AddRule<Skill>(CheckTargetCard);
  loader.AddRule<SkillDB>(CheckSharedBuffs);
  loader.AddRule<Buff>(CheckEffectsTogether<Buff>);
}

}  // namespace tavrin
