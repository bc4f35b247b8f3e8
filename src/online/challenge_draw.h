#pragma once

#include <optional>
#include <vector>

#include "engine/asset_name.h"
#include "run/saves/attribute_ui_data.h"

namespace tavrin {

class ContentLoader;
struct ModifierDB;

using Modifiers = std::vector<AttributeUIData>;

struct ChallengeHero {
  int unitID = 0;
  Sprite icon;
};
TAVRIN_RECORD(ChallengeHero, unitID, icon)

// What a day's challenge is drawn from. The server sends only a seed, so players share a challenge only
// while they share these lists, in this order.
struct ChallengeDB {
  std::vector<ChallengeHero> gameDatas;
  Modifiers allAttributeUIDatas;

  static const ChallengeDB& LoadDB();
  // Null when there is none.
  const ChallengeHero* GetGameData(int unitID) const;
  // An aid to authoring: appends every modifier of the setup screen to the pool, the helpful first.
  void CopyAttributeUIData(const ModifierDB& offered);
};
TAVRIN_RECORD(ChallengeDB, gameDatas, allAttributeUIDatas)

struct Challenge {
  int unitID = 0;
  int deathLevel = 1;
  int difficultyLevel = 1;
  Modifiers attributeUIDatas;  // Three, in the order they are shown.
};

// The draws take their values from the stream ChallengeMode, and give nothing if a pick has no candidate.
std::optional<Challenge> DrawChallenge(const ChallengeDB& table, int maxDeathLevel, int maxHardLevel);
// A help, a hindrance, and a third that with `morePositive` is a help too. The odd one stands in the middle.
std::optional<Modifiers> GetChallengeAttributeUIDatas(Modifiers pool, int unitID, bool morePositive);

// Tries fresh root seeds until one gives another hero than the day before, and none of its modifiers.
// That seed is left in force. Nothing if the table has too little variety.
std::optional<Challenge> DrawChallengeUnlike(const ChallengeDB& table, const Challenge& dayBefore);

// Adds the table, and the rule that no draw can run out of candidates.
void AddChallengeContent(ContentLoader& loader);

}  // namespace tavrin
