/*
 * Fires single skills at units in a small battle and checks what a hit leaves behind: health,
 * block, popups, buffs, deaths and dealt cards. The skill tests hand an Arena JSON fragments, call
 * Start to set the board, let Fire, Play or EndTurn carry the skill through, and read the result
 * from the same Arena. Enemy(i) follows the order of the IDs given to Start. The hero's life is
 * counted in cards, so gaining Item 1 raises Life by one.
 */
#include "battle/skills/follow_up.h"
#include "support/arena.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Doubled braces are fmt's escape for literal ones. The default for fields is a real pair because
// the comma before it is already written, and JSON allows no trailing comma.
std::string Aimed(const std::string& entries, const std::string& fields = R"("prior": 0)") {
  return fmt::format(R"({{"ID": 10, "skillSelectType": "Select", "effects": ["{}"], {}}})", entries, fields);
}

// Foes start at 20 health. Block absorbs first, so 8 against 5 shows a 3 and a blocked 5 and
// leaves 17. A critical doubles 4 to 8, 7.9 rounds to 8, and -3 counts as 0 instead of healing. In
// the last row 15 plus 9 stops at the maximum of 20, yet the popup still says 9.
TEST(Hits, DamageMeetsBlockDodgeAndImmunity) {
  const struct {
    const char* skill;
    const char* target;
    int health;
    int block;
    std::vector<std::string> numbers;
  } cases[] = {
      {"Damage 8", "Defense 5", 17, 0, {"3 9E0200", "5 FFFFFF"}},
      {"Damage 8", "Defense 9", 20, 1, {"8 FFFFFF"}},
      {"Damage 8, PierceDamage", "Defense 5", 12, 5, {"8 9E0200"}},
      {"Damage 7.9", "Defense 0", 12, 0, {"8 9E0200"}},
      {"Damage -3", "Defense 2", 20, 2, {"0 9E0200"}},
      {"Damage 4, CriticalHit 100", "Defense 0", 12, 0, {"PopupDesc7 9E0200", "8 9E0200"}},
      {"Damage 4, CriticalHit 100", "Dodge 100", 20, 0, {"PopupDesc6 9E0200", "PopupDesc7 9E0200"}},
      {"Damage 4", "CannotUnderAttack", 20, 0, {"0 FFFFFF"}},
      {"Damage 4, AttackFailed", "Defense 0", 20, 0, {}},
      {"Target HealthPoint 9", "HealthPoint -5", 20, 0, {"9 5A9115"}},
  };
  for (const auto& [skill, target, health, block, numbers] : cases) {
    SCOPED_TRACE(fmt::format("{} against {}", skill, target));
    Arena battle({.skills = Aimed(skill), .units = Arena::Foe(10, R"("weight": 0)", target)});
    battle.Start(Arena::Deck({}), {10});
    battle.Fire(battle.Hero(), 10, battle.Enemy());
    EXPECT_EQ(battle.Health(battle.Enemy()), health);
    EXPECT_EQ(battle.Block(battle.Enemy()), block);
    EXPECT_EQ(battle.View(battle.Enemy()).numbers, numbers);
    // The bool compares as 0 or 1: a target with Dodge costs exactly one draw from that seed, and
    // the other rows must leave it untouched.
    EXPECT_EQ(battle.DrawsOn(SeedKey::Dodge), std::string_view(target).starts_with("Dodge"));
  }
}

TEST(Hits, AUnitsBlowsOnItself) {
  const struct {
    const char* skill;
    int life;
    int block;
  } cases[] = {{"DefensePower 3", 20, 5},
               {"TakeDamage 5", 17, 0},
               {"TakeDamage 5, PierceDamage", 15, 2},
               {"TakeDamage 5, PierceDamage, CannotDiscard", 20, 0},
               {"TakeDamage 17, PierceDamage", 3, 2}};
  for (const auto& [skill, life, block] : cases) {
    Arena battle(
        {.skills = fmt::format(R"({{"ID": 10, "skillTargetType": "Self", "effects": ["{}"]}})", skill)});
    battle.Start(Arena::Deck({}), {kDummy});
    battle.Hero()->SetBasicAttribute(AttributeType::Defense, 2);
    battle.Fire(battle.Hero(), 10);
    EXPECT_EQ(battle.Life(), life) << skill;
    EXPECT_EQ(battle.Block(battle.Hero()), block) << skill;
  }
}

// The single point of block lets 4 of the 5 through, and half of that heals the foe from 10 to 12.
// Losing the block deals the hero one card, hence the + 1.
TEST(Hits, LifeIsStolenAndBrokenBlockIsNoticed) {
  Arena battle({.skills = R"({"ID": 10, "skillTargetType": "Player", "effects": ["Damage 5, Vampire +50%"]})",
                .units = Arena::Foe(10, R"("skillStatus": "Skill 10")", "HealthPoint -10"),
                .heroEffects = R"("on BattleStart: Defense 1", "on DefenseDecrease: Item 1 1")"});
  battle.Start(Arena::Deck({}), {10});
  battle.EndTurn();
  EXPECT_EQ(battle.Health(battle.Enemy()), 12);
  EXPECT_EQ(battle.Life(), 20 + 1 - 4);
}

