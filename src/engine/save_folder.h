#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// The file operations that saving is built from, on the plain names of one folder.
// Those that change something answer whether they succeeded.
class SaveFolder {
 public:
  virtual ~SaveFolder() = default;

  virtual bool Exists(const std::string& name) = 0;
  virtual std::vector<std::string> List() = 0;
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // Succeeds only once the bytes are on the medium. A failure may leave part of them behind.
  virtual bool Write(const std::string& name, std::string_view bytes) = 0;
  // Replaces `to` in one step.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Removing a file that is not there succeeds.
  virtual bool Remove(const std::string& name) = 0;
};

// A folder on disk, created at the first write.
class DiskFolder : public SaveFolder {
 public:
  explicit DiskFolder(std::filesystem::path path) : path_(std::move(path)) {}

  bool Exists(const std::string& name) override;
  std::vector<std::string> List() override;
  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;

 private:
  std::filesystem::path path_;
};

// A folder in memory. Hand the same one to a second engine to restart the game on its saves.
class MemoryFolder : public SaveFolder {
 public:
  std::map<std::string, std::string> files;

  bool Exists(const std::string& name) override { return files.contains(name); }
  std::vector<std::string> List() override;
  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
};

}  // namespace tavrin
