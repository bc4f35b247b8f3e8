#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/save_store.h"
#include "engine/signal.h"

namespace tavrin {

// The section of preferences, and that of the run list and the key bindings.
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kSaveKeySection = "SaveKey";

// The one door to stored data: typed values under text keys, in section files. A file is read once
// and then served from memory. Changes are written at the end of the frame, when a scene unloads, on
// pause and on quit. No error reaches the caller. Lives as long as the application.
class SaveManager {
 public:
  SaveManager();
  SaveManager(const SaveManager&) = delete;
  SaveManager& operator=(const SaveManager&) = delete;
  ~SaveManager();

  static SaveManager* GetInstance();

  // The default when the section or the key is missing, or holds another type. Creates nothing.
  int GetInt(std::string_view key, int defaultValue, std::string_view file);
  float GetFloat(std::string_view key, float defaultValue, std::string_view file);
  std::string GetString(std::string_view key, std::string_view defaultValue, std::string_view file);
  bool IsKeyExists(std::string_view key, std::string_view file);

  void SetInt(std::string_view key, int value, std::string_view file);
  void SetFloat(std::string_view key, float value, std::string_view file);
  void SetString(std::string_view key, std::string value, std::string_view file);
  void DeleteKey(std::string_view key, std::string_view file);
  // For a text that its reader cannot make sense of: keeps it in a file of its own, named as a damaged
  // section would be, and removes the key, so that the next write takes nothing that is not kept. Said
  // on standard error. If the text cannot be kept, the key stays and this is said once.
  void SetAside(std::string_view key, std::string_view file);
  // Deletes the section and its backup at once, and forgets its unwritten changes.
  void DeleteFile(std::string_view file);

  // Repairs and backs up every section file.
  void BackupAll();

  // Writes the changed sections now. One that fails is reported and tried again later; the answer is false.
  bool Flush();

 private:
  enum class Pending { Nothing, Write, Delete };
  struct Section {
    SaveValues values;
    Pending pending = Pending::Nothing;
    bool hasFailed = false;  // It is reported once, not at every try.
  };

  Section& GetFile(std::string_view file);
  SaveValues& Change(std::string_view file);
  template <class T>
  const T* Get(std::string_view key, std::string_view file);
  bool SyncFile(std::string_view file, Section& section);
  void OnFrameEnded();

  SaveStore store_;
  std::map<std::string, Section, std::less<>> sections_;
  std::set<std::string, std::less<>> notKeptAside_;
  bool hasPendingWrites_ = false;
  int framesUntilRetry_ = 0;
  std::array<Connection, 3> connections_;
};

}  // namespace tavrin
