/*
 * Fills in the random parts of the map: monster and event budgets, rooms and events. The room
 * draws run only while a level's roomIndex is negative; they store the index, and later calls look
 * it up through StoredRoom. Rooms and events share DrawPreferring, so a filter that nothing passes
 * widens to all rows instead of failing.
 */
#include "run/map/map_draws.h"

#include "core/lists.h"
#include "core/model/rows.h"
#include "core/random/list_extension.h"
#include "run/saves/archive.h"

namespace tavrin {
namespace {

constexpr int kExtraShops = 2;

int DrawBudget(int min, int max) {
  // The + 1 lets max itself be drawn: 2 to 4 gives a span of 3, so 2, 3 or 4.
  return min + RandomManager::GetInstance()->RandomRange0(max - min + 1, SeedKey::RoomCount);
}

// One of the rows that pass the test, or one of them all if none does.
template <class Row, class Test>
Row* DrawPreferring(const std::vector<Row*>& rows, SeedKey seedKey, Test isPreferred) {
  const std::vector<Row*> preferred = Filtered(rows, [&](const Row* row) { return isPreferred(*row); });
  return ListExtension::GetRandom(preferred.empty() ? rows : preferred, seedKey);
}

template <class Test>
int DrawRoomIndex(const std::vector<Room>& rooms, SeedKey seedKey, Test isPreferred) {
  std::vector<const Room*> all;
  for (const Room& room : rooms) all.push_back(&room);
  const Room* room = DrawPreferring(all, seedKey, isPreferred);
  // Subtracting data() gives the index only because the pointers lead into this one contiguous
  // vector.
  return room ? static_cast<int>(room - rooms.data()) : kNotDrawn;
}

// A stored index may have outlived its room; the first room then stands in.
const Room* StoredRoom(const std::vector<Room>& rooms, Level& level) {
  if (level.roomIndex >= std::ssize(rooms)) level.roomIndex = 0;
  return RowAt(rooms, level.roomIndex);
}

}  // namespace

void DrawBudgets(SceneDB& map, const Archive& run) {
  for (Scene& scene : map.scenes) {
    if (run.HaveAttributeData(AttributeType::MoreElite)) {
      scene.normalMonsterCount = DrawBudget(map.eliteMonsterMinCount, map.eliteMonsterMaxCount);
      scene.eliteMonsterCount = DrawBudget(map.normalMonsterMinCount, map.normalMonsterMaxCount);
    } else {
      scene.normalMonsterCount = DrawBudget(map.normalMonsterMinCount, map.normalMonsterMaxCount);
      scene.eliteMonsterCount = DrawBudget(map.eliteMonsterMinCount, map.eliteMonsterMaxCount);
    }

    int quietRooms = 0;
    // Draws both counts again until their sum fits, so the table must allow a fitting sum or the
    // loop never ends. With totals of 5 to 6, a draw of 1 and 3 is rejected and one of 2 and 4 is
    // kept.
    do {
      scene.shopCount = DrawBudget(map.shopMinCount, map.shopMaxCount);
      scene.unknowCount = DrawBudget(map.unknowMinCount, map.unknowMaxCount);
      quietRooms = scene.shopCount + scene.unknowCount;
    } while (quietRooms < map.allEventMinCount || quietRooms > map.allEventMaxCount);

    // Added after the check, so the sum may pass allEventMaxCount by up to 2.
    if (run.HaveAttributeData(AttributeType::MoreGoldAndShop)) scene.shopCount += kExtraShops;
  }
}

bool DrawBoss(Scene& scene) {
  if (scene.levels.empty()) return false;
  Level& level = scene.levels.back();
  level.levelType = LevelType::Boss;
  if (level.roomIndex >= 0) {
    StoredRoom(level.rooms, level);
    return false;
  }
  level.roomIndex = DrawRoomIndex(level.rooms, SeedKey::Boss, [](const Room&) { return true; });
  return true;
}

const Room* DrawRoom(Level& level, int lastGroupIndex) {
  if (level.roomIndex < 0) {
    level.roomIndex = DrawRoomIndex(level.rooms, SeedKey::Level, [&](const Room& room) {
      // A last group of 0 or less excludes nothing. With rooms in groups 1, 1 and 2 and a last
      // group of 1, only the third room is preferred.
      return lastGroupIndex <= 0 || room.groupIndex != lastGroupIndex;
    });
  }
  return StoredRoom(level.rooms, level);
}

const Room* DrawEliteRoom(Scene& scene, Level& level) {
  const std::vector<Room>& pool = scene.eliteLevel.rooms;
  if (level.roomIndex < 0 && !pool.empty()) {
    std::vector<int>& metGroups = scene.eliteGroupIndexs;
    // With three rooms in groups 1, 2 and 3, the fourth draw clears the list and all three are
    // open again.
    if (metGroups.size() >= pool.size()) metGroups.clear();
    level.roomIndex = DrawRoomIndex(pool, SeedKey::EliteLevel,
                                    [&](const Room& room) { return !Contains(metGroups, room.groupIndex); });
    metGroups.push_back(pool[level.roomIndex].groupIndex);
  }
  return StoredRoom(pool, level);
}

const EventData* DrawEvent(SceneDB& map, Scene& scene) {
  std::vector<EventData*> events;
  for (EventData& event : map.eventDatas) events.push_back(&event);
  for (EventData& event : scene.eventDatas) events.push_back(&event);

  EventData* event = DrawPreferring(events, SeedKey::Event, [](const EventData& e) { return !e.isFinish; });
  if (event) {
    scene.eventDataID = event->ID;
    // The pointer leads into the map itself, so an event from the map's shared list then counts as
    // met in every scene.
    event->isFinish = true;
  }
  return event;
}

}  // namespace tavrin
