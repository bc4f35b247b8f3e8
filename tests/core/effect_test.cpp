/*
 * Pins down how conditions are measured, how effects are selected for a moment, and how the
 * resolver turns effects into attribute entries. The tests fill bags, piles and units on the
 * BoardTest fixture, resolve effects through Utility::AddStatusFromEffects and read the sums back
 * with GetInt. A condition may depend on an entry that another effect adds, so results must not
 * hinge on the order in which effects are listed. Random choices come from a known stream, which
 * lets DrawsMade() show how many numbers were spent.
 */
#include "board.h"
#include "core/model/utility.h"

namespace tavrin {
namespace {

using enum AttributeType;
using testing::ElementsAre;

using ConditionsTest = BoardTest;
using SelectionTest = BoardTest;
using ResolverTest = BoardTest;

// Percentages of HealthPoint are taken of HealthPointMax. The target's 30 with +10% of 60 reads as
// 36, and the 30 of 60 on self meets == 50% but fails >= 50, which compares the raw 30.
TEST_F(ConditionsTest, MeasureBagsPilesUnitsAndTheRun) {
  const Status self = Bag("HealthPoint 30, HealthPointMax 60, Damage 5, Defense 4");
  const Status target = Bag("HealthPoint 30, HealthPoint +10%, HealthPointMax 60");
  board.piles[UnitType::HandCard] = {Card(R"({"ID": 7})"), Card(R"({"ID": 7})"), Card(R"({"ID": 8})")};
  board.piles[UnitType::Equip] = {Card(R"({"ID": 8})")};
  AddUnit("").ID = 11;

  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"Damage > 5", false},
      {"Damage >= 5 and Damage <= 5 and Damage < 6 and Damage == 5", true},
      {"Damage > 0 and Defense > 4", false},
      {"Damage > Defense", true},
      {"Spellcaster Damage == 5", true},
      {"Target Damage == 0", true},
      {"HealthPoint == 50%", true},
      {"HealthPoint >= 50", false},
      {"Target HealthPoint > 35.9 and Target HealthPoint < 36.1", true},
      {"State 0 == 0", true},
      {"Item 0 == 75", true},
      {"HandItem_Condition 7 == 2 and EquippedItem 8 == 1 and EquippedItem 7 == 0", true},
      {"Unit 11 == 1 and Unit 12 == 0", true},
      {"Dialog 1 < Talked", true},
      {"Dialog 1 == Finish", false},
      {"Dialog 2 == Start", false},
      {"Task 1 == Accepted", true},
      {"Task 2 == Lock", false},
      {"Room 1 >= 0", false},
  };
  for (const auto& [text, holds] : cases) {
    EXPECT_EQ(Spelled<Conditions>(text).isTriggerConditionsSatisfied(&self, &target), holds) << text;
  }
}

// A bag that lacks Damage measures as 0, but a missing bag fails the condition, even one that asks
// for 0. An empty set of conditions holds without either bag.
TEST_F(ConditionsTest, FailWithoutTheirBag) {
  const Status self;
  EXPECT_FALSE(Spelled<Condition>("Target Damage == 0").isSatisfied(&self, nullptr));
  EXPECT_TRUE(Conditions().isTriggerConditionsSatisfied(nullptr, nullptr));
}

// The stream's first draws are 48, 60, 69 and 19.
TEST_F(SelectionTest, DrawsForAllButCertainEffectsAndPassesOnTheChanceItself) {
  // The draw 48 passes a chance of 48, so the comparison is inclusive, while 60 fails 59. The
  // first effect has no percentage and passes without a draw. The number of draws matters as much
  // as the picks, since an extra one would shift later results of the stream.
  const EffectList effects = Effects({"on Attack: Damage", "48% on Attack: Damage", "59% on Attack: Damage",
                                      "150% on Attack: Damage", "99% on Enemy Attack: Damage"});
  EXPECT_THAT(SelectEffects(effects, Spelled<TriggerTime>("Attack")),
              ElementsAre(effects[0], effects[1], effects[3]));
  EXPECT_EQ(DrawsMade(), 3);
}

// The effects are listed against their dependencies: Defense 5 enables Damage 3, which in turn
// enables Energy 2. A single walk through the list would miss both. Defense stops at 5, so Speed
// stays out, and CurTurn is found although the bag starts empty.
TEST_F(ResolverTest, LetsOneEffectEnableAnother) {
  Status bag;
  Utility::AddStatusFromEffects(&bag,
                                Effects({"if Damage > 0: Energy 2", "if Defense > 0: Damage 3", "Defense 5",
                                         "if Defense > 5: Speed 1", "if CurTurn == 4: Dodge 1"}));
  EXPECT_EQ(bag.GetInt(Energy), 2);
  EXPECT_EQ(bag.GetInt(Damage), 3);
  EXPECT_EQ(bag.GetInt(Speed), 0);
  EXPECT_EQ(bag.GetInt(Dodge), 1);
}

// Each side's Target entries land in the other bag: self gets 1 + 20 = 21 and target gets 2 + 10 =
// 12, while the Spellcaster entry reaches neither. For the target's own effects, Target means
// self, so the Defense condition holds only once self has reached its full 21.
TEST_F(ResolverTest, SwapsTheBagsForTheTargetsEffects) {
  Status self;
  Status target;
  Utility::AddStatusFromEffects(
      &self, Effects({"Damage 1, Target Damage 2, Spellcaster Damage 100"}), &target,
      Effects({"Damage 10, Target Damage 20", "if Target Damage == 21: Defense 1"}));
  EXPECT_EQ(self.GetInt(Damage), 21);
  EXPECT_EQ(target.GetInt(Damage), 12);
  EXPECT_EQ(target.GetInt(Defense), 1);
}

