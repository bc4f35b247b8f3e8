/*
 * Copies a live map into a record of plain values, and lays such a record back over a fresh
 * chapter table. Chapters and steps are matched by position alone, so the table may grow or shrink
 * between saving and loading, and whatever has no partner is left as the table has it or ignored.
 * Capturing takes values as they are; the repairs happen on restoring, where indexes and budgets
 * are brought back into range. Within a chapter the steps come first, then the current index, then
 * the budgets, as each relies on the one before.
 */
#include "run/saves/map_record.h"

#include "core/lists.h"

namespace tavrin {
namespace {

// More than any chapter could use; keeps sums of damaged budgets from overflowing.
constexpr int kMaxBudget = 9999;

SceneData CaptureChapter(const Scene& scene) {
  SceneData data{.normalMonsterCount = scene.normalMonsterCount,
                 .eliteMonsterCount = scene.eliteMonsterCount,
                 .shopCount = scene.shopCount,
                 .unknowCount = scene.unknowCount,
                 .eventDataID = scene.eventDataID,
                 .playerPos = {.x = scene.playerPos.x, .y = scene.playerPos.y},
                 .levelIndex = scene.levelIndex,
                 .sceneStartEvent = scene.sceneStartEvent,
                 .resultEvents = scene.resultEvents,
                 .eliteGroupIndexs = scene.eliteGroupIndexs};
  for (const Level& level : scene.levels) {
    // The place in the list is the only link to the step, so each level must be recorded, even an
    // untouched one.
    data.levelDatas.push_back({level.levelState, level.levelType, level.unknowType, level.roomIndex});
  }
  return data;
}

void RestoreStep(const LevelData& data, Level& level, bool isLast) {
  level.levelState = data.levelState;
  level.levelType = data.levelType;
  // An unknown room can only have turned out to be a fight or an event. Any other saved value,
  // such as Shop, is read as not yet decided.
  const bool isDecided = data.unknowType == LevelType::NormalMonster || data.unknowType == LevelType::Event;
  level.unknowType = isDecided ? data.unknowType : LevelType::None;
  level.roomIndex = std::max(data.roomIndex, kNotDrawn);

  // The chapter has grown since this step was its last.
  if (!isLast && level.levelType == LevelType::Boss) {
    // Suppose a boss was saved at index 9 of 10 steps and the table now has 12. Index 9 is no
    // longer the last: still in state Start, it becomes None and is open again; in any other state
    // it is kept as a normal fight.
    level.levelType = level.levelState == LevelState::Start ? LevelType::None : LevelType::NormalMonster;
  }
}

void RestoreBudgets(const SceneData& data, Scene& scene) {
  const auto budget = [](int count) { return std::clamp(count, 0, kMaxBudget); };
  scene.normalMonsterCount = budget(data.normalMonsterCount);
  scene.eliteMonsterCount = budget(data.eliteMonsterCount);
  scene.shopCount = budget(data.shopCount);
  scene.unknowCount = budget(data.unknowCount);

  // There must be something to choose at every step that is left.
  const int stepsLeft = static_cast<int>(scene.levels.size()) - scene.levelIndex;
  const int roomsLeft =
      scene.normalMonsterCount + scene.eliteMonsterCount + scene.shopCount + scene.unknowCount;
  // With 12 steps, levelIndex 5 and budgets of 2, 0, 1 and 0, 7 steps are left but only 3 rooms,
  // so 4 normal fights are added. If there are rooms enough, nothing changes.
  scene.normalMonsterCount += std::max(stepsLeft - roomsLeft, 0);
}

void RestoreChapter(const SceneData& data, Scene& scene, bool isHistory) {
  // Takes the shorter of the two lists: surplus saved steps are ignored, and new steps in the
  // table keep their own state.
  const size_t stepCount = std::min(data.levelDatas.size(), scene.levels.size());
  for (size_t i = 0; i < stepCount; ++i) {
    RestoreStep(data.levelDatas[i], scene.levels[i], i + 1 == scene.levels.size());
  }
  // Comes after the loop, which needs the table's full length to tell the last step, and before
  // the clamp below, which must respect the shortened list.
  if (isHistory) scene.levels.resize(stepCount);

  scene.eventDataID = data.eventDataID;
  scene.playerPos = {data.playerPos.x, data.playerPos.y};
  scene.levelIndex = std::clamp(data.levelIndex, kBeforeFirstStep, scene.GetLastIndex());
  scene.sceneStartEvent = data.sceneStartEvent;
  scene.resultEvents = data.resultEvents;
  scene.eliteGroupIndexs = data.eliteGroupIndexs;
  // Must follow the clamp of levelIndex, from which the number of steps left is worked out.
  RestoreBudgets(data, scene);
}

}  // namespace

SceneDBData SceneDBData::OfNewMap(const SceneDB& map) {
  SceneDBData record{.currentSceneID = map.currentSceneID, .deathHP = map.deathHP};
  for (const Scene& scene : map.scenes) {
    SceneData& data = record.sceneDatas.emplace_back(CaptureChapter(scene));
    // Keeps the number of steps but resets each to Start, None and not drawn. The budgets, the
    // player's position, levelIndex and the opening event stay as captured.
    std::ranges::fill(data.levelDatas, LevelData());
    data.eventDataID = 0;
    data.resultEvents.clear();
    data.eliteGroupIndexs.clear();
  }
  return record;
}

void SceneDBData::Capture(const SceneDB& map) {
  currentSceneID = map.currentSceneID;
  deathHP = map.deathHP;
  lastBossIndex = map.lastBossIndex;
  // The same record is captured into at every save, so without clearing, chapters and event IDs
  // would pile up.
  sceneDatas.clear();
  eventDataIDs.clear();

  const auto captureEvents = [this](const std::vector<EventData>& events) {
    for (const EventData& event : events) {
      // Events of the chapters and those of the map itself share one list of IDs, and Restore
      // checks both kinds against it.
      if (event.isFinish) eventDataIDs.push_back(event.ID);
    }
  };
  for (const Scene& scene : map.scenes) {
    sceneDatas.push_back(CaptureChapter(scene));
    captureEvents(scene.eventDatas);
  }
  captureEvents(map.eventDatas);
}

void SceneDBData::Restore(SceneDB& map, bool isHistory) const {
  map.currentSceneID = currentSceneID;
  map.deathHP = deathHP;
  map.lastBossIndex = std::max(lastBossIndex, 0);

  const auto restoreEvents = [this](std::vector<EventData>& events) {
    // The saved list can only add to what is finished; an event that the table already marks as
    // finished stays so.
    for (EventData& event : events) event.isFinish |= Contains(eventDataIDs, event.ID);
  };
  for (size_t i = 0; i < std::min(sceneDatas.size(), map.scenes.size()); ++i) {
    RestoreChapter(sceneDatas[i], map.scenes[i], isHistory);
    restoreEvents(map.scenes[i].eventDatas);
  }
  restoreEvents(map.eventDatas);
}

void SceneDBData::SetSceneDBData(const SceneDBData& source) {
  *this = source;
  // The root seed is kept, so GetSeed can still answer for an ended run, but the positions of the
  // streams are not.
  randomSeeds.clear();
  for (SceneData& data : sceneDatas) {
    data.sceneStartEvent = {};
    data.resultEvents.clear();
    data.eliteGroupIndexs.clear();
  }
}

}  // namespace tavrin
