/*
 * Judges the battle tables as content is loaded. The check functions take one object, or a whole
 * table where its entries must be counted together, look up what it refers to through the
 * Inspection, and report faults against a named field. Some return at the first fault, notably
 * where a later test would rest on what was just found missing; others go on, so one object can
 * yield several faults. Two functions register the checks by the type they apply to, and those for
 * rigs stand apart because they need the assets.
 */
#include "battle/battle_rules.h"

#include <algorithm>
#include <set>

#include "battle/cards/card_skills.h"
#include "battle/skills/hits.h"
#include "battle/units/camp_db.h"
#include "battle/units/unit.h"
#include "battle/units/unit_data.h"
#include "core/content/content_loader.h"
#include "core/lists.h"
#include "core/model/item_db.h"
#include "core/model/skill_db.h"
#include "engine/animation/rig.h"
#include "engine/assets.h"

namespace tavrin {
namespace {

using enum AttributeType;

// A skill's stream is keyed 2000 plus its ID, and other streams begin at 5000.
constexpr int kLastSkillID = 2999;
constexpr float kDeathHealth = 444;

// Tests for an entry, whatever its value: a CostEnergy of 0 is still mentioned.
bool Mentions(const Status& bag, AttributeType attribute) {
  return bag.ContainsData(DataType::Attribute, static_cast<int>(attribute));
}

// IDs that name no skill are left out without a fault, so callers can use each pointer untested.
std::vector<const Skill*> SkillsIn(const Status& bag, Inspection& check) {
  std::vector<const Skill*> skills;
  for (const Data& entry : bag.GetDataByType(DataType::Skill)) {
    if (const Skill* skill = check.Get<SkillDB>().GetSkillByID(entry.ID)) skills.push_back(skill);
  }
  return skills;
}

const CampData* CampOf(const UnitTemplate& unit, Inspection& check) {
  return check.Get<CampDB>().GetCampByID(unit.GetBasicCampID());
}

bool IsHero(const UnitTemplate& unit, Inspection& check) {
  const CampData* camp = CampOf(unit, check);
  return camp && camp->isPlayerCamp;
}

// In a unit entry of type FireSkill, `value` carries a skill's ID: unit 3 with value 12 needs both
// unit 3 and skill 12 to exist. Entries of other data types pass.
void CheckEntry(const Data& entry, Inspection& check) {
  const bool namesUnit = entry.dataType == DataType::Unit || entry.dataType == DataType::UnlockUnit;
  if (namesUnit && !check.Get<UnitDB>().GetUnitByID(entry.ID))
    check.Fault("ID", "there is no unit {}", entry.ID);
  const auto skillID = static_cast<int>(entry.value);
  if (namesUnit && entry.valueType == ValueType::FireSkill && !check.Get<SkillDB>().GetSkillByID(skillID)) {
    check.Fault("value", "there is no skill {}", skillID);
  }
}

void CheckCamps(const CampDB& table, Inspection& check) {
  if (std::ranges::count_if(table.camps, &CampData::isPlayerCamp) != 1 ||
      std::ranges::count_if(table.camps, &CampData::isDeathCamp) != 1) {
    return check.Fault("", "exactly one side is the hero's and one the Death's");
  }
  // The counts above prove that this search finds a side, so its result can be dereferenced.
  const int deathCampID = std::ranges::find_if(table.camps, &CampData::isDeathCamp)->ID;
  if (std::ranges::count(check.Get<UnitDB>().units, deathCampID, &UnitTemplate::GetBasicCampID) != 1) {
    check.Fault("", "exactly one unit stands on the Death's side");
  }
  for (const CampData& camp : table.camps) {
    if (!camp.isPlayerCamp && !camp.isAICamp) check.Fault("", "nobody takes the turns of side {}", camp.ID);
  }
}

void CheckRotation(const UnitTemplate& unit, Inspection& check) {
  const Status& rotation = unit.skillStatus;
  int activeSkills = 0;
  for (const Data& entry : rotation.list) {
    const Skill* skill =
        entry.dataType == DataType::Skill ? check.Get<SkillDB>().GetSkillByID(entry.ID) : nullptr;
    // Passive skills, and entries that name no skill, give the unit nothing to do on its turn and
    // are not counted.
    if (!skill || skill->skillType == SkillType::PassiveSkill) continue;
    ++activeSkills;
    // An entry with value 3 repeats its skill; one with value 1 does not, unless its type is
    // SpecialValue.
    const bool repeats = entry.value > 1 || entry.valueType == ValueType::SpecialValue;
    if (repeats && IsDamageSkill(*skill) && !skill->HasAttributeType(SkillMultiplyDelay)) {
      check.Fault("skillStatus", "skill {} needs SkillMultiplyDelay, or its blows cost the wrong cards",
                  entry.ID);
    }
  }
  if (activeSkills == 0) check.Fault("skillStatus", "the unit has nothing to do");
  // With three active skills a randomCount of 1 or 2 passes. With a single one no count does, so
  // such a unit cannot have a random rotation.
  if (rotation.effectiveType == EffectiveType::RandomEffective &&
      (rotation.randomCount < 1 || rotation.randomCount >= activeSkills)) {
    check.Fault("skillStatus", "a random rotation picks at least one skill, and fewer than it has");
  }
}

void CheckHero(const UnitTemplate& hero, Inspection& check) {
  for (const AttributeType needed : {BackPack, StartScene, CardRewardTimes, MaxHandCard, DeathAppearTurn,
                                     Speed, ShopNormalCardCost, ShopPremiumCardCost, ShopEpicCardCost}) {
    // An entry with value 0 is enough here; what matters is that the attribute is given at all.
    if (!Mentions(hero.basicStatus, needed)) check.Fault("basicStatus", "a hero needs {}", EnumName(needed));
  }
  if (!hero.moveSound || !hero.portrait || !hero.energyIcon || !hero.heroSkillNormal ||
      !hero.heroSkillHighlight || !hero.heroSkillDisable) {
    check.Fault("", "a hero needs footsteps, a portrait, an energy icon and the three hero-skill sprites");
  }

  // The effects of all the passive skills are pooled, so the four moments below may be answered by
  // different skills.
  EffectList effects;
  for (const Skill* passive : SkillsIn(hero.passiveSkillStatus, check)) Append(effects, passive->effects);
  for (const TriggerState state : {TriggerState::TurnStart, TriggerState::DamageToLibraryCard,
                                   TriggerState::DamageToHandCard, TriggerState::UseHeroSkill}) {
    if (CertainEffects(effects, OnSelf(state)).empty()) {
      check.Fault("passiveSkillStatus", "no passive skill answers {}", EnumName(state));
    }
  }
}

void CheckUnit(const UnitTemplate& unit, Inspection& check) {
  const CampData* camp = CampOf(unit, check);
  // The side is dereferenced below, hence the return. A unit without a CampID entry is refused
  // even if the lookup finds a side for it.
  if (!camp || !Mentions(unit.basicStatus, CampID)) return check.Fault("basicStatus", "CampID names no side");
  if (!unit.basicStatus.Has(HealthPoint) || !unit.basicStatus.Has(HealthPointMax)) {
    check.Fault("basicStatus", "health and its maximum must be above 0");
  }
  if (!unit.figure) check.Fault("figure", "a unit needs a figure");
  if (camp->isDeathCamp && unit.GetBasicAttribute(HealthPointMax) != kDeathHealth) {
    check.Fault("basicStatus", "the Death has {} health", kDeathHealth);
  }
  for (const Skill* skill : SkillsIn(unit.passiveSkillStatus, check)) {
    if (skill->skillType != SkillType::PassiveSkill)
      check.Fault("passiveSkillStatus", "skill {} is not passive", skill->ID);
  }
  // The hero's turns are the player's, so only the other units need a rotation that works.
  camp->isPlayerCamp ? CheckHero(unit, check) : CheckRotation(unit, check);
}

void CheckSlot(const UnitData& slot, Inspection& check) {
  const UnitDB& units = check.Get<UnitDB>();
  // A slot kept for a summoned unit names no unit in advance, so its ID is not looked up.
  if (!slot.isForSummonUnit && !units.GetUnitByID(slot.unitID))
    check.Fault("unitID", "there is no unit {}", slot.unitID);
  if (slot.unitPos.x <= 0) check.Fault("unitPos", "enemies stand to the hero's right");
  const auto isOutrun = [&](const UnitTemplate& unit) {
    // A tie counts as outrun: a hero of Speed 5 fails against a slot of speed 5. As any hero may
    // meet the slot, the slowest one decides.
    return IsHero(unit, check) && unit.GetBasicAttribute(Speed) <= slot.speed;
  };
  if (std::ranges::any_of(units.units, isOutrun)) check.Fault("speed", "the hero must be the fastest");
}

// A unit's bag is written back, and its commands carried out, at every moment.
void CheckLastingEffects(const EffectList& effects, std::string_view field, Inspection& check) {
  // Only effects certain at kAlwaysOn are looked at, so Energy granted on a trigger passes. The
  // first bad entry ends the check, giving at most one fault for each list.
  for (const Data& entry : MergeEntries(CertainEffects(effects, kAlwaysOn)).list) {
    const bool isCommand = entry.dataType == DataType::Skill || entry.dataType == DataType::Item ||
                           entry.dataType == DataType::Unit;
    const bool isStock =
        entry.Is(Energy) || entry.Is(Defense) || entry.Is(HealthPoint) || entry.Is(HeroSkillEnergy);
    if (isCommand || isStock)
      return check.Fault(field, "an always-on entry would be applied again at every moment");
  }
}

void CheckCardSkill(const Skill& skill, Inspection& check) {
  const UnitType pile = skill.skillTargetType;
  // When the skill is carried out, the chosen cards are taken out of their source pile unless it
  // has CopyCard. For this pile that would leave fewer cards to offer later.
  if (pile == UnitType::AvailableCards && !skill.HasAttributeType(CopyCard)) {
    check.Fault("effects", "without CopyCard the skill drains the pool of available cards");
  }
  // The remaining rules concern a choice made by the player; automatic skills need no window.
  if (skill.skillSelectType != SkillSelectType::Select) return;
  if (pile != UnitType::HandCard && pile != UnitType::LibraryCard && pile != UnitType::DiscardCard &&
      pile != UnitType::AvailableCards) {
    check.Fault("skillTargetType", "there is no window for choosing from {}", EnumName(pile));
  }
  if (!skill.joinPool || skill.targetCount < 1)
    check.Fault("", "a choice joins the pool and takes a card or more");
}

// The skills that this one is sure to fire in turn.
std::vector<const Skill*> SureFollowers(const Skill& skill, Inspection& check) {
  // A passive skill, or one with conditions of its own, may not fire when called upon, so nothing
  // is sure to follow it.
  if (skill.skillType == SkillType::PassiveSkill || skill.fireConditions.hasTriggerConditions()) return {};
  const auto isUnconditional = [](const EffectPtr& effect) {
    return !effect->triggerConditions.hasTriggerConditions();
  };
  // Conditional effects are dropped because a loop that runs through one can still end.
  const Status sure = MergeEntries(Filtered(CertainEffects(skill.effects, kAlwaysOn), isUnconditional));
  std::vector<const Skill*> followers = SkillsIn(sure, check);
  // Firing again makes the skill its own follower, which the check below reports as an endless
  // chain.
  if (sure.Has(SkillFireAgain)) followers.push_back(check.Get<SkillDB>().GetSkillByID(skill.ID));
  return followers;
}

// Walks everything the skill is sure to set off and looks for the skill itself. If 10 fires 11 and
// 11 fires 10, the walk from 10 takes up 11, then meets 10 and reports it.
void CheckChainEnds(const Skill& skill, Inspection& check) {
  std::set<int> seen;
  for (std::vector<const Skill*> open = SureFollowers(skill, check); !open.empty();) {
    const Skill* next = open.back();
    open.pop_back();
    if (next->ID == skill.ID) return check.Fault("effects", "the skill fires itself again for ever");
    // Each follower is expanded once, so the walk ends even in a loop that leaves out the starting
    // skill. From 9, which fires 10 in the example above, it stops on meeting 10 again; the loop
    // is reported for 10 and 11.
    if (seen.insert(next->ID).second) Append(open, SureFollowers(*next, check));
  }
}

void CheckSkill(const Skill& skill, Inspection& check) {
  if (skill.ID < 1 || skill.ID > kLastSkillID) check.Fault("ID", "skill IDs run from 1 to {}", kLastSkillID);
  if (skill.skillType == SkillType::PassiveSkill) CheckLastingEffects(skill.effects, "effects", check);
  CheckChainEnds(skill, check);
  // The buffs of a card skill are put on cards, so the rules below, which are for units' buffs,
  // are not applied to them.
  if (TargetsCards(skill.skillTargetType)) return CheckCardSkill(skill, check);
  for (const BuffPtr& buff : skill.buffList) {
    if (buff->ID < 0 && !buff->isReference) check.Fault("buffList", "buffs stack by ID, so each needs one");
    CheckLastingEffects(buff->effects, "buffList", check);
  }
}

// A skill's own rule sees no more of a shared buff than its name.
void CheckSharedBuffs(const SkillDB& table, Inspection& check) {
  for (const BuffPtr& buff : table.GetSharedBuffs()) {
    CheckLastingEffects(buff->effects, fmt::format("buffs[ID {}]", buff->ID), check);
  }
}

void CheckCard(const Item& card, Inspection& check) {
  if (card.itemType != ItemType::Card) return;
  // Only what holds at all times counts: a cost or a pile that depends on a trigger does not
  // satisfy the two tests below.
  const Status standing = MergeEntries(CertainEffects(card.effects, kAlwaysOn));
  const auto isMentioned = [&](AttributeType attribute) { return Mentions(standing, attribute); };
  if (!isMentioned(CostEnergy)) check.Fault("effects", "a card needs a CostEnergy, if only 0");
  if (std::ranges::none_of(std::array{ToSacrifice, ToDestroy, ToHand, ToLibrary, ToDiscard, ToEquip},
                           isMentioned)) {
    check.Fault("effects", "a card needs a pile to go to");
  }
  // Looking only at lower IDs blames the later of two items: if cards 4 and 9 share an icon, the
  // fault is reported for 9 alone.
  const auto looksAlike = [&](const Item& other) { return other.ID < card.ID && other.icon == card.icon; };
  if (!card.icon || std::ranges::any_of(check.Get<ItemDB>().items, looksAlike)) {
    check.Fault("icon", "a card needs an icon of its own");
  }
  if (isMentioned(ToEquip) && !card.equipIcon)
    check.Fault("equipIcon", "equipment needs an icon for the bar");
  if (card.ID == 0 && !card.optionsEffects.empty())
    check.Fault("optionsEffects", "card 0 cannot have options");

  const bool isAimed = card.selectType == SelectType::Unit;
  // Unlike the tests above, this one merges all the effects, whatever moment they belong to.
  if (isAimed && Mentions(MergeEntries(card.effects), AutoPlayCardWhenBattleStart)) {
    check.Fault("selectType", "nobody aims a card that is played as the battle starts");
  }
  for (const Data& entry : card.GetBasicSkills()) {
    const Skill* skill = check.Get<SkillDB>().GetSkillByID(entry.ID);
    if (!skill) continue;
    if (skill->desc.empty())
      check.Fault("effects", "skill {} needs a desc, if only an empty text", skill->ID);
    const bool needsAim =
        skill->skillSelectType == SkillSelectType::Select && skill->skillTargetType == UnitType::Enemy;
    if (needsAim && !isAimed) check.Fault("selectType", "skill {} needs the card to be aimed", skill->ID);
  }
}

// A missing clip counts as having no events, so the result of FindClip can be passed in unchecked.
int CountEvents(const Clip* clip, std::string_view event) {
  return clip ? static_cast<int>(std::ranges::count(clip->events, event, &Clip::Event::name)) : 0;
}

void CheckFigure(const UnitTemplate& unit, const Rig& rig, Inspection& check) {
  for (const char* anchor : {"top", "footLeft", "footRight"}) {
    if (rig.PartIndex(anchor) < 0) check.Fault("figure", "the rig has no part \"{}\"", anchor);
  }
  if (IsHero(unit, check) && rig.PartIndex("playerCard") < 0)
    check.Fault("figure", "a hero's rig needs \"playerCard\"");
  for (const char* clip : {"idle_1", "walk", "run", "hit_1", "hit_2"}) {
    if (!rig.FindClip(clip)) check.Fault("figure", "the rig has no clip \"{}\"", clip);
  }
  for (const char* clip : {"death", "disappear"}) {
    if (CountEvents(rig.FindClip(clip), kDeathEndEvent) == 0)
      check.Fault("figure", "\"{}\" must end with Dead", clip);
  }

  // A hero may come to play any card, so every skill that asks for a clip counts for every figure.
  std::set<std::pair<AnimationType, int>> wanted;
  for (const Skill& skill : check.Get<SkillDB>().skills) {
    for (const Data& entry : MergeEntries(skill.effects).list) {
      const AnimationType animation{static_cast<int>(entry.value)};
      // The set keeps one pair for each demand, however many skills make it. An animation named by
      // both kinds of entry yields two pairs, 1 and 0, which no single clip can meet.
      if (entry.Is(PlayAnimation)) wanted.emplace(animation, 1);
      if (entry.Is(PlayIneffectiveAnimation)) wanted.emplace(animation, 0);
    }
  }
  for (const auto& [animation, hitFrames] : wanted) {
    const Clip* clip = rig.FindClip(EnumName(animation));
    // The count must match exactly: a clip with two hit frames fails a demand for one, as does a
    // missing clip.
    if (clip && CountEvents(clip, kHitFrameEvent) == hitFrames) continue;
    check.Fault("figure", "a skill wants animation {} with {} hit frames", static_cast<int>(animation),
                hitFrames);
  }
}

}  // namespace

void AddBattleRules(ContentLoader& loader) {
  // The type in brackets decides what a rule is shown: a single unit for UnitTemplate, the whole
  // table for CampDB.
  loader.AddRule<Data>(CheckEntry);
  loader.AddRule<CampDB>(CheckCamps);
  loader.AddRule<UnitTemplate>(CheckUnit);
  loader.AddRule<UnitData>(CheckSlot);
  loader.AddRule<Skill>(CheckSkill);
  loader.AddRule<SkillDB>(CheckSharedBuffs);
  loader.AddRule<Item>(CheckCard);
}

void AddFigureRules(ContentLoader& loader, const Assets& assets) {
  loader.AddRule<UnitTemplate>([&assets](const UnitTemplate& unit, Inspection& check) {
    // Units whose figure is not among the assets are passed over, so Get is asked only for rigs
    // that exist. An empty figure is reported by CheckUnit.
    if (assets.Has(unit.figure)) CheckFigure(unit, *assets.Get(unit.figure), check);
  });
}

}  // namespace tavrin
