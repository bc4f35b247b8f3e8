#pragma once

#include <memory>
#include <vector>

namespace tavrin {

class Buff;
class Combatant;
class Item;
class Skill;
class Status;
struct Effect;

// Cards, skills, buffs and effects are shared by identity.
using BuffPtr = std::shared_ptr<Buff>;
using EffectPtr = std::shared_ptr<Effect>;
using ItemPtr = std::shared_ptr<Item>;
using SkillPtr = std::shared_ptr<Skill>;

using BuffList = std::vector<BuffPtr>;
using EffectList = std::vector<EffectPtr>;
using ItemList = std::vector<ItemPtr>;

}  // namespace tavrin
