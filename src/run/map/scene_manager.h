#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "run/map/scene_db.h"

namespace tavrin {

class InteractObject;
struct Archive;

// What happens when the last pack of a reward has been taken, or the next battle won.
enum class SelectState { None, StartGame, BossSpecial, NoReward };

// Drives a chapter: the cycle of path choice, walk, room and reward, the change of chapter, and the
// checkpoints between them. In the menu scene it only holds the map and opens the menu.
class SceneManager : public Manager<SceneManager> {
 public:
  // World units from one room to the next.
  static constexpr float kStepLength = 19.2f;

  SelectState selectState = SelectState::None;

  // The map (scene_map.cpp).

  static const SceneDB& GetRealSceneDB() { return SceneDB::LoadDB(); }
  // The run's map.
  SceneDB& GetSceneDB() const { return *sceneDB_; }
  // The chapter that this scene shows; null in the menu. A new map replaces it, so do not keep it.
  Scene* GetCurrentScene() const;
  int GetCurrentSceneIndex() const;
  // The type of the last step on which a battle was set up.
  LevelType GetCurrentLevelType() const;
  static Sprite GetBossIconByIndex(int sceneIndex, int roomIndex);
  float GetDeathHealthPoint() const { return sceneDB_->deathHP; }
  void SetDeathHealthPoint(float value) { sceneDB_->deathHP = value; }

  // Replaces the map with a newly drawn one that starts in the given chapter.
  SceneDB& CreateNewSceneDB(const Archive& run, int sceneID);
  // Takes up the current run's saved map.
  std::shared_ptr<SceneDB> LoadScene();
  // A checkpoint. After a reload the random streams go on from the last one that saved the seed.
  void SaveScene(bool isSaveSeed);
  // Takes the events that are about this hero off the map.
  void RemoveEventDataByunitID(int unitID);

  // The course of the chapter (scene_manager.cpp).

  // Called by the battle once it has cleaned up.
  void OnBattleEndEvent();
  // Called by the deck after the last pack of a reward.
  void RewardSelectFinish();
  // Called by the transfer fade, at full white and at its end.
  void StartTransferBoss();
  void BossBattleStart();
  // Places the units of a special room. The result event BattleStart then starts the fight.
  void StartSpecialBattle(int roomID);

  // The props on the road (scene_props.cpp).

  // In the order they appeared.
  const std::vector<Ref<InteractObject>>& GetInteractObjects() const { return interactObjects_; }
  // The first prop with this ID, or null.
  InteractObject* GetEventObject(int ID) const;
  void SetAllInteractState(InteractState interactState);
  // Whether the props can be clicked at all.
  void SetAllInteractEnabled(bool enabled);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  using Command = void (SceneManager::*)();

  void OnResultEvent(ResultEvent resultEvent, int value);
  void OnPathChooseEvent(LevelType levelType, int roomID);
  void OnBattleStartEvent(int levelIndex, LevelType levelType, int roomID);
  void OnInteractObjectEvent(int ID, InteractState interactState);

  void StartChapter(Scene& scene);
  void Resume(Scene& scene);
  void ReplayChoice(Level& level);
  bool IsLastChapter() const;
  Scene* GetNextScene() const;

  // What the result events do.
  static Command CommandFor(ResultEvent resultEvent);
  void StopHero();
  void FinishStep();
  void FightElite();
  void ChangeChapter();
  void WalkToChoice();
  void WalkFarToChoice();
  void WalkOneStep();
  void StartPlacedBattle();
  void ForgoReward();
  void EndOpeningDialog();
  void ChooseGift();
  void InvestSmall();
  void InvestBig();
  void Restart();

  void StartBonus();
  bool AllSceneStartEventFinish() const;
  void RunNextSceneStartEvent();
  void OpenNextChapterWith(ResultEvent startEvent);
  void TravelTo(const Scene& scene);
  Routine MoveToBattle(int levelIndex, LevelType levelType);
  Routine MoveToChoose(float distance);

  void RandomBoss();
  // Each is false if there was nothing to play. A room that is a fight is placed, but not started.
  bool ResolveRoom(Scene& scene, Level& level, LevelType levelType, int roomID);
  bool ResolveHiddenRoom(Scene& scene, Level& level);
  bool PlaceRoom(const Scene& scene, const Room* room, float offset);

  void CreateEventObject(int ID, float offset);
  void RemovePropsBefore(int levelIndex);

  std::shared_ptr<SceneDB> sceneDB_ = std::make_shared<SceneDB>();
  std::vector<Ref<InteractObject>> interactObjects_;
  // The step of the last battle. It lags behind the chapter's own index through shops and events.
  int levelIndex_ = kBeforeFirstStep;
  int lastGroupIndex_ = 0;
  int roomID_ = 0;  // The special room in play.
  size_t sceneStartEventIndex_ = 0;
};

}  // namespace tavrin
