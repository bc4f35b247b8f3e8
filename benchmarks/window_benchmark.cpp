// The shipped program at 1920 x 1080 under Xvfb, beside a window that is only cleared.

#include <benchmark/benchmark.h>

#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/settings/save_manager.h"
#include "crowded_battle.h"
#include "dev/novice.h"
#include "engine/platform/platform.h"
#include "run/map/scene_manager.h"
#include "run/saves/archive_manager.h"
#include "screens/settings/ui_option.h"
#include "support/real_game.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Resolution kScreen{1920, 1080};
constexpr int kWarden = 86;
// The menu fades in.
constexpr auto kSettling = 3s;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

void AwaitPicture(const VirtualScreen& screen, ChildProcess& process) {
  if (!Eventually([&] { return screen.IsLit() || !process.IsRunning(); }) || !process.IsRunning()) {
    throw std::runtime_error("nothing was drawn: " + process.Output());
  }
}

void Close(const VirtualScreen& screen, ChildProcess& process) {
  process.Stop(SIGTERM);
  Eventually([&] { return !screen.IsLit(); });
}

ChildProcess StartFloor(const VirtualScreen& screen, const ChildProcess::Environment& changes = {}) {
  ChildProcess::Environment environment = screen.Environment();
  environment.insert(environment.end(), changes.begin(), changes.end());
  return ChildProcess({BuiltProgram("tavrin-floor")}, environment);
}

double FloorMegabytes(const VirtualScreen& screen) {
  ChildProcess floor = StartFloor(screen);
  AwaitPicture(screen, floor);
  std::this_thread::sleep_for(1s);
  const double megabytes = floor.Megabytes();
  Close(screen, floor);
  return megabytes;
}

// Counts the pictures that a program started with its environment shows.
class PresentCount {
 public:
  PresentCount() { std::ofstream(File(), std::ios::binary) << std::string(sizeof(std::uint64_t), '\0'); }

  ChildProcess::Environment Environment() const {
    return {"LD_PRELOAD=" + BuiltProgram("tavrin-present-count.so").string(),
            "PRESENT_COUNT_FILE=" + File().string()};
  }
  std::uint64_t Get() const {
    std::uint64_t count = 0;
    std::ifstream(File(), std::ios::binary).read(reinterpret_cast<char*>(&count), sizeof count);
    return count;
  }

 private:
  std::filesystem::path File() const { return folder_.Path() / "presents"; }

  ScratchFolder folder_;
};

// What a program costs over a while, once it has settled.
struct Use {
  double cores = 0;
  double shownFps = 0;
};

Use UseOf(const ChildProcess& process, const PresentCount& presents) {
  std::this_thread::sleep_for(kSettling);
  const auto start = Clock::now();
  const double before = process.ProcessorSeconds();
  const std::uint64_t shownBefore = presents.Get();
  std::this_thread::sleep_for(5s);
  const double seconds = SecondsSince(start);
  return {.cores = (process.ProcessorSeconds() - before) / seconds,
          .shownFps = static_cast<double>(presents.Get() - shownBefore) / seconds};
}

void Report(benchmark::State& state, const std::string& name, Use use) {
  state.counters[name + "_cores"] = use.cores;
  state.counters[name + "_fps"] = use.shownFps;
}

// The times from a launch to the first picture on the screen.
struct Launches {
  void Watch(const VirtualScreen& screen, ChildProcess& process, Clock::time_point start) {
    AwaitPicture(screen, process);
    seconds.push_back(SecondsSince(start));
    processorSeconds.push_back(process.ProcessorSeconds());
    Close(screen, process);
  }

  std::vector<double> seconds;
  std::vector<double> processorSeconds;
};