// The doubled 10 kills each 20-health foe. The aimed dummy falls first, then weight 0.7 before
// 0.2, which is not their order on the board.
TEST(Hits, AnAreaAttackRollsOnceAndStrikesTheHeaviestFirst) {
  Arena battle({.cards = Arena::Card(10, "Skill 10, AOEAttack"),
                .skills = Aimed("Damage 10, CriticalHit 100"),
                .units = Arena::Foe(10, R"("weight": 0.2)") + "," + Arena::Foe(11, R"("weight": 0.7)")});
  std::vector<int> fallen;
  const Connection noting =
      EventManager::OnUnitDeathEvent().Connect([&](Unit* unit) { fallen.push_back(unit->ID); });
  battle.Start(Arena::Deck({10}), {11, kDummy, 10});
  battle.Play(10, battle.Enemy(1));
  EXPECT_THAT(fallen, ElementsAre(kDummy, 11, 10));
  EXPECT_EQ(battle.DrawsOn(SeedKey::CriticalHit), 1);
}

TEST(Hits, PartnersTakeExactlyThePrimarysDamageWithoutPierceOrBuffs) {
  Arena battle({.skills = Aimed("Damage 9, Damage /CurDivideDamageUnit, CriticalHit 100, PierceDamage",
                                R"("buffList": [{"ID": 1, "times": 1}])"),
                .units = Arena::Foe(10, R"("weight": 0)", "DivideDamage, Defense 1")});
  battle.Start(Arena::Deck({}), {10, 10, 10, kDummy});
  // The preset 1 must be replaced by the count of three sharing foes: 9 / 3, doubled by the
  // critical, is 6, where a divisor of 1 would give 18. The aimed foe is pierced to 14, while each
  // partner's block turns 6 into 5 and leaves 15.
  battle.Hero()->SetBasicAttribute(AttributeType::CurDivideDamageUnit, 1);
  battle.Fire(battle.Hero(), 10, battle.Enemy(1));

  const int health[] = {15, 14, 15, 20};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(battle.Health(battle.Enemy(i)), health[i]) << i;
    EXPECT_EQ(battle.Stacks(battle.Enemy(i), 1), i == 1) << i;
    EXPECT_FALSE(battle.Enemy(i)->cannotAddNewBuff);
  }
  // A plain skill 1 still deals its full 6, so the division does not linger on the hero.
  battle.Fire(battle.Hero(), 1, battle.Enemy(3));
  EXPECT_EQ(battle.Health(battle.Enemy(3)), 14);
}

TEST(Deaths, ADyingEffectSavesAndADeathIsToldToEveryone) {
  Arena battle({.skills = Aimed("Damage 50") + R"(,
      {"ID": 11, "skillType": "PassiveSkill", "effects": ["on Dying if Energy == 0: HealthPoint 1", "on Dead: Item 1 1"]},
      {"ID": 12, "skillType": "PassiveSkill", "effects": ["on Anyone Dead: Defense 1", "on Teammate Dead: Defense 10"]})",
                .units = Arena::Foe(10, R"("passiveSkillStatus": "Skill 11")") + "," +
                         Arena::Foe(11, R"("passiveSkillStatus": "Skill 12")"),
                .heroEffects = R"("on Target Dead: Item 1 2")"});
  battle.Start(Arena::Deck({}), {10, 11});
  // With Energy at 0 the dying effect lifts the foe to 1, so no death is announced and its
  // neighbour gains no block.
  battle.Fire(battle.Hero(), 10, battle.Enemy(0));
  EXPECT_EQ(battle.Health(battle.Enemy(0)), 1);
  EXPECT_EQ(battle.Block(battle.Enemy(1)), 0);

  battle.Enemy(0)->SetBasicAttribute(AttributeType::Energy, 1);
  battle.Fire(battle.Hero(), 10, battle.Enemy(0));
  EXPECT_TRUE(IsDeadOrGone(battle.Enemy(0)));
  // The neighbour hears one death under both headings, 1 + 10. Life gains one card from the foe's
  // own effect and two from the hero's.
  EXPECT_EQ(battle.Block(battle.Enemy(1)), 11);
  EXPECT_EQ(battle.Life(), 23);
}

TEST(FollowUp, NewCardsAreMergedCappedAndDealtByWhoGivesThem) {
  const struct {
    const char* bag;
    int copies;
  } cases[] = {{"Item 1 2, Item 1 3", 5}, {"Item 1 2, Item 1 =3", 3},       {"Item 1 500", 200},
               {"Item 1 -1", 0},          {"Defense 4, Item 1 Defense", 4}, {"Item 77 1", 0}};
  // A fresh Arena for each row keeps copies from adding up across rows.
  for (const auto& [bag, copies] : cases) {
    Arena battle;
    battle.Start(Arena::Deck({}), {kDummy});
    FollowUpEffect(*battle.Enemy(), Spelled<Status>(bag));
    EXPECT_EQ(std::ranges::count(battle.Library(), kCut), copies) << bag;
  }

  Arena battle;
  battle.Start(Arena::Deck({}), {kDummy});
  battle.Camps().CreateDeath();
  FollowUpEffect(*battle.Death(), Spelled<Status>("Item 1 1, ToTheTop"));
  EXPECT_EQ(battle.Hand().front(), kCut);
  EXPECT_THAT(battle.View(battle.Hero()).numbers, IsEmpty());
}

}  // namespace
}  // namespace tavrin
