#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/units/unit_data.h"
#include "core/events/result_event.h"
#include "core/model/run_types.h"
#include "core/model/status.h"
#include "core/text/text_key.h"
#include "engine/asset_name.h"
#include "engine/math.h"

namespace tavrin {

// A step is not chosen yet, entered, won with its reward pending, or left behind.
TAVRIN_ENUM(LevelState, Start, Choosed, Reward, Finish)

// The index of a room that has not been drawn, and of the step before a chapter's first.
inline constexpr int kNotDrawn = -1;
inline constexpr int kBeforeFirstStep = -1;

inline constexpr float kDefaultDeathHP = 444;

// A group of enemies.
struct Room {
  std::string name;
  int ID = 0;
  std::vector<UnitData> unitDatas;
  int groupIndex = 0;  // Rooms of one group do not follow each other.
  float offset = 0;    // How far ahead of the hero a special room's units stand.
  Sprite bossIcon;
  Status status;  // Raised when a special room's battle ends.

  // A copy without the icon.
  Room Clone() const;
};
TAVRIN_RECORD(Room, name, ID, unitDatas, groupIndex, offset, bossIcon, status)

// One step of a chapter, with what was chosen and drawn for it.
struct Level {
  LevelState levelState = LevelState::Start;
  LevelType levelType = LevelType::None;
  std::vector<Room> rooms;
  LevelType unknowType = LevelType::None;  // What a hidden room turned out to be.
  int roomIndex = kNotDrawn;               // In `rooms`, or in the chapter's elite pool.

  // The rooms alone, in a step that nobody has entered.
  Level Clone() const;
};
TAVRIN_RECORD(Level, levelState, levelType, rooms, unknowType, roomIndex)

// Something that a hidden room can turn out to be.
struct EventData {
  std::string name;
  int ID = 0;
  Status status;
  bool isFinish = false;  // Already met.
  int unlockUnitID = -1;  // The hero that the event is about, who never meets it himself.
};
TAVRIN_RECORD(EventData, name, ID, status, isFinish, unlockUnitID)

// A chapter: a fixed row of steps that ends with the boss. At each step the player spends one room of a
// type from the budgets; which room it is is drawn only then.
struct Scene {
  TextKey name;
  std::string sceneName;  // The scene that shows the chapter.
  std::string landscape;
  int ID = 0;
  std::vector<Level> levels;
  Level eliteLevel;  // Its rooms are the elite pool.
  Vec2 playerPos;
  Vec2 deathPos;  // From the hero.
  int normalMonsterCount = 0;
  int eliteMonsterCount = 0;
  int shopCount = 0;
  int unknowCount = 0;
  int eventDataID = 0;  // The event of the current hidden room.
  int levelIndex = 0;
  std::vector<EventData> eventDatas;
  ResultEvent sceneStartEvent = ResultEvent::None;  // Raised when the chapter starts before its first step.
  std::vector<ResultEvent> resultEvents;            // Further start events, one after each reward.
  std::vector<int> eliteGroupIndexs;                // The elite groups met so far.

  int GetLastIndex() const { return static_cast<int>(levels.size()) - 1; }
  // Null outside the chapter.
  Level* GetLevelByOrder(int order);
  // Empty before the boss is drawn.
  Sprite GetBossIcon(int roomIndex) const;
  int GetBossRoomIndex() const;

  // The budgets. Types that cannot be chosen have none.
  int GetCountByType(LevelType levelType) const;
  void CutCountByType(LevelType levelType) { AddCountByType(levelType, -1); }
  void AddCountByType(LevelType levelType, int count);
};
TAVRIN_RECORD(Scene, name, sceneName, landscape, ID, levels, eliteLevel, playerPos, deathPos,
              normalMonsterCount, eliteMonsterCount, shopCount, unknowCount, eventDataID, levelIndex,
              eventDatas, sceneStartEvent, resultEvents, eliteGroupIndexs)

// The chapter table. A run's map is a copy of it, with budgets, draws and progress written in.
struct SceneDB {
  int currentSceneID = 0;
  std::vector<Scene> scenes;
  std::vector<Room> specialRooms;     // Fought by ID, at the word of an event.
  std::vector<EventData> eventDatas;  // Shared by all chapters.
  EventData testEvent;
  float deathHP = kDefaultDeathHP;  // The Death keeps his wounds from battle to battle.
  int normalMonsterMinCount = 0;
  int normalMonsterMaxCount = 0;
  int eliteMonsterMinCount = 0;
  int eliteMonsterMaxCount = 0;
  int shopMinCount = 0;
  int shopMaxCount = 0;
  int unknowMinCount = 0;
  int unknowMaxCount = 0;
  int allEventMinCount = 0;  // Bounds on a chapter's shops and hidden rooms together.
  int allEventMaxCount = 0;
  bool useTest = false;     // Every hidden room plays `testEvent`.
  int monsterPercent = 30;  // The chance that a hidden room is a fight.
  int lastBossIndex = 0;    // The furthest chapter, from 1, whose boss the hero has faced.

  static const SceneDB& LoadDB();

  // Rows are null and indexes 0 when there is no match.
  Scene* GetSceneByID(int sceneID);
  const Scene* GetSceneByID(int sceneID) const;
  int GetIndexByID(int sceneID) const;
  Scene* GetSceneByName(std::string_view sceneName);
  const Scene* GetSceneByName(std::string_view sceneName) const;
  const Room* GetSpecialRoomByID(int ID) const;
  // The shared events, then those of each chapter.
  std::vector<const EventData*> GetAllEventDatas() const;
  const EventData* GetEventDataByID(int ID) const;

  // Whether every budget range has a value, and some shop and hidden budgets fit their joint bounds.
  bool CanMeetBudgets() const;
  // Refuses a table whose budgets could be redrawn for ever.
  void Validate(RecordReader& reader) const;

  // Lookups for authoring tools.
  const Scene* GetSceneByOrder(int index) const;
  std::vector<std::string> GetSceneNames() const;
  int GetSpecialRoomIndexByID(int ID) const;
  std::vector<std::string> GetSpecialRoomNames() const;
  int GetEventDataIndex(std::string_view name) const;
  std::vector<std::string> GetEventDataNames() const;
};
TAVRIN_RECORD(SceneDB, currentSceneID, scenes, specialRooms, eventDatas, testEvent, deathHP,
              normalMonsterMinCount, normalMonsterMaxCount, eliteMonsterMinCount, eliteMonsterMaxCount,
              shopMinCount, shopMaxCount, unknowMinCount, unknowMaxCount, allEventMinCount, allEventMaxCount,
              useTest, monsterPercent, lastBossIndex)

}  // namespace tavrin
