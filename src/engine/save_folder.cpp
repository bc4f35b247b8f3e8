/*
 * Keeps named pieces of data in a directory on disk or in a map in memory. On disk, Write syncs
 * the content, while Rename and Remove sync the directory, which holds the names. Write empties an
 * existing file before filling it, so writing under a spare name and then renaming keeps the
 * earlier data whole until the new data is complete.
 */
#include "engine/save_folder.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

// An open file. The standard streams cannot sync, nor tell a failed read from the end of the file.
class Descriptor {
 public:
  // A failed open leaves -1, on which read, write and fsync fail in turn, so callers need no check
  // of their own.
  Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    char block[16384];
    // Zero is the end of the file and ends the loop. A call interrupted by a signal is simply
    // repeated.
    while (const ssize_t count = read(number_, block, sizeof block)) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(block, count);
    }
    return bytes;
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(number_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      // One write may take only part: if 4096 of 10000 bytes went out, the next round offers the
      // other 5904.
      if (count > 0) bytes.remove_prefix(count);
    }
    return true;
  }

  bool Sync() const { return fsync(number_) == 0; }

 private:
  int number_;
};

// Makes a change of names last through a power cut, where the file system allows it.
void SyncNames(const fs::path& folder) { Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync(); }

}  // namespace

bool DiskFolder::Exists(const std::string& name) {
  std::error_code error;
  // Only a definite "not found" counts as absent; a file whose status cannot be determined is
  // reported as existing.
  return fs::status(path_ / name, error).type() != fs::file_type::not_found;
}

std::vector<std::string> DiskFolder::List() {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(path_, error); !error && entry != end(entry); entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  return names;
}

std::optional<std::string> DiskFolder::Read(const std::string& name) {
  return Descriptor(path_ / name, O_RDONLY).ReadAll();
}

bool DiskFolder::Write(const std::string& name, std::string_view bytes) {
  std::error_code error;
  // The error is not looked at, because without the directory the open below fails and Write
  // returns false.
  fs::create_directories(path_, error);
  const Descriptor file(path_ / name, O_WRONLY | O_CREAT | O_TRUNC);
  return file.WriteAll(bytes) && file.Sync();
}

bool DiskFolder::Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(path_ / from, path_ / to, error);
  if (!error) SyncNames(path_);
  return !error;
}

bool DiskFolder::Remove(const std::string& name) {
  std::error_code error;
  // Removing a name that is not there is no error: nothing is synced, and the answer is true.
  if (fs::remove(path_ / name, error)) SyncNames(path_);
  return !error;
}

std::vector<std::string> MemoryFolder::List() {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

std::optional<std::string> MemoryFolder::Read(const std::string& name) {
  const auto file = files.find(name);
  return file != files.end() ? std::optional(file->second) : std::nullopt;
}

bool MemoryFolder::Write(const std::string& name, std::string_view bytes) {
  files[name] = bytes;
  return true;
}

bool MemoryFolder::Rename(const std::string& from, const std::string& to) {
  auto file = files.extract(from);
  // Replaces whatever the target name held. Moving the bytes out does not empty the node handle,
  // so the return value still tells whether the source existed.
  if (file) files[to] = std::move(file.mapped());
  return !file.empty();
}

bool MemoryFolder::Remove(const std::string& name) {
  files.erase(name);
  return true;
}

}  // namespace tavrin
