#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/save_folder.h"

namespace tavrin {

using SaveValue = std::variant<int, float, std::string>;
using SaveValues = std::map<std::string, SaveValue, std::less<>>;

// Files of typed keys that survive a crash at any point of a write: a new version is written beside
// the file and renamed over it, and the version before stays as a ".bac" copy. Each file carries a
// checksum, so damage is noticed rather than read.
//
// A service. By default it saves into memory; the game provides one that has a DiskFolder.
class SaveStore {
 public:
  explicit SaveStore(std::shared_ptr<SaveFolder> folder = std::make_shared<MemoryFolder>())
      : folder_(std::move(folder)) {}

  // The file's values, from its backup if need be. Nothing when there is no file or it is past
  // recovery, in which case it is set aside under a name ending in ".damaged".
  std::optional<SaveValues> Load(const std::string& name);
  // False if the file still holds its old values.
  bool Save(const std::string& name, const SaveValues& values);
  // Removes the file and its backup. False if the file is still there.
  bool Delete(const std::string& name);
  // Writes bytes that nobody can read any more beside the files, under the name that a damaged file
  // `name` would be set aside as. The name used, or nothing if they could not be written.
  std::optional<std::string> KeepAside(const std::string& name, std::string_view bytes);
  // Makes the backup a copy of the file, unless the file is damaged.
  bool Backup(const std::string& name);
  // The names of the files, without backups and other leftovers.
  std::vector<std::string> List();

 private:
  std::optional<SaveValues> Recover(const std::string& name);
  bool Replace(const std::string& name, const std::string& bytes);

  std::shared_ptr<SaveFolder> folder_;
};

}  // namespace tavrin