// The target is 1.8 times the floor. The two take turns, so that a busy machine slows both.
void GameLaunch(benchmark::State& state) {
  const VirtualScreen screen(kScreen);
  RealGame game(screen);
  Launches ofFloor;
  Launches ofGame;
  for (auto _ : state) {
    auto start = Clock::now();
    ChildProcess floor = StartFloor(screen);
    ofFloor.Watch(screen, floor, start);
    start = Clock::now();
    ofGame.Watch(screen, game.Start(), start);
    state.SetIterationTime(ofGame.seconds.back());
  }
  state.counters["floor_s"] = Median(ofFloor.seconds);
  state.counters["game_s"] = Median(ofGame.seconds);
  state.counters["times_floor"] = Median(ofGame.seconds) / Median(ofFloor.seconds);
  state.counters["floor_cpu_s"] = Median(ofFloor.processorSeconds);
  state.counters["game_cpu_s"] = Median(ofGame.processorSeconds);
}
BENCHMARK(GameLaunch)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// With its music playing. The targets are 70 MB above the floor and 0.1 of a core.
void GameMenu(benchmark::State& state) {
  const VirtualScreen screen(kScreen);
  const double floor = state.counters["floor_MB"] = FloorMegabytes(screen);
  for (auto _ : state) {
    RealGame game(screen);
    const PresentCount presents;
    ChildProcess& process = game.Start(presents.Environment());
    AwaitPicture(screen, process);
    Report(state, "idle", UseOf(process, presents));
    state.counters["above_floor_MB"] = process.Megabytes() - floor;
  }
}
BENCHMARK(GameMenu)->Iterations(1)->Unit(benchmark::kSecond);

// Plays until the first chapter's boss stands there, in the first run that gets so far.
std::unique_ptr<Sandbox> ReachABoss() {
  for (std::uint32_t seed = 1;; ++seed) {
    auto game = std::make_unique<Sandbox>(SandboxOptions{.seed = seed});
    Novice novice(*game);
    novice.SetOut(kWarden);
    novice.PlayUntil("a boss", [] {
      const Scene& chapter = *SceneManager::GetInstance()->GetCurrentScene();
      return !ArchiveManager::GetInstance()->IsRunInProgress() ||
             (chapter.levelIndex == chapter.GetLastIndex() && BattleHands::IsPlayersMove());
    });
    if (ArchiveManager::GetInstance()->IsRunInProgress()) return game;
  }
}

// The same saves with Save Power chosen.
MemoryFolder SavingPower(const MemoryFolder& saves) {
  const auto changed = std::make_shared<MemoryFolder>(saves);
  const Sandbox game({.saves = changed});
  SaveManager::GetInstance()->SetInt(kFrameRateSetting, kThriftyFrameRate, kSettingsSection);
  SaveManager::GetInstance()->Flush();
  return *changed;
}

// A battle resumed from the saves, left to itself. Stays running until `then` has been done.
void RestInBattle(const VirtualScreen& screen, const MemoryFolder& saves, Vec2 resume,
                  const std::function<void(const ChildProcess&, const PresentCount&)>& then) {
  RealGame game(screen, saves);
  const PresentCount presents;
  ChildProcess& process = game.Start(presents.Environment());
  AwaitPicture(screen, process);
  std::this_thread::sleep_for(kSettling);
  screen.Click(resume);
  std::this_thread::sleep_for(2 * kSettling);
  then(process, presents);
  Close(screen, process);
}

// A boss's battle, passed turn by turn until it is lost. The targets are at most 150 MB above the floor, and
// at rest at most a core at 60 frames a second, or 0.75 at 45 with Save Power. The floor's own figures are
// measured beside them. A battle never stands still, so this is also where it shows if a minimised window
// draws.
void GameBattle(benchmark::State& state) {
  const VirtualScreen screen(kScreen);
  const double floor = state.counters["floor_MB"] = FloorMegabytes(screen);
  const auto rehearsal = ReachABoss();
  const Vec2 endTurn = Locate(*rehearsal, "EndTurn");
  const MemoryFolder saves = *rehearsal->Options().saves;
  Sandbox restarted({.saves = std::make_shared<MemoryFolder>(saves)});
  const Vec2 resume = Locate(restarted, "MainMenu/Continue");
  const MemoryFolder thrifty = SavingPower(saves);

  for (auto _ : state) {
    {
      const PresentCount presents;
      ChildProcess bare = StartFloor(screen, presents.Environment());
      AwaitPicture(screen, bare);
      Report(state, "floor", UseOf(bare, presents));
      Close(screen, bare);
    }

    RealGame game(screen, saves);
    ChildProcess& process = game.Start();
    AwaitPicture(screen, process);
    double peak = 0;
    const auto goOnAndPass = [&] {
      screen.Click(resume);
      screen.Click(endTurn);
      peak = std::max(peak, process.Megabytes());
    };
    if (!game.Persist(goOnAndPass, [] { return !ArchiveManager::GetInstance()->IsRunInProgress(); })) {
      return state.SkipWithError("the battle was never lost");
    }
    state.counters["above_floor_MB"] = peak - floor;
    Close(screen, process);

    RestInBattle(screen, saves, resume, [&](const ChildProcess& waiting, const PresentCount& presents) {
      Report(state, "shown", UseOf(waiting, presents));
      screen.Minimise("Tavrin");
      Report(state, "minimised", UseOf(waiting, presents));
    });
    RestInBattle(screen, thrifty, resume, [&](const ChildProcess& waiting, const PresentCount& presents) {
      Report(state, "save_power", UseOf(waiting, presents));
    });
  }
}
BENCHMARK(GameBattle)->Iterations(1)->Unit(benchmark::kSecond);

