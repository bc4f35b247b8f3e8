/*
 * Draws a challenge from one random stream: a hero, two levels, then three modifiers that suit the
 * hero and each other. Candidates holds what may still be picked and shrinks with each pick, both
 * in the real draw and in the content rule, which walks through all possible series of picks
 * beforehand. Since the values come from a seeded stream, the order of the draws and of the lists
 * is part of the result: changing either gives another challenge for the same seed.
 */
#include "online/challenge_draw.h"

#include <algorithm>

#include "battle/units/unit_db.h"
#include "core/content/content_loader.h"
#include "core/lists.h"
#include "core/random/list_extension.h"
#include "run/deck/back_pack.h"
#include "run/map/scene_db.h"
#include "run/score/achieve.h"
#include "screens/setup/setup_db.h"

namespace tavrin {
namespace {

constexpr SeedKey kStream = SeedKey::ChallengeMode;
constexpr int kMaxLevelSum = 9;
// A level above this one earns a second help.
constexpr int kLastMildLevel = 4;
constexpr int kHighestPlannedLevel = 8;
constexpr int kMaxSeedsTried = 10'000;

// The modifiers that a draw may still pick, in the order of the pool.
class Candidates {
 public:
  // Modifiers that exclude the hero leave at once, so no later step needs the hero's id.
  Candidates(Modifiers pool, int unitID) : left_(std::move(pool)) {
    std::erase_if(left_,
                  [unitID](const AttributeUIData& entry) { return Contains(entry.mutexUnitIDs, unitID); });
  }

  // The places of the helps, of the hindrances, or with no preference of all.
  std::vector<int> Places(std::optional<bool> positive) const {
    std::vector<int> places;
    for (int place = 0; place < std::ssize(left_); ++place) {
      if (!positive || left_[place].positive == *positive) places.push_back(place);
    }
    return places;
  }

  // Takes one out, and with it those that exclude it. What it excludes itself is not looked at.
  AttributeUIData Take(int place) {
    // The entry is moved out before the erasures, which shift the places after it. Places found
    // earlier are therefore stale once this returns, and callers ask for them anew.
    AttributeUIData taken = std::move(left_[place]);
    left_.erase(left_.begin() + place);
    std::erase_if(left_, [&taken](const AttributeUIData& entry) {
      return Contains(entry.mutexTypes, taken.attributeType);
    });
    return taken;
  }

