/*
 * Checks the parts a battle is built from: buffs and their stacks, passive skills, the order and
 * summoning of units, and the intents that enemies show. Buffs are mostly put on a unit directly
 * through Give, and EndTurn then lets them step, while attribute reads show their effect. The
 * intent tests look at the index and the number that an enemy holds after Start or after a turn.
 * Foes start at 20 health and a brute's blow costs the hero 4 cards, which explains most of the
 * expected values.
 */
#include "battle/units/ai_manager.h"
#include "support/arena.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The unit's own basic status is passed as the caster's, so effects that read the caster read this
// unit.
void Give(Unit* unit, const std::string& buff) {
  unit->AddBuff(*Authored<Buff>(buff).Clone(), unit->GetBasicStatus());
}

// Stacks add with their sign. 2 and -1 leave 1 under the old name, whereas -2 and 5 cross zero and
// the result takes the new name. A sum of zero removes the buff and runs its release effects.
TEST(Buffs, StacksAddUpCancelAndFlip) {
  const struct {
    int held, added, sum;
    const char* name;
    int releases;
  } cases[] = {{2, 3, 5, "old", 0}, {2, -1, 1, "old", 0}, {-2, 5, 3, "new", 0}, {2, -2, 0, "", 2}};
  for (const auto& [held, added, sum, name, releases] : cases) {
    SCOPED_TRACE(fmt::format("{} and {}", held, added));
    Arena battle;
    battle.Start(Arena::Deck({}), {kDummy});
    Unit* unit = battle.Enemy();
    constexpr auto kBuff =
        R"({{"ID": 1, "name": "{}", "times": {}, "effects": ["Damage CurBuffTimes"], "releaseEffects": ["Room 1"]}})";
    Give(unit, fmt::format(kBuff, "old", held));
    Node& visual = unit->GetNode().AddChild("Visual");
    // The visual is attached by hand between the two additions, so the merge has to carry the
    // pointer over. It goes at once if the stacks cancel, or else when the merged buff is removed.
    unit->buffs.at(0)->shownEffect = &visual;
    Give(unit, fmt::format(kBuff, "new", added));

    EXPECT_EQ(battle.Read(unit, AttributeType::Damage), sum);
    EXPECT_EQ(battle.host->specialRooms.size(), releases);
    EXPECT_EQ(visual.IsDoomed(), sum == 0);
    ASSERT_EQ(unit->buffs.size(), sum != 0);
    // With a sum of zero the list is empty, and buffs[0] below would read past its end.
    if (sum == 0) continue;
    EXPECT_EQ(unit->buffs[0]->name.name, name);
    // The JSON gives no type, and such a buff counts as CannotRemove.
    unit->RemoveBuffType(BuffType::CannotRemove);
    EXPECT_TRUE(visual.IsDoomed()) << "the merged buff takes its visual with it";
    EXPECT_EQ(battle.Read(unit, AttributeType::RemovedBuffTotalTimes), sum);
  }
}

TEST(Buffs, TheyStepAtTheirMomentAndMayLoop) {
  Arena battle;
  battle.Start(Arena::Deck({}), {kDummy});
  Give(battle.Hero(), R"({"ID": 1, "times": -2, "releaseTime": "TurnEnd"})");
  Give(battle.Hero(),
       R"({"ID": 2, "times": 1, "loopCounter": 2, "releaseTime": "TurnEnd", "releaseEffects": ["Room 1"]})");
  Give(battle.Hero(), R"({"ID": 3, "effects": ["CurBuffTimes Energy"]})");
  battle.EndTurn();
  // Negative stacks step up towards zero. Buff 2 runs out at the first turn end, releases, and
  // begins again with its loopCounter of 2.
  EXPECT_EQ(battle.Stacks(battle.Hero(), 1), -1);
  EXPECT_EQ(battle.Stacks(battle.Hero(), 2), 2);
  EXPECT_EQ(battle.Stacks(battle.Hero(), 3), 3) << "from the caster's energy";
  battle.EndTurn();
  battle.EndTurn();
  // Two more turn ends finish buff 1 and bring buff 2 to its second release, after which it loops
  // again. Buffs 2 and 3 remain.
  EXPECT_EQ(battle.Hero()->buffs.size(), 2);
  EXPECT_EQ(battle.host->specialRooms.size(), 2);
}

TEST(Buffs, SomeEndWithACasterWhoIsGone) {
  Arena battle({.skills = R"({"ID": 10, "skillTargetType": "Player",
                              "buffList": [{"ID": 1, "times": 1, "releaseWhenSpellcasterDies": true}]})"});
  // The second dummy keeps the battle going once the caster is dead.
  battle.Start(Arena::Deck({}), {kDummy, kDummy});
  battle.Fire(battle.Enemy(), 10);
  battle.Enemy()->SetUnitState(UnitState::Dead);
  battle.driver.Run(1);
  // The caster must be gone from the board, not merely dead, so that the buff has to notice the
  // loss without a unit to ask.
  ASSERT_EQ(battle.Enemy(), nullptr);
  battle.EndTurn();
  EXPECT_THAT(battle.Hero()->buffs, IsEmpty());
}