// Processor seconds of all of this process's threads.
double ProcessorSeconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);

// The crowded battle in a window of this process, with Mesa's drawing spread over four threads, played on
// the real clock: hits land while cards fly, at least twenty of them in the frames that count. The target
// is 60 frames a second.
void GameBattleInMotion(benchmark::State& state) {
  constexpr auto kWatched = 8s;
  const VirtualScreen screen(kScreen);
  ChildProcess::Environment environment = screen.Environment();
  environment.emplace_back("LP_NUM_THREADS=4");
  const ExportedEnvironment exported(environment);

  Sandbox game({.window = OpenDesktopWindow({.title = "Tavrin"})});
  OpenCrowdedBattle(game);
  BattleHands hands(game);
  const UIBattleManager& battle = *UIBattleManager::GetInstance();
  const auto inFlight = [&] { return battle.uiFightPanel.layout.flightT.GetAllActive<UIFightItem>().size(); };

  for (auto _ : state) {
    int frames = 0;
    int crowdedFrames = 0;
    auto due = Clock::now();
    game.afterFrame = [&] {
      ++frames;
      if (inFlight() >= kCardsInFlight) ++crowdedFrames;
      if (!battle.HaveCardMove()) SendAcross();
      due = std::max(due + kFrame, Clock::now());
      std::this_thread::sleep_until(due);
    };
    const auto start = Clock::now();
    const double before = ProcessorSeconds();
    while (Clock::now() - start < kWatched) {
      PlayOn(game, hands);
    }
    const double seconds = SecondsSince(start);
    game.afterFrame = nullptr;
    state.counters["motion_cores"] = (ProcessorSeconds() - before) / seconds;
    state.counters["motion_fps"] = frames / seconds;
    state.counters["crowded_share"] = static_cast<double>(crowdedFrames) / frames;
  }
}
BENCHMARK(GameBattleInMotion)->Iterations(1)->Unit(benchmark::kSecond);

// The crowded battle left at rest in a window of this process, at 60 frames a second, with as many of
// Mesa's threads as a player gets: the median of six spells of three seconds. Two builds run side by side
// in the same minutes compare within a hundredth or so, where runs of GameBattle one after the other differ
// by a tenth as this machine's speed drifts.
void GameBattleAtRestHere(benchmark::State& state) {
  constexpr int kSpells = 6;
  constexpr float kSpellSeconds = 3;
  const VirtualScreen screen(kScreen);
  const ExportedEnvironment exported(screen.Environment());
  Sandbox game({.window = OpenDesktopWindow({.title = "Tavrin"})});
  OpenCrowdedBattle(game);
  auto due = Clock::now();
  game.afterFrame = [&] {
    due = std::max(due + kFrame, Clock::now());
    std::this_thread::sleep_until(due);
  };
  game.Run(kSpellSeconds);
  for (auto _ : state) {
    std::vector<double> cores;
    for (int spell = 0; spell < kSpells; ++spell) {
      const auto start = Clock::now();
      const double before = ProcessorSeconds();
      game.Run(kSpellSeconds);
      cores.push_back((ProcessorSeconds() - before) / SecondsSince(start));
    }
    state.counters["rest_cores"] = Median(cores);
  }
  game.afterFrame = nullptr;
}
BENCHMARK(GameBattleAtRestHere)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tavrin
