#include "core/model/skill_db.h"

#include "core/content/content.h"
#include "core/model/rows.h"

namespace tavrin {

const SkillDB& SkillDB::LoadDB() { return LoadTable<SkillDB>(); }

void SkillDB::OnRead() { indexByID_ = rows::IndexByID(skills); }

const Skill* SkillDB::GetSkillByID(int ID) const {
  const auto entry = indexByID_.find(ID);
  return entry != indexByID_.end() ? &skills[entry->second] : nullptr;
}

const Skill* SkillDB::GetSkillByIndex(int index) const {
  return index >= 0 && index < std::ssize(skills) ? &skills[index] : nullptr;
}

int SkillDB::GetIndexBySkillID(int ID) const {
  const auto entry = indexByID_.find(ID);
  return entry != indexByID_.end() ? entry->second : 0;
}

std::vector<std::string> SkillDB::GetSkillNames() const {
  std::vector<std::string> names;
  for (const Skill& skill : skills) names.push_back(skill.name.name);
  return names;
}

std::vector<const Skill*> SkillDB::GetSkillsByFilter(std::string_view filter) const {
  return rows::Where(skills, [=](const Skill& skill) { return skill.filter == filter; });
}

int SkillDB::GetFilterSkillIndexByID(std::string_view filter, int ID) const {
  return rows::IndexOrZero(GetSkillsByFilter(filter), ID);
}

const Skill* SkillDB::GetFilterSkillByIndex(std::string_view filter, int index) const {
  return rows::At(GetSkillsByFilter(filter), index);
}

std::vector<std::string> SkillDB::GetFilterSkillNames(std::string_view filter) const {
  std::vector<std::string> names;
  for (const Skill* skill : GetSkillsByFilter(filter)) names.push_back(skill->name.name);
  return names;
}

std::vector<const Skill*> SkillDB::GetBuffSkills() const {
  return rows::Where(skills, [](const Skill& skill) { return !skill.buffList.empty(); });
}

}  // namespace tavrin
