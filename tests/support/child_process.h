#pragma once

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrin {

// Asks again and again. False if the answer is still no after so long that it will never be yes.
inline bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 2min;
  for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms)) {
    if (condition()) return true;
  }
  return false;
}

inline std::string ContentsOf(const std::filesystem::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(contents).str();
}

// A program that was built together with this one.
inline std::filesystem::path BuiltProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

inline double ResidentMegabytes(pid_t process) {
  double total = 0;
  double resident = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> total >> resident;
  return resident * getpagesize() / (1 << 20);
}

// A new folder, which goes when this does.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tavrin-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Another program, which does not outlive this object. What it prints is kept.
class ChildProcess {
 public:
  // An entry "NAME=value" sets a variable for it, and a bare "NAME" takes one away.
  using Environment = std::vector<std::string>;

  explicit ChildProcess(std::vector<std::string> command, Environment environment = {}) : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("cannot start a process");
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int output = open(OutputFile().c_str(), O_WRONLY | O_CREAT, 0600);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(output, stream);
    for (std::string& entry : environment) putenv(entry.data());
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    _exit(127);
  }
  ~ChildProcess() { Stop(SIGKILL); }

  bool IsRunning() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return !status_;
  }
  // Nothing if it was ended by a signal, or does not end.
  std::optional<int> AwaitExitCode() {
    const bool hasExited = Eventually([this] { return !IsRunning(); }) && WIFEXITED(*status_);
    return hasExited ? std::optional(WEXITSTATUS(*status_)) : std::nullopt;
  }
  std::optional<int> Stop(int signal) {
    if (IsRunning()) kill(id_, signal);
    return AwaitExitCode();
  }

  std::string Output() const { return ContentsOf(OutputFile()); }
  double Megabytes() const { return ResidentMegabytes(id_); }
  // Of all its threads.
  double ProcessorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
      throw std::runtime_error("the process is gone: " + Output());
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }

 private:
  std::filesystem::path OutputFile() const { return scratch_.Path() / "output"; }

  ScratchFolder scratch_;
  pid_t id_;
  std::optional<int> status_;
};

// This process's own environment, changed for as long as this lives, as for a window that it opens itself.
// The entries are those of a ChildProcess::Environment, with values.
class ExportedEnvironment {
 public:
  explicit ExportedEnvironment(const ChildProcess::Environment& changes) {
    for (const std::string& change : changes) {
      const std::size_t equals = change.find('=');
      std::string name = change.substr(0, equals);
      const char* const was = std::getenv(name.c_str());
      before_.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
      setenv(name.c_str(), change.substr(equals + 1).c_str(), /*overwrite=*/1);
    }
  }
  ExportedEnvironment(const ExportedEnvironment&) = delete;
  ExportedEnvironment& operator=(const ExportedEnvironment&) = delete;
  ~ExportedEnvironment() {
    for (const auto& [name, value] : before_) {
      value ? setenv(name.c_str(), value->c_str(), /*overwrite=*/1) : unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> before_;
};

}  // namespace tavrin