// Only the first effect has an owner, so all three flashes come from that one effect being met
// again in later passes. The last argument switches the icon off without stopping the resolution.
TEST_F(ResolverTest, FlashesAnEquipmentIconOncePerPass) {
  const ItemPtr card = Card("{}");
  auto& icon = Place<CountingIcon>();
  card->uiEquip = &icon;
  const EffectList effects = Effects({"Defense 1", "if Defense > 0: Damage", "if Defense > 0: Energy"});
  effects[0]->ownerItem = card;

  Status bag;
  Utility::AddStatusFromEffects(&bag, effects, nullptr, {}, false);
  EXPECT_EQ(icon.flashes, 0);
  Utility::AddStatusFromEffects(&bag, effects);
  EXPECT_EQ(icon.flashes, 3);
}

// The flash on the caster comes even with the last argument false and no bag to fill. Two effects
// of the buff are resolved, yet 9 appears once, for the effect that names a moment.
TEST_F(ResolverTest, FlashesABuffOnItsCasterOnlyForAMoment) {
  Dummy& caster = AddUnit("");
  // The clone is needed because an authored row's effects have no ownerBuff, while a clone's
  // effects point back to it.
  const BuffPtr buff = Authored<Buff>(R"({"ID": 9, "effects": ["Damage", "on Attack: Damage"]})").Clone();
  buff->SetSpellcaster(&caster);
  Utility::AddStatusFromEffects(nullptr, buff->GetEffects(), nullptr, {}, false);
  EXPECT_THAT(caster.flashedBuffs, ElementsAre(9));
}

// Each resolution of the row draws again and leaves its three entries whole, although removeOthers
// is authored as true. Were the row thinned out, later uses of the same content would be stuck
// with the first pick.
TEST_F(ResolverTest, KeepsARandomPickInPlayButNeverWritesARow) {
  const auto row = Authored<EffectPtr>(R"({"status": {"list": ["Damage 1", "Damage 2", "Damage 4"],
      "effectiveType": "RandomEffective", "randomCount": 1, "removeOthers": true}})");
  for (int resolutions = 1; resolutions <= 2; ++resolutions) {
    Status bag;
    Utility::AddStatusFromEffects(&bag, {row});
    EXPECT_THAT(bag.GetInt(Damage), testing::AnyOf(1, 2, 4));
    EXPECT_EQ(row->status.Count(), 3);
    EXPECT_EQ(DrawsMade(), resolutions);
  }

  // Clone() drops removeOthers, so it is set again here. With it the live effect keeps just the
  // picked entry, the same one that went into the bag.
  const EffectPtr live = row->Clone();
  live->status.removeOthers = true;
  Status bag;
  Utility::AddStatusFromEffects(&bag, {live});
  EXPECT_THAT(live->status.list, ElementsAre(bag.At(0)));
}

TEST_F(ResolverTest, CountsCardsAndUnits) {
  // The list holds one shared card count times over, which is enough for counting. The doubled
  // braces are fmt's way of writing a literal brace.
  const auto cards = [](int count, const char* category, int ID = 1) {
    return ItemList(count, Card(fmt::format(R"({{"ID": {}, "cardAbilityType": "{}"}})", ID, category)));
  };
  board.piles[UnitType::LibraryCard] = cards(9, "Curse");
  // The Defense card goes to the back and LibraryTopIsCurse stays 1, so the top of the library is
  // the front of its list.
  board.piles[UnitType::LibraryCard].push_back(cards(1, "Defense", 3)[0]);
  board.piles[UnitType::HandCard] = cards(2, "Attack", 3);
  board.piles[UnitType::DiscardCard] = cards(5, "Skill", 3);
  board.piles[UnitType::Equip] = cards(6, "Equip", 3);
  // Seen from CampID 2, the units with camps 1, 3 and 3 are enemies, one of them with Defense, and
  // the other two are teammates.
  for (const char* unit :
       {"CampID 2, Defense 1", "CampID 2", "CampID 1, Defense 3", "CampID 3", "CampID 3"}) {
    AddUnit(unit);
  }

  // CurTurn 99 and LibraryTopIsSkill are stale on purpose: they must be replaced, not added to,
  // while CampID and Vampire survive. Nine curses give 9 / 4 = 2 for the Div4 entry.
  // CurAllPoisonCard counts the cards with ID 3 in library, hand and discard, 1 + 2 + 5 = 8, and
  // leaves out the six equipped ones.
  Status bag = Bag("CampID 2, CurTurn 99, LibraryTopIsSkill, Vampire");
  Utility::AddBasicAttributeFor(bag);
  EXPECT_EQ(bag.list,
            Bag("CampID 2, Vampire, LibraryTopIsAttack 0, LibraryTopIsCurse 1, LibraryTopIsDefense 0, "
                "LibraryTopIsEquip 0, LibraryTopIsSkill 0, CurLibraryCardCount 10, CurDiscardCardCount 5, "
                "CurHandCardCount 2, CurEquipmentCount 6, CurLibraryCurseCardCount 9, "
                "CurLibraryCurseCardCountDiv4 2, CurHandAttackCardCount 2, CurLibraryDefenseCardCount 1, "
                "CurDiscardSkillCardCount 5, CurAllPoisonCard 8, CurTurn 4, CurEnemyCount 3, "
                "CurEnemyWithBlockCount 1, CurTeammateCount 2, CurAllUnitCount 5")
                .list);

  board.piles.clear();
  Utility::AddBasicAttributeFor(bag);
  EXPECT_EQ(bag.GetInt(CurLibraryCardCount), 0);
  EXPECT_EQ(bag.GetInt(LibraryTopIsCurse), 1) << "an empty library leaves its top as it was";
}

}  // namespace
}  // namespace tavrin
