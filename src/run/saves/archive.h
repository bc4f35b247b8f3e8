#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run/saves/attribute_ui_data.h"
#include "run/saves/map_record.h"
#include "run/score/achieve.h"

namespace tavrin {

struct BackPackDB;

// A normal run, one from the second roster of heroes, or the daily challenge.
TAVRIN_ENUM(ArchiveType, Player, Monster, Challenge)

// None while the run is in progress.
TAVRIN_ENUM(GameOverState, Win, Fail, None)

// One run, from its creation to its place in the history.
struct Archive {
  int ID = 0;
  ArchiveType archiveType = ArchiveType::Player;
  int unitID = 0;
  GameOverState gameOverState = GameOverState::None;
  AchieveType winType = AchieveType::GameFinish;  // Or KillDeath.
  SceneDBData sceneDBData;                        // The map as it stood when the run ended.
  int lastGameBossIndex = 0;                      // How far the previous run got, which picks the gift.
  int endlessIndex = 0;                           // Endless loops completed.
  int deathLevel = 1;
  int hardLevel = 1;
  std::vector<AttributeUIData> attributeUIDatas;
  int scorePoint = 0;
  std::string time;  // The day of a challenge, as "yyyyMMdd".

  // The map and the deck as loaded in this scene: the current run's always, the others' in the menu.
  std::shared_ptr<SceneDB> sceneDB;
  std::shared_ptr<BackPackDB> backPackDB;

  bool IsInProgress() const { return gameOverState == GameOverState::None; }
  bool HasModifiers() const { return !attributeUIDatas.empty(); }
  bool HaveAttributeData(AttributeType attributeType) const;
  // The number of helpful, or else of hindering, modifiers.
  int GetAttributeDataCount(bool positive) const;
};
TAVRIN_RECORD(Archive, ID, archiveType, unitID, gameOverState, winType, sceneDBData, lastGameBossIndex,
              endlessIndex, deathLevel, hardLevel, attributeUIDatas, scorePoint, time)

using ArchivePtr = std::shared_ptr<Archive>;
using ArchiveList = std::vector<ArchivePtr>;

// The list of runs. The table of this name is what a fresh installation starts with.
struct ArchiveDB {
  ArchiveList archives;  // Oldest first.
  int archiveID = 0;     // The current run, which may have ended.
  int playerArchiveID = 0;
  std::vector<int> unlockUnitIDs;
  std::vector<GameOverState> gameOverStates;  // Every outcome ever, also of runs that left the list.
  AchieveDBData achieveDBData;                // Where older versions kept the achievements.

  static const ArchiveDB& LoadDB();
};
TAVRIN_RECORD(ArchiveDB, archives, archiveID, playerArchiveID, unlockUnitIDs, gameOverStates, achieveDBData)

}  // namespace tavrin
