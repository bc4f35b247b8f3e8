/*
 * Checks how queued skills are ordered, merged, timed and given targets, and how a status text is
 * turned into skills and events. Queue adds an entry to the game's skillInfos, frames stepped by
 * the driver take entries out, and Settle runs on until the work is done. Tests that need a skill
 * caught in mid-swing step a few frames or wait for isSkillRunning before they interfere. Popup
 * numbers on the struck unit serve as the record of which blows landed and in what order.
 */
#include "support/arena.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Copies the pool from front to back without draining it. The value paired with each ID is its
// number of repeats.
std::vector<std::pair<int, float>> Queued() {
  std::vector<std::pair<int, float>> entries;
  for (const SkillInfo& entry : Arena::Game().skillInfos)
    entries.emplace_back(entry.skill.ID, entry.skill.value);
  return entries;
}

// Skills with joinPool false pass the waiting ones and sort by rising prior, so 11 leads, and 10
// and 12 tie and keep their queue order. Skill 13 keeps the head of the line. The two neighbouring
// 14s merge into a value of 2, but the third is cut off from them by skill 1.
TEST(SkillPool, ReactionsGoFirstByPriorAndRepeatsMerge) {
  Arena battle(
      {.skills = R"({"ID": 10, "joinPool": false, "prior": 2}, {"ID": 11, "joinPool": false, "prior": 1},
                             {"ID": 12, "joinPool": false, "prior": 2}, {"ID": 13, "fireWithPreviousSkill": true},
                             {"ID": 14})"});
  battle.Start(Arena::Deck({}), {kDummy});
  for (const int skillID : {13, 14, 14, 1, 14, 10, 11, 12}) battle.Queue(battle.Hero(), skillID);
  // This 14 follows another 14 from the same hero, yet it names a target and so stays a separate
  // entry.
  battle.Queue(battle.Hero(), 14, battle.Enemy());
  EXPECT_THAT(Queued(), ElementsAre(Pair(13, 1), Pair(11, 1), Pair(10, 1), Pair(12, 1), Pair(14, 2),
                                    Pair(1, 1), Pair(14, 1), Pair(14, 1)));
  battle.driver.Step();
  EXPECT_EQ(Queued().size(), 7) << "one entry in a frame";
}

TEST(SkillPool, ASwingLandsOnItsHitFrameAndOnlyReactionsOvertakeIt) {
  Arena battle(
      {.skills =
           R"({"ID": 10, "effects": ["Damage 1"]}, {"ID": 11, "joinPool": false, "effects": ["Damage 2"]})"});
  battle.Start(Arena::Deck({}), {kDummy});
  battle.Queue(battle.Hero(), 1, battle.Enemy(), 2.9f);
  // Two frames start the swing without reaching its hit. Skill 11 then lands before it, while
  // skill 10 waits behind it. The 2.9 repeats count as two blows of 6.
  battle.driver.Step(2);
  battle.Queue(battle.Hero(), 10);
  battle.Queue(battle.Hero(), 11);
  battle.Settle();
  EXPECT_THAT(battle.View(battle.Enemy()).numbers,
              ElementsAre("2 9E0200", "6 9E0200", "6 9E0200", "1 9E0200"));
}

TEST(SkillPool, ASecondSwingOrAFlinchLosesNoSkill) {
  Arena battle({.skills = R"({"ID": 10, "joinPool": false, "effects": ["Damage 1, PlayAnimation 100"]},
                             {"ID": 11, "joinPool": false, "skillTargetType": "Player", "effects": ["Damage 1"]})"});
  battle.Start(Arena::Deck({kCut}), {kDummy});
  battle.Release(kCut, battle.Enemy());
  // Five frames in, the cut has not landed yet. The hero's second swing and the blow that makes
  // him flinch both arrive now, and the 6 and the 1 must still reach the enemy.
  battle.driver.Step(5);
  battle.Queue(battle.Hero(), 10);
  battle.Queue(battle.Enemy(), 11);
  battle.Settle();
  EXPECT_THAT(battle.View(battle.Enemy()).numbers, ElementsAre("6 9E0200", "1 9E0200"));
}

TEST(SkillPool, AnAttackerThatLeavesInMidSwingFreesTheBoard) {
  for (const char* blow : {"Damage 20", "TargetDisappear"}) {
    Arena battle(
        {.skills = fmt::format(
             R"({{"ID": 10, "joinPool": false, "skillSelectType": "Select", "effects": ["{}"]}})", blow)});
    battle.Start(Arena::Deck({}), {kBrute, kDummy});
    battle.Game().TurnPass();
    // Without this wait the blow could fall before the brute's swing begins, and the test would
    // prove nothing about leaving in the middle of it. A landed swing would have cost the hero 4.
    ASSERT_TRUE(battle.driver.WaitUntil([&] { return battle.Game().isSkillRunning; }));
    battle.Fire(battle.Hero(), 10, battle.Enemy(0));
    EXPECT_EQ(battle.Game().curTurn, 2) << blow;
    EXPECT_EQ(battle.Life(), 20) << blow;
    EXPECT_EQ(battle.Enemy(0), nullptr) << blow;
  }
}

// The figure has no animation 500 and thus no hit frame to wait for, so the damage must not depend
// on one.
TEST(SkillPool, AnAnimationThatTheFigureLacksFiresAtOnce) {
  Arena battle({.skills = R"({"ID": 10, "effects": ["Damage 1, PlayAnimation 500"]})"});
  battle.Start(Arena::Deck({}), {kDummy});
  battle.Fire(battle.Hero(), 10);
  EXPECT_EQ(battle.Health(battle.Enemy()), 19);
}

TEST(SkillPool, SpacedRepeatsHoldTheTurnAndStopWhenAFiringFails) {
  Arena battle(
      {.skills = R"({"ID": 10, "skillSelectType": "Select", "fireConditions": "Target HealthPoint > 17",
                              "effects": ["Damage 1, SkillMultiplyDelay 500"]})"});
  battle.Start(Arena::Deck({}), {kDummy});
  // Of nine repeats half a second apart, two land within 0.7 seconds, and the passed turn is still
  // held. The third takes the enemy from 18 to 17, the condition then fails, and the other six are
  // dropped.
  battle.Queue(battle.Hero(), 10, battle.Enemy(), 9);
  battle.Game().TurnPass();
  battle.driver.Run(0.7f);
  EXPECT_EQ(battle.Health(battle.Enemy()), 18);
  EXPECT_EQ(battle.Game().gameState, GameState::UnitTurn);
  battle.Settle();
  EXPECT_EQ(battle.Health(battle.Enemy()), 17);
}

TEST(SkillPool, AnEnemysConditionsReadTheHero) {
  Arena battle(
      {.skills =
           R"({"ID": 10, "skillTargetType": "Player", "fireConditions": "Energy == 3", "effects": ["Damage 1"]})"});
  battle.Start(Arena::Deck({kCut}), {kDummy});
  // The first firing finds the hero at 3 energy and takes a card. Playing the cut costs energy and
  // a card of its own, so the second firing fails and Life stops at 18, not 17.
  battle.Fire(battle.Enemy(), 10);
  battle.Play(kCut);
  battle.Fire(battle.Enemy(), 10);
  EXPECT_EQ(battle.Life(), 18);
}

TEST(SkillPool, ASkillWithNobodyToStrikeIsSkipped) {
  Arena battle({.skills = R"({"ID": 10, "skillTargetType": "LastAttacker", "effects": ["Damage 1"]},
                             {"ID": 11, "skillTargetType": "Death", "effects": ["Damage 1"]},
                             {"ID": 12, "skillTargetType": "LastTarget", "effects": ["Damage 1"]},
                             {"ID": 13, "skillSelectType": "Select", "effects": ["Damage 20"]})"});
  battle.Start(Arena::Deck({}), {kDummy, kDummy});
  battle.Fire(battle.Hero(), 13, battle.Enemy(1));
  // Gives the dead enemy time to leave the board, so that skill 12 looks for a last target that is
  // gone. The others lack a chosen target, an attacker, a Death or an entry in the data.
  battle.driver.Run(1);
  for (const int skillID : {12, 1, 10, 11, 999}) battle.Fire(battle.Hero(), skillID);
  EXPECT_EQ(battle.Health(battle.Enemy(0)), 20);
}

TEST(SkillPool, TargetsAreFoundByKind) {
  Arena battle(
      {.skills = R"({"ID": 10, "joinPool": false, "skillTargetType": "LastAttacker", "effects": ["Damage 3"]},
      {"ID": 11, "targetCount": 9, "targetConditions": "Target HealthPoint < 20", "effects": ["Damage 1, Skill 12"]},
      {"ID": 12, "skillTargetType": "LastTarget", "effects": ["Damage 2"]},
      {"ID": 13, "skillTargetType": "Teammate", "exceptSelf": true, "effects": ["Target DefensePower 4"]},
      {"ID": 14, "effects": ["SummonDeath"]})",
       .heroEffects = R"("on UnderAttack: Skill 10", "TakeDeathAsTarget")"});
  battle.Start(Arena::Deck({}), {kDummy, kBrute});
  battle.EndTurn();
  EXPECT_EQ(battle.Health(battle.Enemy(1)), 17) << "thorns";
  // The brute is the one enemy below 20, so nine allowed targets shrink to one. It loses 1, and
  // then skill 12 follows the last target for 2 more, 17 to 14.
  battle.Fire(battle.Hero(), 11);
  EXPECT_EQ(battle.Health(battle.Enemy(1)), 14);
  EXPECT_EQ(battle.Health(battle.Enemy(0)), 20);
  battle.Fire(battle.Enemy(0), 13);
  EXPECT_EQ(battle.Block(battle.Enemy(1)), 4);
  battle.Fire(battle.Hero(), 14);
  battle.EndTurn();
  // The Death takes the brute's blow of 4 in the hero's place and drops from 444.
  EXPECT_EQ(battle.Health(battle.Death()), 440) << "the decoy";
}

TEST(StatusDispatcher, QueuesSkillsFirstThenRaisesEachCommandInOrder) {
  Arena battle({.skills = R"({"ID": 10, "skillType": "EventSkill", "effects": ["EventStatus, Report 9"]},
                             {"ID": 11, "effects": ["EventStatus, Report 8"]})"});
  std::vector<std::string> heard;
  // Recording the pool size at the moment of each event shows whether the skills were queued
  // before or after it was raised.
  const auto note = [&](const char* event, int a, int b = 0) {
    heard.push_back(fmt::format("{} {} {}, {} queued", event, a, b, battle.Game().skillInfos.size()));
  };
  const Connection connections[] = {
      EventManager::OnItemQuantityChangeEvent().Connect(
          [&](int ID, int change) { note("item", ID, change); }),
      EventManager::OnDialogEvent().Connect(
          [&](int ID, DialogState state) { note("dialog", ID, static_cast<int>(state)); }),
      EventManager::OnReportEvent().Connect([&](int ID) { note("report", ID); })};

  EventManager::Status(Spelled<Status>("Skill 10, Report 1"));
  EXPECT_THAT(heard, ElementsAre("report 1 0, 0 queued")) << "there is no hero to fire a skill";

  heard.clear();
  battle.Camps().CreatePlayer();
  // Both skills are already queued when the item event arrives, although one is written after the
  // dialog. Report 9 comes later, once skill 10 has left the pool and fired. Skill 11 is no
  // EventSkill, so its Report 8 stays unheard.
  EventManager::Status(Spelled<Status>("Item 1 -2, Skill 10, Dialog 4 Finish, Skill 11, Room 5"));
  battle.driver.Run(1);
  EXPECT_THAT(heard, ElementsAre("item 1 -2, 2 queued", "dialog 4 3, 2 queued", "report 9 0, 1 queued"));
  EXPECT_THAT(battle.host->specialRooms, ElementsAre(5));
  EXPECT_THAT(battle.Game().skillInfos, IsEmpty());
}

}  // namespace
}  // namespace tavrin
