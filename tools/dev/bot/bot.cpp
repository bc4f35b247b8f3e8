/*
 * Plays one run of the game through its own controls and reports how it ended. A Sitting launches
 * a Sandbox, then alternates one move with a dozen frames while the watchdog looks on. Trouble
 * travels as exceptions: an Interruption leads to a relaunch from the saved files, a RunFault ends
 * the run. The bot's own chance comes from one generator seeded by the plan, so adding or
 * reordering draws changes what a seed plays.
 */
#include "dev/bot/bot.h"

#include <random>

#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "dev/bot/watchdog.h"
#include "dev/bot/wayfarer.h"
#include "engine/platform/platform.h"
#include "engine/record_json.h"
#include "run/saves/archive_manager.h"
#include "run/saves/save_keys.h"
#include "run/score/achieve_manager.h"
#include "screens/setup/setup_db.h"

namespace tavrin {
namespace {

constexpr int kFramesBetweenMoves = 12;
constexpr int kMostModifiers = 4;
constexpr int kMovesPerAntic = 5;
constexpr int kMeanFramesBetweenInterruptions = 20'000;
constexpr float kLongestRunSeconds = 6 * 3600;

// The power goes out.
struct Interruption {};

std::vector<int> AllHeroes(const GameData& data) {
  std::vector<int> heroes;
  for (const HeroRoster& roster : data.content.Get<RosterDB>().rosters) {
    for (const HeroData& hero : roster.gameDatas) heroes.push_back(hero.unitID);
  }
  return heroes;
}

void UnlockHeroesAndLevels(const GameData& data) {
  ArchiveDB runs = ArchiveDB::LoadDB();
  runs.unlockUnitIDs = AllHeroes(data);
  SaveManager::GetInstance()->SetString(save_keys::kRunList, ToJson(runs), kSaveKeySection);
  Preferences().SetMaxHardLevel(AchieveDB::LoadDB().maxHardLevel);
  Preferences().SetMaxDeathLevel(AchieveDB::LoadDB().maxDeathLevel);
  SaveManager::GetInstance()->Flush();
}

// Null between scenes, and before the first run.
const Archive* CurrentRun() {
  return ArchiveManager::GetInstance() ? ArchiveManager::GetInstance()->GetCurrentArchive() : nullptr;
}

bool HasRunEnded() { return CurrentRun() && !CurrentRun()->IsInProgress(); }

// What a player has earned for good. None of these counts may ever fall.
struct Earnings {
  // Both managers must exist, since neither is checked for null here.
  static Earnings Now() {
    const ArchiveDB& runs = ArchiveManager::GetInstance()->GetArchiveDB();
    const AchieveDB& progress = AchieveManager::GetInstance()->GetAchieveDB();
    return {{std::ssize(runs.archives), std::ssize(runs.gameOverStates), std::ssize(runs.unlockUnitIDs),
             std::ssize(progress.unlockItemIDs),
             std::ranges::count(progress.achieves, true, &Achieve::unLock)}};
  }
  // Compares count by count, so a gain in one cannot hide a loss in another: 3 archives and 9
  // heroes do not cover 2 and 10. The all-zero default is covered by anything, which lets the
  // first launch pass.
  bool Covers(const Earnings& earlier) const {
    return std::ranges::equal(counts, earlier.counts, std::greater_equal());
  }

  std::array<std::ptrdiff_t, 5> counts{};
};

// One run, over as many starts of the application as it takes.
class Sitting {
 public:
  Sitting(const RunPlan& plan, const GameData& data) : plan_(plan), data_(data), whim_(plan.seed) {
    const std::vector<int> heroes = AllHeroes(data);
    report_.hero = plan.hero >= 0 ? plan.hero : heroes.at(plan.seed % heroes.size());
  }

  RunReport Play() {
    // RunFault is itself a runtime_error, so its handler must come first, or a violation would be
    // reported as a stall.
    try {
      while (!PlayUntilInterrupted()) {
      }
    } catch (const RunFault& fault) {
      Fail(fault.outcome, fault.what());
    } catch (const std::runtime_error& error) {
      // A control that the bot could not work is as bad as one that never came.
      Fail(RunOutcome::Stall, error.what());
    }
    return report_;
  }

 private:
  bool PlayUntilInterrupted() {
    Launch();
    try {
      Wayfarer wayfarer(*game_, whim_());
      // After an interruption a saved run may already be current, and is then carried on instead
      // of setting out anew.
      if (!CurrentRun())
        wayfarer.SetOut(report_.hero, plan_.level, plan_.monkey ? Roll(kMostModifiers + 1) : 0);
      Watchdog watchdog;
      while (!HasRunEnded() || !ArchiveManager::GetInstance()->IsMainScene()) {
        const double before = Time::RealNow();
        Move(wayfarer);
        game_->Step(kFramesBetweenMoves);
        watchdog.Inspect(static_cast<float>(Time::RealNow() - before));
      }
      report_.outcome =
          CurrentRun()->gameOverState == GameOverState::Win ? RunOutcome::Won : RunOutcome::Lost;
      return true;
    } catch (const Interruption&) {
      // Only what has reached the folder by now survives, not what a clean shutdown would add.
      saves_ = std::make_shared<MemoryFolder>(*saves_);
      // Without a manager the earlier counts stay in force as the lower bound.
      if (ArchiveManager::GetInstance()) earnings_ = Earnings::Now();
      return false;
    }
  }

