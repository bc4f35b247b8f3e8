#pragma once

#include <vector>

#include "core/random/random_manager.h"
#include "run/map/scene_db.h"

// The saved form of a run's map: what was chosen and drawn, and nothing that the chapter table holds.
namespace tavrin {

// Saved positions have a depth, which is always 0.
struct SavedPosition {
  float x = 0;
  float y = 0;
  float z = 0;
};
TAVRIN_RECORD(SavedPosition, x, y, z)

struct LevelData {
  LevelState levelState = LevelState::Start;
  LevelType levelType = LevelType::None;
  LevelType unknowType = LevelType::None;
  int roomIndex = kNotDrawn;
};
TAVRIN_RECORD(LevelData, levelState, levelType, unknowType, roomIndex)

struct SceneData {
  std::vector<LevelData> levelDatas;
  int normalMonsterCount = 0;
  int eliteMonsterCount = 0;
  int shopCount = 0;
  int unknowCount = 0;
  int eventDataID = 0;
  SavedPosition playerPos;
  int levelIndex = 0;
  ResultEvent sceneStartEvent{};
  std::vector<ResultEvent> resultEvents;
  std::vector<int> eliteGroupIndexs;
};
TAVRIN_RECORD(SceneData, levelDatas, normalMonsterCount, eliteMonsterCount, shopCount, unknowCount,
              eventDataID, playerPos, levelIndex, sceneStartEvent, resultEvents, eliteGroupIndexs)

struct SceneDBData {
  int currentSceneID = 0;
  std::vector<SceneData> sceneDatas;  // One for each chapter, in table order.
  std::vector<int> eventDataIDs;      // The events already met.
  float deathHP = kDefaultDeathHP;
  int lastBossIndex = 0;
  int seed = -1;
  std::vector<RandomSeed> randomSeeds;

  // The record of a map that has only just been drawn.
  static SceneDBData OfNewMap(const SceneDB& map);

  // Takes down the state of the map. The seed and the streams stay as they are.
  void Capture(const SceneDB& map);
  // Writes this state over a fresh copy of the chapter table, and repairs whatever does not fit the
  // table. A history map ends with the last step on record.
  void Restore(SceneDB& map, bool isHistory) const;
  // Becomes a snapshot of another record: all that the history shows, and nothing to resume from.
  void SetSceneDBData(const SceneDBData& source);
};
TAVRIN_RECORD(SceneDBData, currentSceneID, sceneDatas, eventDataIDs, deathHP, lastBossIndex, seed,
              randomSeeds)

// The map of the run that a hero is on.
struct SceneObject {
  int unitID = 0;
  SceneDBData sceneDBData;
};
TAVRIN_RECORD(SceneObject, unitID, sceneDBData)

}  // namespace tavrin
