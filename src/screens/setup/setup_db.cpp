/*
 * Registers the setup tables with the content loader, together with the rules their rows must
 * meet, and answers lookups in them. The rules report through the Inspection and change nothing.
 * Screens rely on what they demand: they dereference rosters and units without a check, and they
 * deselect modifiers on the strength of mutual exclusions.
 */
#include "screens/setup/setup_db.h"

#include "battle/units/unit_db.h"
#include "core/content/content_loader.h"
#include "run/saves/archive_manager.h"
#include "screens/setup/hero_numbers.h"

namespace tavrin {
namespace {

void CheckRosters(const RosterDB& table, Inspection& check) {
  for (const ArchiveType kind : {ArchiveType::Player, ArchiveType::Monster}) {
    const HeroRoster* roster = table.GetRoster(kind);
    // This asks for isUnlock and not IsAvailable, because the rule concerns the content alone and
    // must not depend on a player's save. An empty roster fails as well, since none_of holds for
    // an empty range.
    if (!roster || std::ranges::none_of(roster->gameDatas, &HeroData::isUnlock)) {
      check.Fault("rosters", "a {} run needs a hero who is open from the start", EnumName(kind));
    }
  }
}

void CheckHero(const HeroData& hero, Inspection& check) {
  if (!check.Get<UnitDB>().GetUnitByID(hero.unitID))
    check.Fault("unitID", "there is no unit {}", hero.unitID);
  if (!hero.isUnlock && hero.unlockCondition.empty()) {
    check.Fault("unlockCondition", "a locked hero must say how he is unlocked");
  }
}

void CheckLevels(const DifficultyDB& table, Inspection& check) {
  const auto& progress = check.Get<AchieveDB>();
  // Spare texts are allowed, but a level without one would have no line of its own in
  // LevelKind::Explain.
  if (std::ssize(table.hardLevels) < progress.maxHardLevel) {
    check.Fault("hardLevels", "there are {} levels to explain", progress.maxHardLevel);
  }
  if (std::ssize(table.deathLevels) < progress.maxDeathLevel) {
    check.Fault("deathLevels", "there are {} levels to explain", progress.maxDeathLevel);
  }
}

// An exclusion that only one side declares would depend on the order of the clicks.
void CheckExclusions(const ModifierDB& table, Inspection& check) {
  const std::vector<AttributeUIData> all = table.GetAll();
  for (const AttributeUIData& modifier : all) {
    for (const AttributeType excluder : modifier.mutexTypes) {
      // Suppose A lists B, but B does not list A. Clicking A leaves B on, because CheckMutexType
      // looks for A in the other rows' lists, while clicking B turns A off. An excluder that is
      // missing from the table is a fault too.
      const auto other = std::ranges::find(all, excluder, &AttributeUIData::attributeType);
      if (other != all.end() && std::ranges::count(other->mutexTypes, modifier.attributeType) > 0) continue;
      check.Fault("mutexTypes", "{} does not exclude {} in return", EnumName(excluder),
                  EnumName(modifier.attributeType));
    }
  }
}

}  // namespace

bool HeroData::IsAvailable() const {
  // A hero who is open from the start is never looked up in the save.
  return isUnlock || ArchiveManager::GetInstance()->HaveUnlockUnitID(unitID);
}

const RosterDB& RosterDB::LoadDB() { return LoadTable<RosterDB>(); }

// The result points into the table's own vector, so it holds only while that vector is unchanged.
// The same goes for GetGameData.
const HeroRoster* RosterDB::GetRoster(ArchiveType archiveType) const {
  const auto roster = std::ranges::find(rosters, archiveType, &HeroRoster::archiveType);
  return roster == rosters.end() ? nullptr : &*roster;
}

const HeroData* RosterDB::GetGameData(int unitID) const {
  for (const HeroRoster& roster : rosters) {
    // Rosters are searched in their stored order, so a unit listed twice gives its first entry.
    const auto hero = std::ranges::find(roster.gameDatas, unitID, &HeroData::unitID);
    if (hero != roster.gameDatas.end()) return &*hero;
  }
  return nullptr;
}

const DifficultyDB& DifficultyDB::LoadDB() { return LoadTable<DifficultyDB>(); }

const ModifierDB& ModifierDB::LoadDB() { return LoadTable<ModifierDB>(); }

std::vector<AttributeUIData> ModifierDB::GetAll() const {
  std::vector<AttributeUIData> all;
  // emplace_back returns the new copy, so the mark is set there and overrides whatever the row
  // itself said, while the table stays as loaded.
  for (const AttributeUIData& modifier : positiveDatas) all.emplace_back(modifier).positive = true;
  for (const AttributeUIData& modifier : negativeDatas) all.emplace_back(modifier).positive = false;
  return all;
}

void AddSetupContent(ContentLoader& loader) {
  loader.AddTable("RosterDB", &RosterDB::rosters);
  loader.AddTable<DifficultyDB>("DifficultyDB");
  loader.AddTable<ModifierDB>("ModifierDB");
  loader.AddRule<RosterDB>(CheckRosters);
  loader.AddRule<HeroData>(CheckHero);
  loader.AddRule<HeroData>(CheckHeroNumbers);
  loader.AddRule<DifficultyDB>(CheckLevels);
  loader.AddRule<ModifierDB>(CheckExclusions);
}

}  // namespace tavrin