  void Launch() {
    const bool isFirst = !game_;
    // Destroyed first, because assigning the new Sandbox below would build it while the old one
    // was still alive.
    game_.reset();
    SandboxOptions options{.data = &data_,
                           .seed = static_cast<std::uint32_t>(whim_()),
                           .tutorial = plan_.tutorial,
                           .saves = saves_};
    if (!plan_.picture.empty()) options.window = OpenOffscreenWindow();
    // Only the first launch starts from an empty folder. Later ones must find the unlocks in the
    // saves, which the check of Earnings below confirms.
    if (isFirst) options.beforeLaunch = [this] { UnlockHeroesAndLevels(data_); };
    game_ = std::make_unique<Sandbox>(std::move(options));
    // Set after construction, so frames that run while the Sandbox is being built are neither
    // timed nor interrupted.
    game_->afterFrame = [this] { AfterFrame(); };
    if (!Earnings::Now().Covers(earnings_))
      throw RunFault(RunOutcome::Violation, "a restart lost history or unlocks");

    // Keeps the place of the latest turn, which serves as the detail of a run that finishes; Fail
    // overwrites it.
    lastStand_ =
        EventManager::OnTurnStartEvent().Connect([this](Unit*) { report_.detail = Watchdog::Whereabouts(); });
    if (plan_.monkey && isFirst) UnlockAllCards();
  }

  static void UnlockAllCards() {
    for (const int card : AchieveManager::GetInstance()->GetLockItemIDs()) EventManager::UnlockCard(card);
    AchieveManager::GetInstance()->SaveAchieve();
  }

  void AfterFrame() {
    report_.gameSeconds += Time::Delta();
    if (report_.gameSeconds > kLongestRunSeconds) throw RunFault(RunOutcome::Stall, "the run does not end");
    if (plan_.interrupt && Roll(kMeanFramesBetweenInterruptions) == 0) throw Interruption{};
  }

  void Move(Wayfarer& wayfarer) {
    const bool isInChapter = ArchiveManager::GetInstance() && !ArchiveManager::GetInstance()->IsMainScene();
    if (plan_.monkey && isInChapter && Roll(kMovesPerAntic) == 0) return PlayTheFool();
    wayfarer.Act();
  }

  // Makes one to three random gestures in a row. Of six equal chances two are drags, one a right
  // click (left under touch), one a double click and two single clicks.
  void PlayTheFool() {
    game_->touch = Roll(3) == 0;
    for (int antics = 1 + Roll(3); antics > 0; --antics) {
      const Vec2 point = Anywhere();
      switch (Roll(6)) {
        case 0: game_->Drag(point, Anywhere(), 0.02f * static_cast<float>(Roll(15))); break;
        case 1: game_->Drag({point.x, point.y / 6}, Anywhere(), 0.02f * static_cast<float>(Roll(15))); break;
        case 2: game_->Click(point, game_->touch ? MouseButton::Left : MouseButton::Right); break;
        case 3: game_->Click(point); [[fallthrough]];
        default: game_->Click(point);
      }
    }
    game_->touch = false;
  }

  Vec2 Anywhere() {
    const int x = Roll(static_cast<int>(kLayoutSize.x));
    const int y = Roll(static_cast<int>(kLayoutSize.y));
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  // Gives 0 to sides - 1; sides must be positive. A plain remainder of a mt19937 draw is the same
  // with every standard library, which the standard distributions do not promise.
  int Roll(int sides) { return static_cast<int>(whim_() % sides); }

  void Fail(RunOutcome outcome, std::string_view why) {
    report_.outcome = outcome;
    // There is no game if the launch itself threw.
    report_.detail = fmt::format("{} ({})", why, game_ ? Watchdog::Whereabouts() : "at the start");
    if (game_ && !plan_.picture.empty()) game_->Screenshot(plan_.picture);
  }

  const RunPlan& plan_;
  const GameData& data_;
  std::mt19937 whim_;
  RunReport report_;
  Earnings earnings_;
  std::shared_ptr<MemoryFolder> saves_ = std::make_shared<MemoryFolder>();
  std::unique_ptr<Sandbox> game_;
  Connection lastStand_;
};

}  // namespace

RunReport PlayRun(const RunPlan& plan, const GameData& data) { return Sitting(plan, data).Play(); }

void PlayToTheEnd(Sandbox& game) {
  game.GetEngine().MakeCurrent();
  Wayfarer wayfarer(game, game.Options().seed);
  Watchdog watchdog;
  game.Await("the run", [] { return CurrentRun() && CurrentRun()->IsInProgress(); });
  // Stops as soon as the run is over, without the way back to the main scene that Sitting waits
  // for.
  while (!HasRunEnded()) {
    const double before = Time::RealNow();
    wayfarer.Act();
    game.Step(kFramesBetweenMoves);
    watchdog.Inspect(static_cast<float>(Time::RealNow() - before));
  }
}

}  // namespace tavrin