TEST(Buffs, ApplyEffectsCanFillTheNewMaximum) {
  Arena battle;
  battle.Start(Arena::Deck({}), {kDummy});
  Give(battle.Enemy(),
       R"({"ID": 1, "effects": ["HealthPointMax 30"], "applyEffects": ["FullHPWhenApplyBuff, Item 1 1"]})");
  // The maximum has to rise from 20 to 50 before the health is filled, or the fill would stop at
  // 20.
  EXPECT_EQ(battle.Health(battle.Enemy()), 50);
  EXPECT_EQ(battle.Life(), 21);
}

TEST(Unit, OnePassiveDoesNotStack) {
  Arena battle(
      {.skills = R"({"ID": 771, "skillType": "PassiveSkill", "effects": ["Damage 1"]},
                             {"ID": 772, "skillType": "PassiveSkill", "effects": ["Damage 10"]})",
       .units = Arena::Foe(10, R"("passiveSkillStatus": "Skill 771, Skill 771, Skill 772, Skill 772")")});
  battle.Start(Arena::Deck({}), {10});
  // Two copies of 771 count once and two of 772 count twice: 1 + 10 + 10. Removing 772 then takes
  // away one copy and leaves 11.
  EXPECT_EQ(battle.Read(battle.Enemy(), AttributeType::Damage), 21);
  battle.Enemy()->RemoveSkill(772);
  EXPECT_EQ(battle.Read(battle.Enemy(), AttributeType::Damage), 11);
}

TEST(Unit, TheDeadDoNotRecoverAndNeedNoRoom) {
  Arena battle;
  battle.Camps().CreatePlayer();
  // No battle has been started, so there is no slot for the minion, and the call reports that with
  // a null pointer.
  EXPECT_EQ(battle.Camps().SummonUnit(*battle.Hero(), kDummy, false), nullptr);
  battle.Hero()->SetUnitState(UnitState::Dead);
  battle.Hero()->RecoverEvent();
  battle.driver.Run(1);
  EXPECT_EQ(battle.Hero()->GetUnitState(), UnitState::Dead);
}

// Among equal speeds the unit placed later goes first, so 10, 10, 5 gives 1, 0, 2. The list is
// filled in board order before sorting.
TEST(Camps, EqualSpeedsFallInAFixedOrder) {
  const struct {
    std::vector<float> speeds;
    std::vector<int> order;
  } cases[] = {{{10, 10, 5}, {1, 0, 2}}, {{5, 10, 10}, {2, 1, 0}}};
  for (const auto& [speeds, order] : cases) {
    Arena battle;
    battle.Start(Arena::Deck({}), {kDummy, kDummy, kDummy});
    UnitList units;
    for (int i = 0; i < 3; ++i)
      units.emplace_back(battle.Enemy(i))->SetBasicAttribute(AttributeType::Speed, speeds[i]);
    SortBySpeed(units);
    EXPECT_THAT(units, ElementsAre(battle.Enemy(order[0]), battle.Enemy(order[1]), battle.Enemy(order[2])));
  }
}

TEST(Camps, MinionsFillFreeSlotsWaitARoundAndFallWithTheirSummoner) {
  Arena battle(
      {.skills = R"({"ID": 10, "skillTargetType": "Self", "effects": ["Unit 2 BeSummoned 3, InheritHP"]},
                             {"ID": 11, "skillSelectType": "Select", "effects": ["Damage 50"]})",
       .units = Arena::Foe(10, R"("skillStatus": "Skill 10")", "HealthPoint -5")});
  battle.Start(Arena::Deck({}), {10}, /*summonSlots=*/2);
  Give(battle.Enemy(), R"({"ID": 1, "times": 2, "effects": ["InheritBuff"]})");
  // Three minions are called into two slots, so two appear. They take over the summoner's 15
  // health and its two stacks, and they do not strike in the round of their arrival.
  battle.EndTurn();
  const UnitList minions = battle.Camps().GetAliveUnitsByID(kBrute);
  ASSERT_EQ(minions.size(), 2);
  EXPECT_EQ(battle.Life(), 20);
  EXPECT_EQ(battle.Health(minions[0]), 15);
  EXPECT_EQ(battle.Stacks(minions[0], 1), 2);

  battle.Fire(battle.Hero(), 11, minions[0]);
  // The summoner refills the slot that was just freed. Only the surviving minion strikes this
  // time, 20 to 16, because the new one waits.
  battle.EndTurn();
  EXPECT_EQ(battle.Camps().GetAliveUnitsByID(kBrute).size(), 2);
  EXPECT_EQ(battle.Life(), 16);

  // The minions fall with their summoner, which empties the enemy side and wins the battle.
  battle.Fire(battle.Hero(), 11, battle.Enemy());
  EXPECT_THAT(battle.outcomes, ElementsAre("BattleEnd"));
}

