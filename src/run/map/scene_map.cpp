// SceneManager: the run's map, its checkpoints, and what each step turns out to hold.

#include "battle/units/camp_db.h"
#include "battle/units/camp_manager.h"
#include "core/events/event_manager.h"
#include "core/random/random_manager.h"
#include "run/map/map_draws.h"
#include "run/map/scene_manager.h"
#include "run/saves/archive_manager.h"
#include "run/score/achieve_manager.h"
#include "run/score/score_manager.h"

namespace tavrin {
namespace {

// The full health of the Death's template, if there is one.
std::optional<float> FindDeathHealth() {
  int deathCampID = 0;
  for (const CampData& camp : CampDB::LoadDB().camps) {
    // If several camps or units match, the last one in table order decides.
    if (camp.isDeathCamp) deathCampID = camp.ID;
  }
  std::optional<float> health;
  for (const UnitTemplate& unit : UnitDB::LoadDB().units) {
    if (unit.GetBasicCampID() == deathCampID) health = unit.GetBasicAttribute(AttributeType::HealthPointMax);
  }
  return health;
}

// Some achievements and score rows ask for every elite or hidden room that the map has.
void SetRoomTargets(const SceneDB& map) {
  int elites = 0;
  int hiddenRooms = 0;
  for (const Scene& scene : map.scenes) {
    // Sums the budgets over the chapters, so DrawBudgets has to run first. Chapters with 2, 3 and
    // 3 elites give a target of 8.
    elites += scene.eliteMonsterCount;
    hiddenRooms += scene.unknowCount;
  }

  AchieveManager& achievements = *AchieveManager::GetInstance();
  achievements.SetTargetValue(AchieveType::ChooseEliteCount, elites);
  achievements.SetTargetValue(AchieveType::ChooseUnknowCount, hiddenRooms);
  achievements.SaveAchieve();

  ScoreManager& score = *ScoreManager::GetInstance();
  score.SetTargetValue(AchieveType::ChooseEliteCount, elites);
  score.SetTargetValue(AchieveType::ChooseUnknowCount, hiddenRooms);
  score.SaveScore();
}

// The commands are copied, since they may end in a new map.
void Play(const EventData& event) { EventManager::Status(Status(event.status)); }

}  // namespace

Scene* SceneManager::GetCurrentScene() const { return sceneDB_->GetSceneByName(CurrentStage().Name()); }

// Index 0 means the first chapter, but also no chapter at all; callers that must tell them apart
// ask GetCurrentScene.
int SceneManager::GetCurrentSceneIndex() const {
  const Scene* scene = GetCurrentScene();
  return scene ? sceneDB_->GetIndexByID(scene->ID) : 0;
}

LevelType SceneManager::GetCurrentLevelType() const {
  Scene* scene = GetCurrentScene();
  const Level* level = scene ? scene->GetLevelByOrder(levelIndex_) : nullptr;
  return level ? level->levelType : LevelType::None;
}

Sprite SceneManager::GetBossIconByIndex(int sceneIndex, int roomIndex) {
  // Read from the table and not from the run's map, so it needs no run.
  const Scene* scene = GetRealSceneDB().GetSceneByOrder(sceneIndex);
  return scene ? scene->GetBossIcon(roomIndex) : Sprite();
}

SceneDB& SceneManager::CreateNewSceneDB(const Archive& run, int sceneID) {
  SceneDB& map = *sceneDB_;
  // Assigns into the object that sceneDB_ already owns. Holders of the shared pointer see the new
  // map, but pointers to chapters, steps or events of the old one must no longer be used.
  map = GetRealSceneDB();
  map.currentSceneID = sceneID;
  // Without a template for the Death, the value copied from the table stays.
  map.deathHP = FindDeathHealth().value_or(map.deathHP);
  DrawBudgets(map, run);
  SetRoomTargets(map);
  return map;
}

std::shared_ptr<SceneDB> SceneManager::LoadScene() {
  ArchiveManager& archives = *ArchiveManager::GetInstance();
  archives.LoadScene(*sceneDB_);
  // Done after loading, because the load writes the map that the events are taken from.
  if (const Archive* run = archives.GetCurrentArchive()) RemoveEventDataByunitID(run->unitID);
  return sceneDB_;
}

void SceneManager::SaveScene(bool isSaveSeed) {
  ArchiveManager::GetInstance()->SaveScene(isSaveSeed);
  AchieveManager::GetInstance()->SaveTime();
}

void SceneManager::RemoveEventDataByunitID(int unitID) {
  // Events about nobody have unlockUnitID -1, so a real hero's ID leaves them in place.
  const auto isAboutHero = [unitID](const EventData& event) { return event.unlockUnitID == unitID; };
  for (Scene& scene : sceneDB_->scenes) std::erase_if(scene.eventDatas, isAboutHero);
  std::erase_if(sceneDB_->eventDatas, isAboutHero);
}

void SceneManager::RandomBoss() {
  // Saved together with the seed when DrawBoss reports true, so a reload keeps that boss and does
  // not repeat the draw.
  if (DrawBoss(*GetCurrentScene())) SaveScene(true);
}

bool SceneManager::ResolveRoom(Scene& scene, Level& level, LevelType levelType, int roomID) {
  switch (levelType) {
    case LevelType::NormalMonster:
    case LevelType::Boss: {
      // Both kAnyRoom and the 0 that ResolveHiddenRoom passes fall through to the draw.
      if (roomID > 0) {
        const Room* room = sceneDB_->GetSpecialRoomByID(roomID);
        // Stored only for a room that exists, since OnBattleEndEvent dereferences the row without
        // a check.
        if (room) roomID_ = roomID;
        return room && PlaceRoom(scene, room, room->offset);
      }
      const Room* room = DrawRoom(level, lastGroupIndex_);
      // Remembered for the next draw, which receives it to avoid a room of the same group.
      if (room) lastGroupIndex_ = room->groupIndex;
      return PlaceRoom(scene, room, kStepLength);
    }
    case LevelType::EliteMonster: return PlaceRoom(scene, DrawEliteRoom(scene, level), kStepLength);
    case LevelType::Shop: EventManager::ResultEvent(ResultEvent::Shop, 0); return true;
    case LevelType::Unknow:
    case LevelType::Event: return ResolveHiddenRoom(scene, level);
    case LevelType::None: break;
  }
  return false;
}

// Settles once what the hidden room is and keeps it in unknowType, so a replayed step does not
// roll again. A fight is placed and started here; an event is played at once.
bool SceneManager::ResolveHiddenRoom(Scene& scene, Level& level) {
  const SceneDB& table = GetRealSceneDB();
  if (table.useTest) {
    level.unknowType = LevelType::Event;
    Play(table.testEvent);
    return true;
  }

  const EventData* event = nullptr;
  if (level.unknowType == LevelType::None) {
    // With monsterPercent at 30, a roll of 29 is a fight and 30 is an event.
    const bool isFight =
        RandomManager::GetInstance()->RandomRange0(100, SeedKey::None) < table.monsterPercent;
    level.unknowType = isFight ? LevelType::NormalMonster : LevelType::Event;
  } else if (level.unknowType == LevelType::Event) {
    // A replay looks up the event that was stored for this room. If it is no longer on the map,
    // the draw below supplies another.
    event = sceneDB_->GetEventDataByID(scene.eventDataID);
  }

  if (level.unknowType == LevelType::NormalMonster) {
    if (!ResolveRoom(scene, level, LevelType::NormalMonster, 0)) return false;
    // PlaceRoom has just set levelIndex_ to this step, so the battle is reported for the right
    // one.
    StartRoutine(MoveToBattle(levelIndex_, LevelType::NormalMonster));
    return true;
  }
  if (!event) event = DrawEvent(*sceneDB_, scene);
  // Playing comes last because it may replace the map. Afterwards the pointer is only compared
  // with null, not followed.
  if (event) Play(*event);
  return event != nullptr;
}

// Takes null, so callers can hand over a draw unchecked. levelIndex_ moves only when there is a
// room to fight in, which is why shops and events leave it behind.
bool SceneManager::PlaceRoom(const Scene& scene, const Room* room, float offset) {
  if (!room) return false;
  levelIndex_ = scene.levelIndex;
  CampManager::GetInstance()->InitUnits(room->unitDatas, offset);
  return true;
}

}  // namespace tavrin
