/*
 * Looks up rows of the chapter table, counts the rooms left per type and checks the budget ranges.
 * Row lookups return pointers into the table's own vectors, so they hold only until such a vector
 * is resized or the table is replaced. Reading and changing a budget go through one mapping from
 * type to counter.
 */
#include "run/map/scene_db.h"

#include "core/content/content.h"
#include "core/model/rows.h"
#include "engine/record_reader.h"

namespace tavrin {
namespace {

// Gives a pointer to member, so one mapping serves both reading and writing. Types such as Boss
// get null: GetCountByType then answers 0 and AddCountByType does nothing.
int Scene::* BudgetOf(LevelType levelType) {
  switch (levelType) {
    case LevelType::Unknow: return &Scene::unknowCount;
    case LevelType::NormalMonster: return &Scene::normalMonsterCount;
    case LevelType::EliteMonster: return &Scene::eliteMonsterCount;
    case LevelType::Shop: return &Scene::shopCount;
    default: return nullptr;
  }
}

// Constness follows the argument, so one body serves both GetSceneByName overloads. With duplicate
// names the first row wins.
template <class Scenes>
auto* FindByName(Scenes& scenes, std::string_view sceneName) {
  const auto scene = std::ranges::find(scenes, sceneName, &Scene::sceneName);
  return scene == scenes.end() ? nullptr : &*scene;
}

}  // namespace

Room Room::Clone() const {
  Room room = *this;
  room.bossIcon = {};
  room.status = status.Clone();
  return room;
}

Level Level::Clone() const {
  // Starts from a default Level, so the copy has no type and its roomIndex is kNotDrawn.
  Level level;
  for (const Room& room : rooms) level.rooms.push_back(room.Clone());
  return level;
}

Level* Scene::GetLevelByOrder(int order) { return RowAt(levels, order); }

Sprite Scene::GetBossIcon(int roomIndex) const {
  // The boss rooms are those of the last step. kNotDrawn as the index finds no row.
  const Room* room = levels.empty() ? nullptr : RowAt(levels.back().rooms, roomIndex);
  return room ? room->bossIcon : Sprite();
}

int Scene::GetBossRoomIndex() const { return levels.empty() ? kNotDrawn : levels.back().roomIndex; }

int Scene::GetCountByType(LevelType levelType) const {
  const auto budget = BudgetOf(levelType);
  return budget ? this->*budget : 0;
}

void Scene::AddCountByType(LevelType levelType, int count) {
  if (const auto budget = BudgetOf(levelType)) this->*budget += count;
}

const SceneDB& SceneDB::LoadDB() { return LoadTable<SceneDB>(); }

Scene* SceneDB::GetSceneByID(int sceneID) { return FindRow(scenes, sceneID); }
const Scene* SceneDB::GetSceneByID(int sceneID) const { return FindRow(scenes, sceneID); }
int SceneDB::GetIndexByID(int sceneID) const { return IndexOfRow(scenes, sceneID); }
Scene* SceneDB::GetSceneByName(std::string_view sceneName) { return FindByName(scenes, sceneName); }
const Scene* SceneDB::GetSceneByName(std::string_view sceneName) const {
  return FindByName(scenes, sceneName);
}
const Room* SceneDB::GetSpecialRoomByID(int ID) const { return FindRow(specialRooms, ID); }

std::vector<const EventData*> SceneDB::GetAllEventDatas() const {
  std::vector<const EventData*> events;
  for (const EventData& event : eventDatas) events.push_back(&event);
  for (const Scene& scene : scenes) {
    for (const EventData& event : scene.eventDatas) events.push_back(&event);
  }
  return events;
}

const EventData* SceneDB::GetEventDataByID(int ID) const {
  // Shared events come first in the list, so one of them wins over a chapter event with the same
  // ID.
  for (const EventData* event : GetAllEventDatas()) {
    if (event->ID == ID) return event;
  }
  return nullptr;
}

// The joint test asks whether the sums that shops and hidden rooms can reach overlap the allowed
// totals. With shops 1 to 2, hidden rooms 3 to 4 and totals 5 to 9, it compares max(4, 5) = 5 with
// min(6, 9) = 6 and passes; totals from 7 would give 7 against 6 and fail.
bool SceneDB::CanMeetBudgets() const {
  const auto isRange = [](int min, int max) { return 0 <= min && min <= max; };
  return isRange(normalMonsterMinCount, normalMonsterMaxCount) &&
         isRange(eliteMonsterMinCount, eliteMonsterMaxCount) && isRange(shopMinCount, shopMaxCount) &&
         isRange(unknowMinCount, unknowMaxCount) &&
         std::max(shopMinCount + unknowMinCount, allEventMinCount) <=
             std::min(shopMaxCount + unknowMaxCount, allEventMaxCount);
}

void SceneDB::Validate(RecordReader& reader) const {
  if (!CanMeetBudgets()) reader.Fail("no chapter can meet the budget ranges");
}

const Scene* SceneDB::GetSceneByOrder(int index) const { return RowAt(scenes, index); }
std::vector<std::string> SceneDB::GetSceneNames() const { return NamesOf(scenes, &Scene::name); }
int SceneDB::GetSpecialRoomIndexByID(int ID) const { return IndexOfRow(specialRooms, ID); }
std::vector<std::string> SceneDB::GetSpecialRoomNames() const { return NamesOf(specialRooms, &Room::name); }

// The index counts through the joined list: with two shared events, 2 is the first chapter event.
int SceneDB::GetEventDataIndex(std::string_view name) const {
  const std::vector<std::string> names = GetEventDataNames();
  const auto match = std::ranges::find(names, name);
  return match == names.end() ? 0 : static_cast<int>(match - names.begin());
}

std::vector<std::string> SceneDB::GetEventDataNames() const {
  std::vector<std::string> names;
  for (const EventData* event : GetAllEventDatas()) names.push_back(event->name);
  return names;
}

}  // namespace tavrin
