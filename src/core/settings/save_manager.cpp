/*
 * Keeps section files in memory as maps of typed values and brings the disk up to date later. The
 * first use of a section loads it; a change edits the map and marks the section as pending. Flush,
 * run by engine signals and by the destructor, syncs the marked sections, and one that fails keeps
 * its mark for the next try. DeleteFile does not wait for a Flush but tries the disk at once.
 */
#include "core/settings/save_manager.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace tavrin {
namespace {

constexpr std::string_view kExtension = ".vq";

// The key, and the value, that every section file starts its life with.
constexpr const char* kNewMark = "new";

// A full disk should not cost a write in every frame.
constexpr int kRetryFrames = 120;

std::string FileName(std::string_view section) { return std::string(section).append(kExtension); }

}  // namespace

SaveManager::SaveManager() : store_(Service<SaveStore>()) {
  Engine& engine = Engine::Current();
  connections_ = {engine.frameEnded.Connect([this] { OnFrameEnded(); }),
                  engine.sceneUnloaded.Connect([this] { Flush(); }),
                  engine.pauseChanged.Connect([this](bool /*paused*/) { Flush(); })};
}

SaveManager::~SaveManager() { Flush(); }

SaveManager* SaveManager::GetInstance() { return &Service<SaveManager>(); }

// The pointer leads into the section's map, so use it before the key is changed or deleted. Types
// must match exactly: a value stored with SetInt is not found by GetFloat, which then answers with
// its default.
template <class T>
const T* SaveManager::Get(std::string_view key, std::string_view file) {
  const SaveValues& values = GetFile(file).values;
  const auto entry = values.find(key);
  return entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
}

int SaveManager::GetInt(std::string_view key, int defaultValue, std::string_view file) {
  const int* value = Get<int>(key, file);
  return value ? *value : defaultValue;
}

float SaveManager::GetFloat(std::string_view key, float defaultValue, std::string_view file) {
  const float* value = Get<float>(key, file);
  return value ? *value : defaultValue;
}

std::string SaveManager::GetString(std::string_view key, std::string_view defaultValue,
                                   std::string_view file) {
  const std::string* value = Get<std::string>(key, file);
  return value ? *value : std::string(defaultValue);
}

bool SaveManager::IsKeyExists(std::string_view key, std::string_view file) {
  return GetFile(file).values.contains(key);
}

void SaveManager::SetInt(std::string_view key, int value, std::string_view file) {
  Change(file)[std::string(key)] = value;
}

void SaveManager::SetFloat(std::string_view key, float value, std::string_view file) {
  Change(file)[std::string(key)] = value;
}

void SaveManager::SetString(std::string_view key, std::string value, std::string_view file) {
  Change(file)[std::string(key)] = std::move(value);
}

// This goes through Change, so even a missing key marks the section for writing.
void SaveManager::DeleteKey(std::string_view key, std::string_view file) {
  Change(file).erase(std::string(key));
}

void SaveManager::SetAside(std::string_view key, std::string_view file) {
  const std::string* text = Get<std::string>(key, file);
  if (!text) return;
  const std::string name = fmt::format("{}.{}", FileName(file), key);
  // `text` still points into the map here, so the key may be deleted only after the copy is kept.
  // Key "a" of section "SaveKey" is kept under the name "SaveKey.vq.a".
  if (const auto aside = store_.KeepAside(name, *text)) {
    LogWarning("{} in {} cannot be read; it was kept as {}", key, FileName(file), *aside);
    DeleteKey(key, file);
  } else if (notKeptAside_.insert(name).second) {
    LogWarning("{} in {} cannot be read, nor kept aside", key, FileName(file));
  }
}

void SaveManager::DeleteFile(std::string_view file) {
  LogDebug("RemoveFile fileName = {}", FileName(file));
  // The file is not loaded first, as its values are to be dropped. The empty section stays in the
  // map, so later reads find nothing even if the deletion has failed. A change made before the
  // retry turns the deletion into a write.
  Section& section = sections_[std::string(file)];
  section.values.clear();
  section.pending = Pending::Delete;
  if (!SyncFile(file, section)) hasPendingWrites_ = true;
}

void SaveManager::BackupAll() {
  for (const std::string& name : store_.List()) {
    // A file that does not load is passed over and not backed up. This works on the files, so
    // changes not yet flushed are not included.
    if (name.ends_with(kExtension) && store_.Load(name)) store_.Backup(name);
  }
}

bool SaveManager::Flush() {
  hasPendingWrites_ = false;
  for (auto& [file, section] : sections_) {
    if (!SyncFile(file, section)) hasPendingWrites_ = true;
  }
  // After a failure the 120th frame end tries again. A new change sets the wait to 0, so it is
  // written at the next frame end, together with a new try of the failed sections.
  framesUntilRetry_ = hasPendingWrites_ ? kRetryFrames : 0;
  return !hasPendingWrites_;
}

void SaveManager::OnFrameEnded() {
  if (hasPendingWrites_ && --framesUntilRetry_ <= 0) Flush();
}

SaveManager::Section& SaveManager::GetFile(std::string_view file) {
  auto section = sections_.find(file);
  if (section == sections_.end()) {
    // A file that gives no values is remembered as an empty section, so the disk is not asked
    // again. References to sections in a std::map survive later insertions.
    section = sections_.emplace(file, Section{store_.Load(FileName(file)).value_or(SaveValues())}).first;
  }
  return section->second;
}

SaveValues& SaveManager::Change(std::string_view file) {
  Section& section = GetFile(file);
  // The first SetInt on an empty section thus saves two entries, the mark and the new key.
  if (section.values.empty()) section.values[kNewMark] = kNewMark;
  section.pending = Pending::Write;
  hasPendingWrites_ = true;
  framesUntilRetry_ = 0;
  return section.values;
}

bool SaveManager::SyncFile(std::string_view file, Section& section) {
  if (section.pending == Pending::Nothing) return true;
  const std::string name = FileName(file);
  const bool isWrite = section.pending == Pending::Write;
  if (isWrite ? store_.Save(name, section.values) : store_.Delete(name)) {
    section.pending = Pending::Nothing;
    // The flag changes at the first failure and at the first success after it, so three failures
    // and a success log two warnings.
    if (std::exchange(section.hasFailed, false)) LogWarning("{} is up to date again", name);
    return true;
  }
  if (!std::exchange(section.hasFailed, true)) {
    LogWarning("Could not {} {}; it will be tried again", isWrite ? "write" : "delete", name);
  }
  return false;
}

}  // namespace tavrin
