/*
 * Checks that the chapters and rooms of the map can carry a run from the first step to the boss.
 * Rooms are checked for opponents and summoning slots, chapters for their steps, elites, bosses,
 * landscape and music, and the whole map for its chapter count, distinct keys and supply of
 * events. AddMapRules registers the checks by record type, and each reports faults through the
 * Inspection it is given.
 */
#include <set>

#include "battle/units/unit_db.h"
#include "core/content/content_loader.h"
#include "core/model/skill_db.h"
#include "presentation/audio/audio_db.h"
#include "presentation/landscape.h"
#include "run/map/scene_db.h"
#include "run/menu_screens.h"
#include "run/rules/rules.h"

namespace tavrin {
namespace {

// The Death's gifts go by the number of bosses reached, from none to three.
constexpr size_t kChapters = 3;

// The set keeps each group once, so rooms in groups 1, 1 and 2 count as 2.
size_t CountGroups(const std::vector<Room>& rooms) {
  std::set<int> groups;
  for (const Room& room : rooms) groups.insert(room.groupIndex);
  return groups.size();
}

// One that takes its summoner's place needs no slot of its own.
bool CallsForASlot(const Skill& skill) {
  // The entries of all effects are merged first, so a summon in any one of them is found.
  const Status entries = MergeEntries(skill.effects);
  return std::ranges::count(entries.list, ValueType::BeSummoned, &Data::valueType) > 0 &&
         !skill.HasAttributeType(AttributeType::InheritPosition);
}

bool IsSummoner(const UnitData& slot, Inspection& check) {
  const UnitTemplate* unit = check.Get<UnitDB>().GetUnitByID(slot.unitID);
  // A unit or skill without a row counts as no summoner here instead of being reported.
  return unit && std::ranges::any_of(unit->skillStatus.list, [&](const Data& entry) {
           const Skill* skill = check.Get<SkillDB>().GetSkillByID(entry.ID);
           return skill && CallsForASlot(*skill);
         });
}

void CheckRoom(const Room& room, Inspection& check) {
  // This also holds for an empty list, so a room without any units is a fault too.
  if (std::ranges::all_of(room.unitDatas, &UnitData::isForSummonUnit)) {
    check.Fault("unitDatas", "the room has nobody to fight");
  }
  // One summoning slot is enough for the whole room, however many of its units summon.
  if (std::ranges::any_of(room.unitDatas, &UnitData::isForSummonUnit)) return;
  for (const UnitData& slot : room.unitDatas) {
    if (IsSummoner(slot, check)) check.Fault("unitDatas", "unit {} has no slot to summon into", slot.unitID);
  }
}

void CheckChapter(const Scene& scene, Inspection& check) {
  if (scene.sceneName.empty() || scene.sceneName == kMainSceneName) {
    check.Fault("sceneName", "a chapter needs a scene of its own");
  }
  if (scene.levelIndex != 0) check.Fault("levelIndex", "a chapter starts at step 0");
  if (!scene.resultEvents.empty()) check.Fault("resultEvents", "a new run does not keep these");
  if (scene.deathPos.x <= 0) check.Fault("deathPos", "the Death stands to the hero's right");

  const std::vector<Room>& elites = scene.eliteLevel.rooms;
  // As many groups as rooms means that no two rooms share one. Groups 1, 2 and 2 make 2 groups for
  // 3 rooms, which is a fault.
  if (elites.empty() || CountGroups(elites) != elites.size()) {
    check.Fault("eliteLevel", "there must be elite rooms, each in a group of its own");
  }

  // The return is needed: back() further down is undefined for an empty list.
  if (scene.levels.empty()) return check.Fault("levels", "the chapter has no steps");
  // The loop stops short of the last step, which holds the boss rooms and has its own check below.
  for (int step = 0; step < scene.GetLastIndex(); ++step) {
    if (CountGroups(scene.levels[step].rooms) < 2) {
      check.Fault(fmt::format("levels[{}]", step), "a step needs rooms in two groups or more");
    }
  }
  const std::vector<Room>& bosses = scene.levels.back().rooms;
  if (bosses.empty() ||
      std::ranges::any_of(bosses, [](const Room& room) { return room.bossIcon.name.empty(); })) {
    check.Fault("levels", "the last step needs boss rooms, each with its bossIcon");
  }
}

// The game would play on without them, against a blank sky and in silence.
void CheckScenery(const Scene& scene, Inspection& check) {
  if (!check.Get<LandscapeDB>().GetLandscapeByName(scene.landscape)) {
    check.Fault("landscape", "there is no landscape \"{}\"", scene.landscape);
  }
  // The sounds are looked up by scene name and the landscape by its own name, so renaming a scene
  // means renaming its entry in AudioDB as well.
  const Soundscape sounds = check.Get<AudioDB>().GetSoundscape(scene.sceneName);
  if (sounds.sceneMusics.empty() || sounds.bossMusics.empty()) {
    check.Fault("sceneName", "AudioDB needs sceneMusics and bossMusics for \"{}\"", scene.sceneName);
  }
}

template <class Rows, class Key>
void RequireDistinct(const Rows& rows, Key key, std::string_view field, Inspection& check) {
  // Reading a member through its pointer yields a reference, which a set can't store, so the
  // reference and const are stripped from the type.
  std::set<std::remove_cvref_t<std::invoke_result_t<Key, decltype(rows.front())>>> seen;
  for (const auto& row : rows) {
    const auto& value = std::invoke(key, row);
    // The insert fails for a value already seen. A value that occurs three times is therefore
    // reported twice.
    if (!seen.insert(value).second) check.Fault(field, "{} is used twice", value);
  }
}

void CheckMap(const SceneDB& map, Inspection& check) {
  // A chapter added to the table needs kChapters raised with it.
  if (map.scenes.size() != kChapters) check.Fault("scenes", "a run has {} chapters", kChapters);
  if (map.useTest) check.Fault("useTest", "every hidden room would play the test event");
  RequireDistinct(map.scenes, &Scene::sceneName, "scenes.sceneName", check);
  RequireDistinct(map.GetAllEventDatas(), &EventData::ID, "eventDatas.ID", check);
  RequireDistinct(map.specialRooms, &Room::ID, "specialRooms.ID", check);

  for (const Room& room : map.specialRooms) {
    if (room.ID < 1) check.Fault("specialRooms.ID", "special rooms count from 1");
    if (room.status.list.empty()) check.Fault("specialRooms.status", "nothing follows room {}", room.ID);
  }
  for (const Scene& scene : map.scenes) {
    // The shared events and the chapter's own are counted together and must exceed the maximum.
    // With a maximum of 5, 3 shared and 2 own events are a fault, and a sixth event makes it pass.
    if (std::ssize(map.eventDatas) + std::ssize(scene.eventDatas) <= map.unknowMaxCount) {
      check.Fault("eventDatas", "chapter {} needs more events than it can have hidden rooms", scene.ID);
    }
  }
}

}  // namespace

void AddMapRules(ContentLoader& loader) {
  loader.AddRule<Room>(CheckRoom);
  // Scene has two rules, and both apply to every chapter: one for its steps, one for how it looks
  // and sounds.
  loader.AddRule<Scene>(CheckChapter);
  loader.AddRule<Scene>(CheckScenery);
  loader.AddRule<SceneDB>(CheckMap);
}

}  // namespace tavrin
