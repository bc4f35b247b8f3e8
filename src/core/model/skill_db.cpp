/*
 * Completes the skill table as its files are read, and looks rows up by ID, position or filter.
 * OnRead must run before a lookup by ID, since it builds the index, and it merges shared buffs
 * into the skills that name them. The pointers returned lead into the skills vector and last only
 * while that is unchanged.
 */
#include "core/model/skill_db.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/content/content.h"
#include "core/model/rows.h"

namespace tavrin {
namespace {

// Starts from a clone of the shared buff and lays the reference over it. A count of 0 and the
// moment kAlwaysOn mean "not given": with 3 shared stacks, a reference with 2 yields 2, and one
// with 0 keeps 3. The reference's effects are added after the shared ones.
BuffPtr FillIn(const Buff& reference, const Buff& shared) {
  BuffPtr buff = shared.Clone();
  buff->applyTarget = reference.applyTarget;
  if (reference.applyTime != kAlwaysOn) buff->applyTime = reference.applyTime;
  if (reference.times != 0) buff->times = reference.times;
  std::ranges::copy(reference.effects, std::back_inserter(buff->effects));
  return buff;
}

}  // namespace

const SkillDB& SkillDB::LoadDB() { return LoadTable<SkillDB>(); }

void SkillDB::OnRead() {
  indexByID_ = IndexByID(skills);
  // Emptying the list keeps a later call from adding the same buffs twice.
  std::ranges::copy(std::exchange(buffs, {}), std::back_inserter(sharedBuffs_));
  for (Skill& skill : skills) {
    for (BuffPtr& buff : skill.buffList) {
      if (!buff->isReference) continue;
      // It may yet come in a later file.
      const auto shared = std::ranges::find(sharedBuffs_, buff->name, &Buff::name);
      // The first buff of that name wins. An unmatched reference keeps its mark, so a later call
      // tries again.
      if (shared != sharedBuffs_.end()) buff = FillIn(*buff, **shared);
    }
  }
}

const Skill* SkillDB::GetSkillByID(int ID) const {
  const auto entry = indexByID_.find(ID);
  return entry != indexByID_.end() ? &skills[entry->second] : nullptr;
}

const Skill* SkillDB::GetSkillByIndex(int index) const { return RowAt(skills, index); }

int SkillDB::GetIndexBySkillID(int ID) const {
  const auto entry = indexByID_.find(ID);
  // The first row has index 0 too, so the result does not tell whether the ID exists.
  return entry != indexByID_.end() ? entry->second : 0;
}

std::vector<std::string> SkillDB::GetSkillNames() const {
  std::vector<std::string> names;
  for (const Skill& skill : skills) names.push_back(skill.name.name);
  return names;
}

std::vector<const Skill*> SkillDB::GetSkillsByFilter(std::string_view filter) const {
  return SelectRows(skills, [=](const Skill& skill) { return skill.filter == filter; });
}

// The index counts within the filtered rows, so it fits GetFilterSkillByIndex with the same
// filter, not GetSkillByIndex.
int SkillDB::GetFilterSkillIndexByID(std::string_view filter, int ID) const {
  return IndexOfSelectedRow(GetSkillsByFilter(filter), ID);
}

const Skill* SkillDB::GetFilterSkillByIndex(std::string_view filter, int index) const {
  return SelectedRowAt(GetSkillsByFilter(filter), index);
}

std::vector<std::string> SkillDB::GetFilterSkillNames(std::string_view filter) const {
  std::vector<std::string> names;
  for (const Skill* skill : GetSkillsByFilter(filter)) names.push_back(skill->name.name);
  return names;
}

std::vector<const Skill*> SkillDB::GetBuffSkills() const {
  return SelectRows(skills, [](const Skill& skill) { return !skill.buffList.empty(); });
}

}  // namespace tavrin
