// ArchiveManager: the list of past runs, and the heroes that they unlocked.

#include "battle/units/unit_db.h"
#include "core/lists.h"
#include "core/settings/save_manager.h"
#include "engine/log.h"
#include "run/deck/back_pack.h"
#include "run/menu_screens.h"
#include "run/saves/archive_manager.h"
#include "run/saves/save_keys.h"

namespace tavrin {
namespace {

// The run in progress counts towards this limit too.
constexpr size_t kMaxListedRuns = 20;

// Compares the chosen field of each run in list order. As the oldest run comes first, the oldest
// match wins when several share the value, as runs of one hero do. Null when none matches.
ArchivePtr FirstWith(const ArchiveList& runs, int Archive::* field, int value) {
  const auto run = std::ranges::find(runs, value, field);
  return run == runs.end() ? nullptr : *run;
}

}  // namespace

void ArchiveManager::LoadHistoryArchives() {
  // Loops over a copy of the list, because Forget erases from the original.
  for (const ArchivePtr& run : ArchiveList(archiveDB_.archives)) {
    const auto deck = std::make_shared<BackPackDB>();
    // A run whose deck cannot be loaded or has no rows is dropped from the list altogether.
    if (!LoadHistoryBackPack(*run, *deck) || deck->backPacks.empty()) {
      Forget(run);
      continue;
    }
    run->backPackDB = deck;
    run->sceneDB = std::make_shared<SceneDB>();
    LoadSceneByArchive(*run, *run->sceneDB, /*isHistory=*/true);
  }
}

// Drops the oldest runs first. The front is passed as a copy, because Forget goes on using its
// argument while it erases the element from the list.
void ArchiveManager::LoopArchives() {
  while (archiveDB_.archives.size() > kMaxListedRuns) Forget(ArchivePtr(archiveDB_.archives.front()));
}

// Does not save the shortened list; CreateNewArchive calls SaveArchive after LoopArchives for
// that. The argument must not be currentArchive_ itself, which is nulled before the erase.
void ArchiveManager::Forget(const ArchivePtr& archive) {
  SaveManager::GetInstance()->DeleteKey(save_keys::Deck(archive->ID), kSaveKeySection);
  if (archive == currentArchive_) currentArchive_ = nullptr;
  std::erase(archiveDB_.archives, archive);
}

ArchiveList ArchiveManager::GetHistoryArchives() const {
  ArchiveList ended =
      Filtered(archiveDB_.archives, [](const ArchivePtr& run) { return !run->IsInProgress(); });
  // The list is kept oldest first, and the history is returned newest first.
  std::ranges::reverse(ended);
  return ended;
}

ArchiveList ArchiveManager::GetArchivesByState(GameOverState gameOverState) const {
  return GetHistoryArchivesByGameOverState(GetHistoryArchives(), gameOverState);
}

ArchiveList ArchiveManager::GetHistoryArchivesByGameOverState(const ArchiveList& historyArchives,
                                                              GameOverState gameOverState) {
  return Filtered(historyArchives,
                  [=](const ArchivePtr& run) { return run->gameOverState == gameOverState; });
}

// Counts recorded outcomes and not listed runs, so it can exceed the size of GetArchivesByState.
int ArchiveManager::GetGameOverStateCount(GameOverState gameOverState) const {
  return static_cast<int>(std::ranges::count(archiveDB_.gameOverStates, gameOverState));
}

// The longest row of wins. Win, Win, Fail, Win takes the streak through 1, 2, 0, 1 and returns 2.
int ArchiveManager::GetContinuousCount() const {
  int best = 0;
  int streak = 0;
  for (const GameOverState outcome : archiveDB_.gameOverStates) {
    streak = outcome == GameOverState::Win ? streak + 1 : 0;
    best = std::max(best, streak);
  }
  return best;
}

ArchivePtr ArchiveManager::GetArchiveByArchiveID(int archiveID) const {
  return FirstWith(archiveDB_.archives, &Archive::ID, archiveID);
}

ArchivePtr ArchiveManager::GetArchiveByUnitID(int unitID) const {
  return FirstWith(archiveDB_.archives, &Archive::unitID, unitID);
}

bool ArchiveManager::HaveUnlockUnitID(int unitID) const { return Contains(archiveDB_.unlockUnitIDs, unitID); }

// An unknown or already open hero changes nothing: no save and no call to the screens.
void ArchiveManager::AddUnlockUnitID(int unitID) {
  if (!UnitDB::LoadDB().GetUnitByID(unitID)) return LogWarning("There is no unit {} to unlock", unitID);
  if (HaveUnlockUnitID(unitID)) return;
  archiveDB_.unlockUnitIDs.push_back(unitID);
  SaveArchive();
  if (auto* screens = Find<EndScreens>()) screens->OnUnlockUnitEvent();
}

}  // namespace tavrin
