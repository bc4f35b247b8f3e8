/*
 * Fixes the arithmetic by which a bag of entries folds into one attribute value, and how entries
 * are set, added, merged and cloned. Most tests parse a bag from text and compare the folded
 * result.
 */
#include "core/model/status.h"

#include "board.h"

namespace tavrin {
namespace {

using enum AttributeType;

// Plain values are summed and then scaled: (3 + 4) * 150% = 10.5, rounded to 10. Multiplying and
// adding percentages combine first, so *50% and +50% make 100%. Halves round down, 7.5 to 7, yet a
// positive 0.3 still gives 1, and negative values go toward zero. Fixed values override everything
// else, the last one winning. References to other attributes are scaled apart: 1 + 4 * (200% +
// 50%) = 11.
TEST(Status, FoldsAndRoundsAnAttribute) {
  const std::pair<const char*, float> cases[] = {
      {"", 0},
      {"Damage 3, Defense 9, Damage 4", 7},
      {"Damage 3, Damage 4, Damage +50%", 10},
      {"Damage 10, Damage *50%", 5},
      {"Damage 10, Damage +50%, Damage *50%", 10},
      {"Damage 2.5", 2},
      {"Damage 2.51", 3},
      {"Damage 0.3", 1},
      {"Damage -0.4", 0},
      {"Damage -2.7", -2},
      {"Damage =4, Damage 9, Damage *300%, Damage =6", 6},
      {"Damage 12, Damage /CurEnemyCount, CurEnemyCount 3", 4},
      {"Damage Defense x2, Defense 3, Defense Energy, Energy 1", 8},
      {"Damage 5, Damage Damage x0.5", 7},
      {"Damage 1, Damage Defense, Damage SpecialValuePercentAdd 50, Damage SpecialValuePercentMultiply 200, "
       "Defense 4",
       11},
      {"Damage =9, Damage =Defense x2, Damage SpecialValueFixedPercentMultiply 50, Defense 7", 7},
      {"Damage 5, Damage FireSkill 3, Damage BeSummoned 3, Skill 2002 8", 5},
      // An entry of another data type supplies a fixed value only where an attribute entry asks for one.
      {"Damage 2, Skill 2002 =8", 2},
      {"Damage =2, Skill 2002 =8", 8},
  };
  for (const auto& [entries, expected] : cases) {
    EXPECT_EQ(Spelled<Status>(entries).GetAttribute(Damage), expected) << entries;
  }
}

// A missing divisor leaves the 6 as it is, and a reference back to an attribute being folded is
// cut off rather than followed forever: 1 + 2 = 3.
TEST(Status, FaultyReferencesEnd) {
  const std::pair<const char*, float> cases[] = {
      {"Damage 6, Damage /CurEnemyCount", 6},
      {"Damage 6, Damage =Damage x2", 12},
      {"Damage 1, Damage Defense, Defense 2, Defense Damage", 3},
      {"Damage 6, Damage /Damage", 1},
  };
  for (const auto& [entries, expected] : cases) {
    EXPECT_EQ(Spelled<Status>(entries).GetAttribute(Damage), expected) << entries;
  }
  // The product is far beyond an int, where a bare conversion would be undefined, so GetInt() has
  // to stay at a large positive number.
  EXPECT_GT(Spelled<Status>("Damage 1e30, Damage *1e30%").GetInt(Damage), 1'000'000'000);
}

// GetAttribute() rounds 1.5 down to 1 without the reference, while GetAttributeValue() returns the
// unrounded 1.5 + 4.
TEST(Status, LeavesOutTheSpecialPartOnRequest) {
  const auto bag = Spelled<Status>("Damage 1.5, Damage Defense, Defense 4");
  EXPECT_EQ(bag.GetAttribute(Damage, false), 1);
  EXPECT_EQ(bag.GetAttributeValue(Damage, true), 5.5f);
}

// Setting matches on the number alone: Skill 7000 shares its code with CampID and is removed too.
// Both calls round toward negative infinity, 2.9 to 2 and -0.5 to -1, and append at the end.
TEST(Status, SettingRoundsDownAndClearsEveryEntryWithTheCode) {
  auto bag = Spelled<Status>("CampID 1, Skill 7000, Damage 2, CampID +50%");
  bag.SetAttribute(CampID, 2.9f);
  bag.AddAttribute(Damage, -0.5f);
  EXPECT_EQ(bag.list, Spelled<Status>("Damage 2, CampID 2, Damage -1").list);
}

// The pick adds 4, and the whole source brings 1 + 2 + 4 more, so the bag holds 11. Adding the bag
// to itself gives 22 and must cope with a source that grows while it is read.
TEST(Status, AddPicksByAffectTypeAndAddRangeTakesAll) {
  const auto source = Spelled<Status>("Damage 1, Target Damage 2, Spellcaster Damage 4");
  Status bag;
  bag.Add(source.list, AffectType::Spellcaster);
  EXPECT_EQ(bag.GetInt(Damage), 4);
  bag.AddRange(source);
  bag.AddRange(bag);
  EXPECT_EQ(bag.GetInt(Damage), 22);
}

TEST(Status, CloneDropsRemoveOthers) {
  const Status clone =
      Authored<Status>(R"({"list": ["Damage"], "randomCount": 2, "removeOthers": true})").Clone();
  EXPECT_FALSE(clone.removeOthers);
  EXPECT_EQ(clone.randomCount, 2);
  EXPECT_EQ(clone.Count(), 1);
}

}  // namespace
}  // namespace tavrin
