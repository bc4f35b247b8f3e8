#pragma once

#include "engine/save_folder.h"

namespace tavrin {

// A folder in memory whose operations fail when told to. A failed write leaves half its bytes behind.
class FailingFolder : public MemoryFolder {
 public:
  // The operation with this number fails; with `staysBroken`, as after a crash, so do all later ones.
  void FailAt(int operation, bool staysBroken) {
    untilFailure_ = operation;
    staysBroken_ = staysBroken;
    hasFailed_ = false;
  }
  void Mend() { FailAt(-1, false); }
  bool HasFailed() const { return hasFailed_; }

  std::optional<std::string> Read(const std::string& name) override {
    return Works() ? MemoryFolder::Read(name) : std::nullopt;
  }
  bool Write(const std::string& name, std::string_view bytes) override {
    if (hasFailed_ && staysBroken_) return false;
    const bool works = Works();
    MemoryFolder::Write(name, works ? bytes : bytes.substr(0, bytes.size() / 2));
    return works;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return Works() && MemoryFolder::Rename(from, to);
  }
  bool Remove(const std::string& name) override { return Works() && MemoryFolder::Remove(name); }

 private:
  bool Works() {
    if (untilFailure_-- != 0) return !(hasFailed_ && staysBroken_);
    hasFailed_ = true;
    return false;
  }

  int untilFailure_ = -1;
  bool staysBroken_ = false;
  bool hasFailed_ = false;
};

}  // namespace tavrin
