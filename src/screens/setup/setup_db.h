#pragma once

#include <vector>

#include "core/text/text_key.h"
#include "engine/asset_name.h"
#include "run/saves/archive.h"

namespace tavrin {

class ContentLoader;

// A hero as the setup screen presents him. His name and figure are those of his unit.
struct HeroData {
  int unitID = 0;
  Sprite icon;
  Sprite lockIcon;  // Shown in place of the figure while he is locked.
  float posX = 0;   // Centres a figure that leans to one side.
  TextKey maxHandCard;
  TextKey drawcardCount;
  TextKey energy;
  std::vector<TextKey> features;
  bool isUnlock = false;  // Open from the start.
  TextKey unlockCondition;

  // Whether the player may choose him.
  bool IsAvailable() const;
};
TAVRIN_RECORD(HeroData, unitID, icon, lockIcon, posX, maxHandCard, drawcardCount, energy, features, isUnlock,
              unlockCondition)

// The heroes of one kind of run, in the order of the carousel.
struct HeroRoster {
  ArchiveType archiveType = ArchiveType::Player;
  TextKey title;
  std::vector<HeroData> gameDatas;
};
TAVRIN_RECORD(HeroRoster, archiveType, title, gameDatas)

struct RosterDB {
  std::vector<HeroRoster> rosters;

  static const RosterDB& LoadDB();
  // Null when there is none.
  const HeroRoster* GetRoster(ArchiveType archiveType) const;
  const HeroData* GetGameData(int unitID) const;
};
TAVRIN_RECORD(RosterDB, rosters)

// What each level adds to those below it, from level 1 up.
struct DifficultyDB {
  std::vector<TextKey> hardLevels;
  std::vector<TextKey> deathLevels;

  static const DifficultyDB& LoadDB();
};
TAVRIN_RECORD(DifficultyDB, hardLevels, deathLevels)

// The run modifiers on offer. The group, not the row, says whether one is positive.
struct ModifierDB {
  std::vector<AttributeUIData> positiveDatas;
  std::vector<AttributeUIData> negativeDatas;

  static const ModifierDB& LoadDB();
  // Both groups, the helpful first, each row marked as its group is.
  std::vector<AttributeUIData> GetAll() const;
};
TAVRIN_RECORD(ModifierDB, positiveDatas, negativeDatas)

void AddSetupContent(ContentLoader& loader);

}  // namespace tavrin
