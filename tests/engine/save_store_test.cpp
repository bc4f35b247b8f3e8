/*
 * Checks that a save survives failed operations, crashes and damaged bytes, either as the newest
 * values or as the backup. The tests alter files behind the store's back or make the folder fail,
 * then load again and tell by the values which generation came back. The last test does without
 * the failing folder and uses a real one on disk.
 */
#include "engine/save_store.h"

#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/failing_folder.h"

namespace tavrin {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

const SaveValues kOlder = {{"gold", 1}};
const SaveValues kOld = {{"gold", 2}, {"volume", 1.0f}, {"name", "守门人\n\"x\""}};
const SaveValues kNew = {{"gold", -3}, {"volume", 0.1f}};

class SaveStoreTest : public testing::Test {
 protected:
  SaveStoreTest() { Reset(); }

  // Mending comes first, so that no planned failure hits these saves. The second save turns kOlder
  // into the backup of kOld.
  void Reset() {
    folder->Mend();
    folder->files.clear();
    store.Save("a.vq", kOlder);
    store.Save("a.vq", kOld);
  }

  // Runs `scenario` with each of its operations failing in turn, alone and as the start of a crash.
  void ForEveryFailure(const std::function<void(int operation, bool isCrash)>& scenario) {
    for (const bool isCrash : {false, true}) {
      int operation = 0;
      // Each run fails one operation further on, until a run ends before reaching the one chosen.
      // The scenario must call Mend, which sets `failed`; the loop ends by nothing else. With n
      // operations there are n + 1 runs, so the check below asks for at least two operations.
      do {
        SCOPED_TRACE(testing::Message() << "operation " << operation << (isCrash ? " and later" : ""));
        Reset();
        scenario(operation++, isCrash);
      } while (failed);
      EXPECT_GT(operation, 2);
    }
  }

  void Mend() {
    failed = folder->HasFailed();
    folder->Mend();
  }

  // Shared with the store, so that the tests can reach the files it uses. It must be declared
  // before the store, which is built from it.
  std::shared_ptr<FailingFolder> folder = std::make_shared<FailingFolder>();
  SaveStore store{folder};
  bool failed = false;
};

TEST_F(SaveStoreTest, ASaveLeavesTheNewValuesOrSaysThatItLeftTheOld) {
  ForEveryFailure([this](int operation, bool isCrash) {
    folder->FailAt(operation, isCrash);
    const bool saved = store.Save("a.vq", kNew);
    Mend();
    EXPECT_EQ(store.Load("a.vq"), saved ? kNew : kOld);

    // Tearing the file forces the load to use the backup. That is kOld after a finished save, but
    // may still be kOlder after a failed one.
    folder->files["a.vq"] = "torn";
    EXPECT_THAT(store.Load("a.vq"), AnyOf(kOlder, kOld)) << "the backup is whole too";
  });
}

TEST_F(SaveStoreTest, AnInterruptedDeleteNeverBringsTheBackupToLife) {
  ForEveryFailure([this](int operation, bool isCrash) {
    folder->FailAt(operation, isCrash);
    const bool deleted = store.Delete("a.vq");
    Mend();
    // After a failed delete kOld must still load; kOlder would mean that the file went before its
    // backup.
    EXPECT_EQ(store.Load("a.vq"), deleted ? std::nullopt : std::optional(kOld));
  });
}

TEST_F(SaveStoreTest, AnInterruptedRecoveryIsFinishedByTheNext) {
  ForEveryFailure([this](int operation, bool isCrash) {
    folder->files["a.vq"] = "torn";
    folder->FailAt(operation, isCrash);
    store.Load("a.vq");
    Mend();
    EXPECT_EQ(store.Load("a.vq"), kOlder);
  });
}

TEST_F(SaveStoreTest, OneFailedReadDoesNotCostTheFile) {
  folder->FailAt(0, false);
  // Getting kOld and not kOlder shows that a failed read is not taken for damage.
  EXPECT_EQ(store.Load("a.vq"), kOld);
}

TEST_F(SaveStoreTest, TruncatedAlteredAndRandomBytesGiveWayToTheBackup) {
  const std::string whole = folder->files["a.vq"];
  std::mt19937 random(1);
  testing::internal::CaptureStderr();
  for (size_t size = 0; size < whole.size(); ++size) {
    std::string altered = whole;
    // Flips a single bit, which must be enough for the file to be rejected.
    altered[size] ^= 1;
    std::string noise(size, ' ');
    for (char& byte : noise) byte = static_cast<char>(random());
    for (const std::string& bytes : {whole.substr(0, size), altered, noise}) {
      // The load before this one may have restored the file, so each case starts from fresh saves.
      Reset();
      folder->files["a.vq"] = bytes;
      EXPECT_EQ(store.Load("a.vq"), kOlder) << bytes;
    }
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("a.vq was restored"));
}

TEST_F(SaveStoreTest, FilesPastRecoveryAreSetAsideAndNeverBecomeTheBackup) {
  folder->files["a.vq"] = "torn";
  EXPECT_FALSE(store.Backup("a.vq"));
  EXPECT_THAT(store.List(), ElementsAre("a.vq"));

  for (const char* bytes : {"first", "second"}) {
    folder->files["b.vq"] = bytes;
    EXPECT_EQ(store.Load("b.vq"), std::nullopt);
  }
  // b.vq has no backup, so its bytes are kept under another name. The second file finds that name
  // taken and gets a number.
  EXPECT_EQ(folder->files["b.vq.damaged"], "first");
  EXPECT_EQ(folder->files["b.vq.2.damaged"], "second");
  EXPECT_THAT(store.List(), ElementsAre("a.vq"));
}

TEST(DiskFolder, KeepsSavesBetweenStoresAndReportsWhatItCannotWrite) {
  std::string scratch = testing::TempDir() + "saves-XXXXXX";
  // mkdtemp replaces the X's within `scratch` itself, so remove_all below finds the folder by that
  // string. The subfolder does not exist yet; the first save has to make it.
  const std::filesystem::path path = std::filesystem::path(mkdtemp(scratch.data())) / "made on demand";
  // A new store for each step means that values can only come from the disk.
  const auto open = [](const std::filesystem::path& where) {
    return SaveStore(std::make_shared<DiskFolder>(where));
  };

  EXPECT_EQ(open(path).Load("a.vq"), std::nullopt);
  EXPECT_TRUE(open(path).Save("a.vq", kOld));
  EXPECT_TRUE(open(path).Save("a.vq", kNew));
  EXPECT_EQ(open(path).Load("a.vq"), kNew);
  EXPECT_THAT(open(path).List(), ElementsAre("a.vq"));
  EXPECT_FALSE(open(path / "a.vq").Save("b.vq", kOld)) << "a file is no folder";

  EXPECT_TRUE(open(path).Delete("a.vq"));
  // The second save had a file to back up, so an empty folder shows that no backup outlives the
  // delete.
  EXPECT_TRUE(std::filesystem::is_empty(path));
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace tavrin