 private:
  Modifiers left_;
};

// What each of the three picks asks for.
std::vector<std::optional<bool>> Picks(bool morePositive) {
  // An empty optional accepts a help or a hindrance, so the third pick is open unless a high level
  // has earned a second help.
  return {true, false, morePositive ? std::optional(true) : std::nullopt};
}

int DrawLevel(int highest) { return RandomManager::GetInstance()->RandomRange0(highest, kStream) + 1; }

bool Resemble(const Challenge& one, const Challenge& other) {
  const auto type = &AttributeUIData::attributeType;
  // Modifiers are compared by type alone and wherever they stand, so one shared type is enough.
  return one.unitID == other.unitID ||
         std::ranges::find_first_of(one.attributeUIDatas, other.attributeUIDatas, {}, type, type) !=
             one.attributeUIDatas.end();
}

// A series of picks after which the next has no candidate, if there is such a series.
std::optional<std::string> FindDeadEnd(const Candidates& candidates,
                                       std::span<const std::optional<bool>> picks) {
  // With no picks left the series has succeeded. Otherwise each candidate is tried in turn and the
  // remaining picks are searched from there.
  if (picks.empty()) return std::nullopt;
  const std::optional<bool> wanted = picks.front();
  const std::vector<int> places = candidates.Places(wanted);
  if (places.empty())
    return fmt::format("no {}modifier is left", !wanted ? "" : *wanted ? "positive " : "negative ");

  for (const int place : places) {
    // Each branch works on its own copy, so taking one modifier does not affect the trial of the
    // next.
    Candidates rest = candidates;
    const AttributeType taken = rest.Take(place).attributeType;
    if (const auto deadEnd = FindDeadEnd(rest, picks.subspan(1))) {
      // The message grows on the way back up, so the picks read in the order they were made:
      // "after A, after B, no positive modifier is left".
      return fmt::format("after {}, {}", EnumName(taken), *deadEnd);
    }
  }
  return std::nullopt;
}

// The screen starts a run with the hero, which needs a first chapter and a deck.
void CheckHero(int unitID, Inspection& check) {
  const UnitTemplate* unit = check.Get<UnitDB>().GetUnitByID(unitID);
  // The checks below read the unit's status, so a missing unit ends the inspection of this hero.
  if (!unit) return check.Fault("gameDatas", "no unit {}", unitID);
  if (!check.Get<SceneDB>().GetSceneByID(unit->basicStatus.GetInt(AttributeType::StartScene))) {
    check.Fault("gameDatas", "unit {} has no first chapter to start a run in", unitID);
  }
  if (!check.Get<BackPackDB>().GetBackPackByID(unit->basicStatus.GetInt(AttributeType::BackPack))) {
    check.Fault("gameDatas", "unit {} has no deck to start a run with", unitID);
  }
}

void CheckPool(const ChallengeDB& table, Inspection& check) {
  const auto& levels = check.Get<AchieveDB>();
  if (levels.maxDeathLevel < 1 || levels.maxHardLevel < 1) {
    check.Fault("", "the challenge needs maxDeathLevel and maxHardLevel of AchieveDB to be 1 or more");
  }
  if (table.gameDatas.empty()) check.Fault("gameDatas", "the challenge needs a hero");

  // If a level can exceed kLastMildLevel, testing the stricter third pick covers the mild case
  // too: where a help is left, an open pick also has a candidate.
  const auto picks = Picks(std::max(levels.maxDeathLevel, levels.maxHardLevel) > kLastMildLevel);
  for (const ChallengeHero& hero : table.gameDatas) {
    CheckHero(hero.unitID, check);
    // Each hero gets a fresh set of candidates, because the modifiers that exclude a hero differ
    // from one to the next.
    if (const auto deadEnd = FindDeadEnd({table.allAttributeUIDatas, hero.unitID}, picks)) {
      check.Fault("allAttributeUIDatas", "for hero {}, {}", hero.unitID, *deadEnd);
    }
  }
}

}  // namespace

const ChallengeDB& ChallengeDB::LoadDB() { return LoadTable<ChallengeDB>(); }

const ChallengeHero* ChallengeDB::GetGameData(int unitID) const {
  const auto hero = std::ranges::find(gameDatas, unitID, &ChallengeHero::unitID);
  return hero != gameDatas.end() ? &*hero : nullptr;
}

void ChallengeDB::CopyAttributeUIData(const ModifierDB& offered) {
  // The pool is not cleared first, so a second call appends the same modifiers again.
  std::ranges::copy(offered.GetAll(), std::back_inserter(allAttributeUIDatas));
}

std::optional<Challenge> DrawChallenge(const ChallengeDB& table, int maxDeathLevel, int maxHardLevel) {
  if (table.gameDatas.empty()) return std::nullopt;
  Challenge challenge{.unitID = ListExtension::GetRandom(table.gameDatas, kStream).unitID};
  // Both levels are drawn again when their sum is too high: 6 and 5 are rejected, 5 and 4 are
  // kept. Each rejected pair still uses up values of the stream, which shifts everything drawn
  // after it.
  do {
    challenge.deathLevel = DrawLevel(maxDeathLevel);
    challenge.difficultyLevel = DrawLevel(maxHardLevel);
  } while (challenge.deathLevel + challenge.difficultyLevel > kMaxLevelSum);

  const bool morePositive = std::max(challenge.deathLevel, challenge.difficultyLevel) > kLastMildLevel;
  auto modifiers = GetChallengeAttributeUIDatas(table.allAttributeUIDatas, challenge.unitID, morePositive);
  if (!modifiers) return std::nullopt;
  challenge.attributeUIDatas = std::move(*modifiers);
  return challenge;
}

std::optional<Modifiers> GetChallengeAttributeUIDatas(Modifiers pool, int unitID, bool morePositive) {
  Candidates candidates(std::move(pool), unitID);
  Modifiers drawn;
  for (const std::optional<bool> wanted : Picks(morePositive)) {
    const std::vector<int> places = candidates.Places(wanted);
    if (places.empty()) return std::nullopt;
    drawn.push_back(candidates.Take(ListExtension::GetRandom(places, kStream)));
  }
  // The picks come as help, hindrance, third. If the third is a help, the hindrance is already in
  // the middle; if it is a hindrance, the swap gives hindrance, help, hindrance.
  if (!drawn.back().positive) std::swap(drawn[0], drawn[1]);
  return drawn;
}

std::optional<Challenge> DrawChallengeUnlike(const ChallengeDB& table, const Challenge& dayBefore) {
  for (int tried = 0; tried < kMaxSeedsTried; ++tried) {
    // The new seed must be set before the draw, so that the seed in force on return is the one
    // that yields the candidate. When every try fails, the last seed tried stays in force.
    RandomManager::GetInstance()->CreateRandomSeed();
    auto candidate = DrawChallenge(table, kHighestPlannedLevel, kHighestPlannedLevel);
    if (candidate && !Resemble(*candidate, dayBefore)) return candidate;
  }
  return std::nullopt;
}

void AddChallengeContent(ContentLoader& loader) {
  loader.AddTable<ChallengeDB>("ChallengeDB");
  loader.AddRule<ChallengeDB>(CheckPool);
}

}  // namespace tavrin
