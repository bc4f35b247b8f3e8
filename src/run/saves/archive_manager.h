#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/model/queries.h"
#include "engine/engine.h"
#include "run/saves/archive.h"
#include "run/saves/preferences.h"

namespace tavrin {

struct ItemData;
struct ScoreDB;
struct ShopDB;

// Carries every run from its creation to the history, and owns what is saved of it. It is rebuilt from
// the save files in every scene, so a new run becomes the current one only in the scene that it loads.
//
// Saves come from outside: a record that cannot be read counts as absent, and a run that has lost its
// map or its deck is dropped. A run that has ended writes nothing more.
class ArchiveManager : public Manager<ArchiveManager>, public Preferences, public RunQuery {
 public:
  // The run that was last created or continued; it may have ended. Null if there is none.
  Archive* GetCurrentArchive() const { return currentArchive_.get(); }
  // None also when there is no current run.
  GameOverState GetCurrentGameOverState() const;
  bool IsRunInProgress() const { return currentArchive_ && currentArchive_->IsInProgress(); }
  // In progress, and not on its way to another map.
  bool IsPlaying() const { return IsRunInProgress() && !isLeavingScene_; }
  bool IsChallengeRun() const override;
  bool IsMainScene() const;
  const ArchiveDB& GetArchiveDB() const { return archiveDB_; }

  // Starting and ending runs (archive_lifecycle.cpp).

  // Creates a run on the current root seed, with the modifiers set in this scene, and loads its scene.
  // False, with nothing changed, for a unit that is no hero with a first chapter and a deck, or while
  // the scene is already being left.
  bool CreateNewArchive(ArchiveType archiveType, int unitID, int deathLevel, int hardLevel,
                        const std::string& serverTime = {});
  // Goes back to the last checkpoint of the run in progress.
  void ContinueGame();
  // Abandons the run in progress: it is scored as a loss, and feeds no achievement.
  void RemoveCurrentArchive();
  // Sends the hero round again on a new map.
  void LoopEndless();
  // Stores the final score of the current run, and uploads that of a challenge.
  void SetScore(int scorePoint);
  int GenerateNewID() const;

  // The modifiers that the next run will take.
  void SetAttributeData(std::vector<AttributeUIData> attributeUIDatas);
  bool HaveAttributeData(AttributeType attributeType) const;
  // Of the current run.
  int GetAttributeDataCount(bool positive) const;

  // The history (archive_history.cpp).

  // Loads the deck and the map of every listed run, and drops the runs that have no deck.
  void LoadHistoryArchives();
  // The runs that have ended, newest first.
  ArchiveList GetHistoryArchives() const;
  ArchiveList GetArchivesByState(GameOverState gameOverState) const;
  static ArchiveList GetHistoryArchivesByGameOverState(const ArchiveList& historyArchives,
                                                       GameOverState gameOverState);
  bool HaveArchives() const { return !archiveDB_.archives.empty(); }
  int GetGameOverStateCount(GameOverState gameOverState) const;
  // The longest streak of wins.
  int GetContinuousCount() const;
  ArchivePtr GetArchiveByArchiveID(int archiveID) const;
  ArchivePtr GetArchiveByUnitID(int unitID) const;

  void AddUnlockUnitID(int unitID);
  bool HaveUnlockUnitID(int unitID) const;

  // The saved records (archive_storage.cpp). Each Load leaves its target alone if there is no record.

  void LoadArchive();
  void SaveArchive();

  // The map record of the run's hero. One that is missing is made from the run's snapshot.
  SceneObject& GetSceneObject(const Archive& archive);
  // Writes the current run's map, and with `isSaveSeed` the state of the random streams.
  void SaveScene(bool isSaveSeed);
  void LoadScene(SceneDB& sceneDB);
  void LoadSceneByArchive(const Archive& archive, SceneDB& sceneDB, bool isHistory);
  void LoadHistoryScene(int archiveID, SceneDB& sceneDB);
  // The root seed of the run's last map.
  int GetSeed(const Archive& archive);
  int GetCurrentSeed();

  // True if there was a deck to load.
  bool LoadBackPack(BackPackDB& backPackDB) const;
  bool LoadHistoryBackPack(const Archive& archive, BackPackDB& backPackDB) const;
  void SaveBackPack();
  void LoadShop(ShopDB& shopDB) const;
  void SaveShop(const ShopDB& shopDB);
  void LoadScore();
  void SaveScore(std::string json);
  void SaveAchieve(const AchieveDB& achieveDB);
  // Writes the table's rows as locked, with every counter at 0.
  void CreateNewAchieve(const AchieveDB& achieveDB);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnGameFinishEvent();
  void OnKillDeathEvent();
  void OnGameOverEvent();

  void StartGame(int sceneID);
  void UnlockNextHardLevel();
  void UnlockNextDeathLevel();
  void EndRun(GameOverState outcome, AchieveType winType = AchieveType::GameFinish);
  // Moves what the history needs out of the files of a run that has ended, and deletes them.
  void DeleteArchiveInfo(Archive& archive);
  // Forgets the oldest runs of a list that has grown too long.
  void LoopArchives();
  void Forget(const ArchivePtr& archive);

  void LoadRunList();
  bool CanResume(const Archive& archive) const;
  void Migrate();
  void CreateNewSceneDB(const Archive& archive, int sceneID, bool endless, int lastBossIndex);
  void CreateNewBackPackDB(const Archive& archive, int backPackID, std::vector<ItemData> transferItemDatas);
  void CreateNewShopDB(const Archive& archive);

  ArchiveDB archiveDB_;
  ArchivePtr currentArchive_;
  std::map<int, SceneObject> sceneObjects_;  // By hero.
  std::vector<AttributeUIData> attributeUIDatas_;
  bool isLeavingScene_ = false;
};

}  // namespace tavrin