// The dying foe first summons a unit and then orders it to fire skill 2. The newcomer keeps the
// battle from being won, and its blow takes 4.
TEST(Camps, TheDeadCanStillSummonAndGiveOrders) {
  Arena battle({.skills = R"({"ID": 10, "skillType": "PassiveSkill",
                              "effects": ["on Dead: Unit 1 BeSummoned 1, Unit 1 FireSkill 2"]},
                             {"ID": 11, "skillSelectType": "Select", "effects": ["Damage 50"]})",
                .units = Arena::Foe(10, R"("passiveSkillStatus": "Skill 10")")});
  battle.Start(Arena::Deck({}), {10});
  battle.Fire(battle.Hero(), 11, battle.Enemy());
  EXPECT_THAT(battle.outcomes, IsEmpty());
  EXPECT_EQ(battle.Life(), 16);
}

TEST(Intents, RotationsWalkOrDrawWithoutRepeatsAndNeverHang) {
  const struct {
    const char* rotation;
    std::vector<int> changes;  // Of the index, from one turn to the next.
  } cases[] = {{"Skill 751, Skill 751, Skill 751", {1, 1, -2, 1}},
               {"random 1 of Skill 751", {0, 0, 0, 0}},
               {"random 2 of Skill 751, Skill 751", {0, 0, 0, 0}},
               {"random 1 of Skill 751, Skill 751", {}},
               {"random 0 of Skill 751, Skill 751", {}}};
  // A draw that avoids repeats has nothing else to pick when the pool holds one entry, and it must
  // still return. Four turns are enough to see the plain rotation wrap from index 2 to 0.
  for (const auto& [rotation, changes] : cases) {
    Arena battle({.units = Arena::Foe(10, fmt::format(R"("skillStatus": "{}")", rotation))});
    battle.Start(Arena::Deck({}), {10});
    for (int turn = 0; turn < 4; ++turn) {
      const int before = battle.Enemy()->selectedSkillIndex;
      battle.EndTurn();
      // An empty list means that the first index is up to chance. With two entries and no repeats,
      // the index must then flip between 0 and 1.
      EXPECT_EQ(battle.Enemy()->selectedSkillIndex, changes.empty() ? 1 - before : before + changes[turn])
          << rotation;
    }
  }
}

TEST(Intents, AnEnemyFasterThanTheHeroChoosesOnTheSpot) {
  Arena battle;
  battle.StartRoom(Arena::Deck({}), {{.unitID = kBrute, .unitPos = {5, 0}, .speed = 200}});
  // At speed 200 the brute acts before the hero's first turn, so its blow has landed by the time
  // the room has started, without an EndTurn.
  EXPECT_EQ(battle.Life(), 16);
}

// The hero's effect raises an attacker's damage by half, so 4 shows as 6, and three repeats as
// 3x6. A nested skill 2 puts its 6 in place of the 5 block. A skill that calls itself must end the
// search with an empty number.
TEST(Intents, TheNumberIsWhatTheSkillWouldDo) {
  const struct {
    const char* entry;
    const char* target;
    const char* effects;
    const char* number;
  } cases[] = {{"Skill 10", "Player", "Damage 4", "6"},
               {"Skill 10 3", "Player", "Damage 4", "3x6"},
               {"Skill 10", "Player", "Damage -2", "0"},
               {"Skill 10", "Self", "DefensePower 5", "5"},
               {"Skill 10", "Self", "HealthPoint 7", "7"},
               {"Skill 10", "Teammate", "Target HealthPoint 3", "3"},
               {"Skill 10", "LibraryCard", "SkillTargetCount 2", "2"},
               {"Skill 10", "Self", "DefensePower 5, Skill 2", "6"},
               {"Skill 10", "Self", "Skill 10", ""}};
  for (const auto& [entry, target, effects, number] : cases) {
    Arena battle({.skills = fmt::format(
                      R"({{"ID": 10, "intentIcon": "i", "skillTargetType": "{}", "effects": ["{}"]}})",
                      target, effects),
                  .units = Arena::Foe(10, fmt::format(R"("skillStatus": "{}")", entry)),
                  .heroEffects = R"("on UnderAttack: Target Damage +50%")"});
    battle.Start(Arena::Deck({}), {10});
    EXPECT_TRUE(battle.Enemy()->showIntent) << effects;
    EXPECT_EQ(battle.Enemy()->intentNumber, number) << effects;
  }
}

// The card halves the brute's damage, and the number changes from 4 to 2 right after the play,
// without waiting for a new turn. When the hero cannot see intents, the number stays at its old 4.
TEST(Intents, TheyFollowThePlaysUnlessTheHeroCannotSeeThem) {
  for (const bool isBlind : {false, true}) {
    Arena battle({.cards = Arena::Card(10, "Skill 10"),
                  .skills = R"({"ID": 10, "buffList": [{"ID": 1, "effects": ["Damage -50%"]}]})"});
    if (isBlind) battle.host->rules.modifiers = {AttributeType::UnableSeeEnemyHint};
    battle.Start(Arena::Deck({10}), {kBrute});
    battle.Play(10);
    EXPECT_EQ(battle.Enemy()->showIntent, !isBlind);
    EXPECT_EQ(battle.Enemy()->intentNumber, isBlind ? "4" : "2");
  }
}

}  // namespace
}  // namespace tavrin
