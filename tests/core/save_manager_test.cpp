/*
 * Tests when changed settings reach storage and what survives failures. Changes go to the
 * SaveManager's memory and are visible there at once; the end of a frame, a scene load, a pause or
 * the engine's end writes them out. The folder outlives each engine, so Restart() imitates a new
 * run over the same files, and Stored() reads those files without going through the manager.
 */
#include "core/settings/save_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/failing_folder.h"

namespace tavrin {
namespace {

using testing::IsEmpty;

class SaveManagerTest : public testing::Test {
 protected:
  SaveManagerTest() { Restart(); }

  void Restart() {
    // emplace() destroys the running engine before building the next, so changes still pending are
    // written first.
    engine.emplace();
    engine->Provide(std::make_shared<SaveStore>(folder));
  }

  static SaveManager& Saves() { return *SaveManager::GetInstance(); }
  std::optional<SaveValues> Stored() { return SaveStore(folder).Load("Score.vq"); }
  // A section's stored values carry the "new" entry beside the keys that were set, so comparisons
  // must include it.
  static SaveValues Holding(int points) { return {{"new", "new"}, {"points", points}}; }

  void Store(int points) {
    Saves().SetInt("points", points, "Score");
    engine->Frame(0);
  }

  std::shared_ptr<FailingFolder> folder = std::make_shared<FailingFolder>();
  std::optional<Engine> engine;
};

// A default handed back by a read must not count as a change, or the restart would leave a file
// behind.
TEST_F(SaveManagerTest, ReadingCreatesNothing) {
  EXPECT_EQ(Saves().GetInt("points", 60, "Score"), 60);
  Restart();
  EXPECT_THAT(folder->files, IsEmpty());
}

TEST_F(SaveManagerTest, ChangesAreSeenAtOnceAndStoredAtTheEndOfTheFrame) {
  Saves().SetFloat("volume", 1, "Settings");
  Saves().SetString("name", "Wick", "Settings");
  Saves().SetInt("gone", 1, "Settings");
  Saves().DeleteKey("gone", "Settings");
  EXPECT_EQ(Saves().GetString("name", "", "Settings"), "Wick");
  EXPECT_THAT(folder->files, IsEmpty());

  engine->Frame(0);
  EXPECT_EQ(SaveStore(folder).Load("Settings.vq"),
            (SaveValues{{"new", "new"}, {"volume", 1.0f}, {"name", "Wick"}}));
  // After the restart the values come from the file. Asking for an int under a key that holds a
  // string gives the default.
  Restart();
  EXPECT_EQ(Saves().GetFloat("volume", 0, "Settings"), 1);
  EXPECT_EQ(Saves().GetInt("name", 5, "Settings"), 5);
}

// None of these three paths runs a frame, so each has to write the pending change itself.
TEST_F(SaveManagerTest, NoChangeDiesWithItsSceneOrTheApplication) {
  engine->DefineScene("Next", {[](Stage&) {}});
  Saves().SetInt("points", 1, "Score");
  engine->LoadSceneNow("Next");
  EXPECT_EQ(Stored(), Holding(1));

  Saves().SetInt("points", 2, "Score");
  engine->pauseChanged(true);
  EXPECT_EQ(Stored(), Holding(2));

  Saves().SetInt("points", 3, "Score");
  engine.reset();
  EXPECT_EQ(Stored(), Holding(3));
}

// The pending "other" must not bring the section back when the frame ends, nor turn up in the
// section that is created afterwards.
TEST_F(SaveManagerTest, DeletingASectionTakesItsBackupAndItsPendingChanges) {
  Store(1);
  Store(2);
  Saves().SetInt("other", 3, "Score");
  Saves().DeleteFile("Score");
  engine->Frame(0);
  EXPECT_THAT(folder->files, IsEmpty());
  Store(4);
  EXPECT_EQ(Stored(), Holding(4));
}

TEST_F(SaveManagerTest, AFailedWriteOrDeleteIsReportedAndTriedAgain) {
  // Runs 200 frames of 0.02 seconds, about four seconds of engine time, because the retry comes
  // after a delay rather than in the next frame.
  const auto waitForRetry = [this] {
    folder->Mend();
    for (int frame = 0; frame < 200; ++frame) engine->Frame(0.02f);
  };
  Store(1);
  folder->FailAt(0, true);
  testing::internal::CaptureStderr();
  Store(2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Could not write Score.vq"));
  waitForRetry();
  EXPECT_EQ(Stored(), Holding(2));

  folder->FailAt(0, true);
  Saves().DeleteFile("Score");
  // The section reads as deleted right away, even though its file is still waiting for the second
  // attempt.
  EXPECT_EQ(Saves().GetInt("points", 0, "Score"), 0);
  waitForRetry();
  EXPECT_EQ(Stored(), std::nullopt);
}

TEST_F(SaveManagerTest, ADamagedSectionIsRecoveredBeforeAKeyIsDeleted) {
  Saves().SetInt("other", 9, "Score");
  Store(1);
  Saves().BackupAll();
  // Cutting the file short damages it while the backup stays whole. DeleteKey() is then the first
  // access after the restart, so it must recover the old values before writing, or points would be
  // lost along with other.
  folder->files["Score.vq"].resize(20);
  Restart();
  Saves().DeleteKey("other", "Score");
  engine->Frame(0);
  EXPECT_EQ(Stored(), Holding(1));
}

}  // namespace
}  // namespace tavrin
