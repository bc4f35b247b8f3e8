#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/skill.h"

namespace tavrin {

// The skill table. Rows are never written: play with their clones.
class SkillDB {
 public:
  std::vector<Skill> skills;
  BuffList buffs;  // The shared buffs of the file that is being read. Any skill may give them by name.

  static const SkillDB& LoadDB();

  // Null when there is no such row.
  const Skill* GetSkillByID(int ID) const;

  // Lookups for authoring tools. Names are text keys; an absent ID has index 0.
  static const std::vector<Skill>& Load() { return LoadDB().skills; }
  const Skill* GetSkillByIndex(int index) const;
  int GetIndexBySkillID(int ID) const;
  std::vector<std::string> GetSkillNames() const;
  std::vector<const Skill*> GetSkillsByFilter(std::string_view filter) const;
  int GetFilterSkillIndexByID(std::string_view filter, int ID) const;
  const Skill* GetFilterSkillByIndex(std::string_view filter, int index) const;
  std::vector<std::string> GetFilterSkillNames(std::string_view filter) const;
  std::vector<const Skill*> GetBuffSkills() const;

  // Every file's shared buffs.
  const BuffList& GetSharedBuffs() const { return sharedBuffs_; }

  // Indexes the rows by ID, and fills in their references to shared buffs.
  void OnRead();

 private:
  std::unordered_map<int, int> indexByID_;
  BuffList sharedBuffs_;
};
TAVRIN_RECORD(SkillDB, skills, buffs)

}  // namespace tavrin
