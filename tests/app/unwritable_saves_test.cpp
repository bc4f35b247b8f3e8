/*
 * Plays on while the save folder refuses writes, then checks what is left in memory and on disk.
 * TroubledFolder fails according to its disk field, which the tests switch during play. The
 * fixture fills the folder while the disk is still Sound, and PlayOn then adds two runs to the
 * history. One test compares the files and the complaints, the other mends the disk and restarts
 * from a copy.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "core/settings/save_manager.h"
#include "dev/novice.h"
#include "run/map/scene_manager.h"
#include "run/saves/archive_manager.h"

namespace tavrin {
namespace {

constexpr int kWarden = 86;

enum class Disk { Sound, Full, ReadOnly };

// A full disk takes part of a write, and still lets files be renamed and removed.
class TroubledFolder : public MemoryFolder {
 public:
  Disk disk = Disk::Sound;

  bool Write(const std::string& name, std::string_view bytes) override {
    // Half the bytes are really stored before the failure is returned, so a save written straight
    // over its old file would be damaged.
    if (disk == Disk::Full) MemoryFolder::Write(name, bytes.substr(0, bytes.size() / 2));
    return disk == Disk::Sound && MemoryFolder::Write(name, bytes);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return disk != Disk::ReadOnly && MemoryFolder::Rename(from, to);
  }
  bool Remove(const std::string& name) override {
    return disk != Disk::ReadOnly && MemoryFolder::Remove(name);
  }
};

class UnwritableSaves : public testing::TestWithParam<Disk> {
 protected:
  // One run in the history, and one at its second step.
  UnwritableSaves() {
    // This Sandbox ends with the constructor, so each test starts a new game from the files alone.
    Sandbox game({.saves = folder});
    Novice novice(game);
    novice.FinishRun(kWarden, 0, GameOverState::Win);
    novice.SetOut(kWarden);
    novice.PlayUntil("the second step",
                     [] { return SceneManager::GetInstance()->GetCurrentScene()->levelIndex > 0; });
  }

  // Loses the run in progress, and wins another with the same hero.
  static void PlayOn(Sandbox& game) {
    Novice novice(game);
    novice.dawdles = true;
    novice.PlayUntil(
        "the menu", [] { return Archives() && Archives()->IsMainScene() && !Archives()->IsRunInProgress(); });
    novice.dawdles = false;
    novice.FinishRun(kWarden, 0, GameOverState::Win);
    // One win from the fixture, the run lost here and the new win make three.
    EXPECT_EQ(Archives()->GetHistoryArchives().size(), 3);
  }

  static ArchiveManager* Archives() { return ArchiveManager::GetInstance(); }

  std::shared_ptr<TroubledFolder> folder = std::make_shared<TroubledFolder>();
};

TEST_P(UnwritableSaves, TheGameGoesOnSaysSoOnceAndLeavesEarlierSavesWhole) {
  const auto earlier = folder->files;
  folder->disk = GetParam();
  testing::internal::CaptureStderr();
  {
    Sandbox game({.saves = folder});
    PlayOn(game);
  }
  // Read only after the Sandbox is gone, so complaints made while it closes count too.
  std::istringstream complaints(testing::internal::GetCapturedStderr());

  EXPECT_THAT(complaints.str(), testing::HasSubstr("Could not write SaveKey.vq"));
  std::set<std::string> seen;
  // insert gives false for a line already seen, so a repeated complaint fails.
  for (std::string line; std::getline(complaints, line);) ASSERT_TRUE(seen.insert(line).second) << line;
  for (const auto& [name, bytes] : earlier) EXPECT_TRUE(folder->Read(name) == bytes) << name;
  // The same number of files means that no half-written extra was left behind.
  EXPECT_EQ(folder->files.size(), earlier.size());
}

TEST_P(UnwritableSaves, WhatWasPlayedMeanwhileIsSavedOnceTheFolderWorksAgain) {
  folder->disk = GetParam();
  Sandbox game({.saves = folder});
  PlayOn(game);
  folder->disk = Disk::Sound;
  game.Run(5);

  // Copying into a plain MemoryFolder takes the files as they are now, while the first game is
  // still open, so nothing saved at its closing can help.
  const Sandbox restarted({.saves = std::make_shared<MemoryFolder>(*folder)});
  EXPECT_EQ(Archives()->GetHistoryArchives().size(), 3);
  EXPECT_FALSE(Archives()->IsRunInProgress());
}

INSTANTIATE_TEST_SUITE_P(, UnwritableSaves, testing::Values(Disk::Full, Disk::ReadOnly),
                         [](const auto& info) { return info.param == Disk::Full ? "Full" : "ReadOnly"; });

}  // namespace
}  // namespace tavrin
