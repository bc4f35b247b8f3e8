/*
 * Plays many seeded runs side by side by forking one worker process per run, then sums up what
 * they report. A worker plays its plan, writes one JSON report into a pipe and exits. The parent
 * waits for whichever worker ends first, reads its pipe, adds the report to the tally and starts
 * the next seed. A worker that dies or exits with an error counts as a crash, and a run that did
 * not finish is printed with the command that repeats it.
 */
#include "dev/bot/autoplay.h"

#include <array>
#include <cstring>
#include <map>
#include <system_error>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dev/bot/bot.h"
#include "engine/record_json.h"

namespace tavrin {
namespace {

// A run that has used this much processor time is caught in a loop inside one frame.
constexpr rlim_t kCpuSecondsPerRun = 600;
// A report must fit in the pipe, which is read only once its writer has exited.
constexpr std::size_t kLongestDetail = 1000;

struct Worker {
  RunPlan plan;
  int reportPipe = -1;
};

[[noreturn]] void PlayAndExit(const RunPlan& plan, int reportPipe) {
  // At the limit the kernel ends the process with a signal, so CollectReport sees a nonzero status
  // and files the run as a crash.
  const rlimit limit{kCpuSecondsPerRun, kCpuSecondsPerRun};
  setrlimit(RLIMIT_CPU, &limit);
  RunReport report = PlayRun(plan);
  report.detail = report.detail.substr(0, kLongestDetail);
  const std::string text = ToJson(report);
  std::exit(write(reportPipe, text.data(), text.size()) == std::ssize(text) ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::pair<pid_t, Worker> StartWorker(const RunPlan& plan) {
  std::array<int, 2> ends{};
  // Output still buffered at the fork would be printed twice, by the parent and again by the child
  // when it exits.
  std::fflush(nullptr);
  const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
  if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a run");
  if (child == 0) PlayAndExit(plan, ends[1]);
  // Workers forked later must not inherit this end. While a copy is open, reading the pipe of a
  // worker that died without writing would block instead of finding the end of the file.
  close(ends[1]);
  return {child, {plan, ends[0]}};
}

RunReport CollectReport(const Worker& worker, int exitStatus) {
  // JSON escapes can stretch one byte of detail to six, so eight times the limit leaves room for
  // the other fields.
  std::string text(8 * kLongestDetail, '\0');
  text.resize(std::max<ssize_t>(0, read(worker.reportPipe, text.data(), text.size())));
  close(worker.reportPipe);

  RunReport report;
  // A bad exit status overrules even a report that parses, for instance after a crash during exit;
  // hero and game time are kept then.
  if (!FromJson(text, report) || exitStatus != 0) {
    report.outcome = RunOutcome::Crash;
    report.detail = WIFSIGNALED(exitStatus) ? strsignal(WTERMSIG(exitStatus))
                                            : fmt::format("exit status {}", WEXITSTATUS(exitStatus));
  }
  return report;
}

std::string CommandFor(const RunPlan& plan) {
  return fmt::format("tavrin-dev autoplay --runs 1 --seed {} --level {}{}{}{}{}", plan.seed, plan.level,
                     plan.hero < 0 ? "" : fmt::format(" --hero {}", plan.hero),
                     plan.monkey ? " --monkey" : "", plan.interrupt ? " --interrupt" : "",
                     plan.tutorial ? " --tutorial" : "");
}

double ChildrenCpuSeconds() {
  // Counts only children already waited for, which at the time of the summary means every worker.
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class Tally {
 public:
  void Add(const RunReport& report) {
    ++runs_;
    ++outcomes_[report.outcome];
    gameSeconds_ += report.gameSeconds;
    if (!report.Finished()) return;
    ++heroes_[report.hero].finished;
    heroes_[report.hero].wins += report.outcome == RunOutcome::Won;
  }

  int Runs() const { return runs_; }
  // Indexing the map adds a zero for an outcome not seen yet, so this cannot be const.
  int Failures() { return runs_ - outcomes_[RunOutcome::Won] - outcomes_[RunOutcome::Lost]; }

  OrderedJson Summary() {
    OrderedJson heroes = OrderedJson::object();
    for (const auto& [hero, record] : heroes_) {
      heroes[std::to_string(hero)] = {{"finished", record.finished}, {"wins", record.wins}};
    }
    return {{"runs", runs_},
            {"finished", runs_ - Failures()},
            {"wins", outcomes_[RunOutcome::Won]},
            {"stalls", outcomes_[RunOutcome::Stall]},
            {"crashes", outcomes_[RunOutcome::Crash]},
            {"violations", outcomes_[RunOutcome::Violation]},
            {"game_seconds", std::round(gameSeconds_)},
            {"cpu_seconds", std::round(ChildrenCpuSeconds() * 100) / 100},
            {"heroes", heroes}};
  }

 private:
  struct HeroRecord {
    int finished = 0;
    int wins = 0;
  };

  int runs_ = 0;
  double gameSeconds_ = 0;
  std::map<RunOutcome, int> outcomes_;
  std::map<int, HeroRecord> heroes_;
};

}  // namespace

bool Autoplay(const AutoplayOptions& options) {
  ShippedData();  // Loaded here, it is inherited by every worker.
  const bool showProgress = isatty(STDERR_FILENO);
  std::map<pid_t, Worker> workers;
  Tally tally;

  for (RunPlan next = options.plan; tally.Runs() < options.runs;) {
    // With 10 runs, 4 jobs and 7 runs counted, the 3 workers still alive are enough. So no worker
    // is left over when the loop ends.
    while (std::ssize(workers) < std::min(options.jobs, options.runs - tally.Runs())) {
      workers.insert(StartWorker(next));
      ++next.seed;
    }
    int exitStatus = 0;
    const auto done = workers.extract(wait(&exitStatus));
    // A failed wait gives -1, which is no key of the map.
    if (!done) continue;
    const RunPlan& plan = done.mapped().plan;
    const RunReport report = CollectReport(done.mapped(), exitStatus);
    tally.Add(report);

    if (showProgress) fmt::print(stderr, "\r\033[K");
    if (options.verbose || !report.Finished()) {
      fmt::print("seed {}, hero {}: {}: {}\n", plan.seed, report.hero, EnumName(report.outcome),
                 report.detail);
    }
    if (!report.Finished()) fmt::print("  {}\n", CommandFor(plan));
    if (showProgress)
      fmt::print(stderr, "{} of {} runs, {} failed", tally.Runs(), options.runs, tally.Failures());
  }

  if (showProgress) fmt::print(stderr, "\n");
  fmt::print("{}\n", tally.Summary().dump());
  return tally.Failures() == 0;
}

}  // namespace tavrin
