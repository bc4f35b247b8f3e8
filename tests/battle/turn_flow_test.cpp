/*
 * Plays whole battles and checks how turns pass, who may act, and which single outcome a battle
 * ends with. Start sets the board, Play and EndTurn move the battle on, and the names of the
 * endings collect in outcomes: BattleEnd, GameOver or KillDeath. An ending can take a while to be
 * reported, so several tests run the driver for five seconds, which also gives a wrong second
 * outcome time to show up. Rule changes on the host, such as DeathAppearedEarlier, are set before
 * Start because the opening of the battle reads them.
 */
#include "support/arena.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Tests append further skills to this text, each time with a leading comma. Its 500 damage is more
// than the Death's 444 health, so it kills him as well as ordinary foes.
const std::string kSlay = R"({"ID": 10, "skillSelectType": "Select", "effects": ["Damage 500"]})";

TEST(TurnFlow, AVictoryClearsTheBoardForTheNextBattle) {
  Arena battle({.cards = Arena::Card(10, "Skill 11, Skill 10"), .skills = kSlay + R"(,
      {"ID": 11, "skillTargetType": "Self", "effects": ["DefensePower 5"],
       "buffList": [{"ID": 1, "type": "Buff", "times": 1}, {"ID": 2, "times": 1}]})"});
  // The second round runs on the same Arena, so whatever the first victory failed to clear would
  // show up in it. Outcomes must be empty again after the second Start.
  for (int fought = 1; fought <= 2; ++fought) {
    battle.Start(Arena::Deck({10, 10}), {kBrute, kDummy});
    EXPECT_EQ(battle.Game().curTurn, 1);
    EXPECT_EQ(battle.Life(), 20);
    battle.Play(10, battle.Enemy(0));
    EXPECT_THAT(battle.outcomes, IsEmpty());
    battle.Play(10, battle.Enemy(1));
    battle.driver.Run(5);

    EXPECT_THAT(battle.outcomes, ElementsAre("BattleEnd"));
    // Neither term can be negative, so a sum of zero means that no card is left in the draw pile,
    // the hand or the discard pile.
    EXPECT_EQ(battle.Life() + battle.Discard().size(), 0);
    EXPECT_THAT(battle.Camps().GetAllUnits(), ElementsAre(battle.Hero()));
    EXPECT_EQ(battle.Block(battle.Hero()), 0);
    EXPECT_EQ(battle.Stacks(battle.Hero(), 1), 0);
    // Buff 2 gives no type and counts as CannotRemove. Two plays in each battle add two stacks: 2
    // after the first, 4 after the second.
    EXPECT_EQ(battle.Stacks(battle.Hero(), 2), 2 * fought) << "a CannotRemove buff lasts the run";
  }
}

// Eleven cards lose 4 a turn: 7 remain with 2 of them in the draw pile, then 3 that are all in
// hand, and the third blow of 4 finds too few.
TEST(TurnFlow, DamageTakesTheDrawPileThenTheHandThenTheHero) {
  Arena battle;
  battle.Start(Arena::Padded({}, 11), {kBrute});
  battle.EndTurn();
  EXPECT_EQ(battle.Library().size(), 2);
  battle.EndTurn();
  EXPECT_THAT(battle.Library(), IsEmpty());
  EXPECT_EQ(battle.Hand().size(), 3);
  battle.EndTurn();
  battle.driver.Run(5);
  EXPECT_THAT(battle.outcomes, ElementsAre("GameOver"));
  EXPECT_THAT(battle.View(battle.Hero()).lines, Contains("PopupDesc5"));
}

// The blow takes all 20 cards, but the same skill then deals one. The hero's fall must be judged
// after the whole skill, which leaves him at 1.
TEST(TurnFlow, ACardThatComesWithTheLastBlowKeepsTheHeroInTheBattle) {
  Arena battle({.skills = R"({"ID": 10, "skillTargetType": "Player", "effects": ["Damage 20, Item 1 1"]})",
                .units = Arena::Foe(10, R"("skillStatus": "Skill 10")")});
  battle.Start(Arena::Deck({}), {10});
  battle.EndTurn();
  EXPECT_THAT(battle.outcomes, IsEmpty());
  EXPECT_EQ(battle.Game().curTurn, 2);
  EXPECT_EQ(battle.Life(), 1);
}

TEST(TurnFlow, PlayingTheLastCardKillsEvenIfItWouldWin) {
  Arena battle({.cards = Arena::Card(10, "Skill 10"), .skills = kSlay});
  // The deck is given bare, without the padding of Arena::Deck, so this card is the hero's whole
  // life. Playing it ends the battle before its skill can land.
  battle.Start({10}, {kDummy});
  battle.Play(10);
  EXPECT_THAT(battle.outcomes, ElementsAre("GameOver"));
  EXPECT_EQ(battle.Health(battle.Enemy()), 20);
}

// Again a deck of one card, but here the dying effect refills the draw pile with three blanks. The
// hero lives and his cut still lands for 6.
TEST(TurnFlow, ADyingEffectSavesTheHero) {
  Arena battle({.heroEffects = R"("on Dying: HealthPoint 1, Item 2 3")"});
  battle.Start({kCut}, {kDummy});
  battle.Play(kCut);
  EXPECT_THAT(battle.outcomes, IsEmpty());
  EXPECT_THAT(battle.Library(), ElementsAre(kBlank, kBlank, kBlank));
  EXPECT_EQ(battle.Health(battle.Enemy()), 14);
}

// Skill 10 wins at once, and the animation of skill 11 delays the hero's own blow into the wait
// before BattleEnd.
TEST(TurnFlow, AHeroWhoFallsWhileTheVictoryIsPendingOnlyLoses) {
  Arena battle({.cards = Arena::Card(10, "Skill 10, Skill 11"), .skills = kSlay + R"(,
      {"ID": 11, "skillTargetType": "Self", "effects": ["TakeDamage 50, PlayAnimation 100"]})"});
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.Play(10);
  // Proves that the victory is really pending. Otherwise a plain defeat would pass the check
  // below.
  ASSERT_TRUE(battle.Game().isWaitToBattleEnd);
  battle.driver.Run(5);
  EXPECT_THAT(battle.outcomes, ElementsAre("GameOver"));
}

// The hero dies by playing his last card, and his dying order makes the Death, unit 44, strike
// himself for 5000. The event for that death is still raised, but it must not add KillDeath to the
// GameOver.
TEST(TurnFlow, ADeathThatFollowsTheHerosIsNoKill) {
  Arena battle({.cards = Arena::Card(10, "Skill 751"),
                .skills = R"({"ID": 10, "skillType": "EventSkill", "skillTargetType": "Self",
                              "effects": ["TakeDamage 5000"]})",
                .heroEffects = R"("on Dead: Unit 44 FireSkill 10")"});
  battle.host->rules.modifiers = {AttributeType::DeathAppearedEarlier};
  int deathsOfTheDeath = 0;
  const Connection noting = EventManager::OnBossDeathDeathEvent().Connect([&] { ++deathsOfTheDeath; });
  battle.Start({10}, {kDummy});
  // A Death who failed to appear would make the test meaningless, so it stops here.
  ASSERT_NE(battle.Death(), nullptr);
  battle.Play(10);
  battle.driver.Run(5);
  EXPECT_EQ(deathsOfTheDeath, 1) << "he strikes himself down after the hero has fallen";
  EXPECT_THAT(battle.outcomes, ElementsAre("GameOver"));
}

TEST(TurnFlow, NothingKillsTheHeroOnceHeHasWon) {
  Arena battle({.cards = Arena::Card(10, "Skill 10"),
                .skills = kSlay,
                .heroEffects = R"("on BattleEnd: HealthPoint -5000")"});
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.Play(10);
  // The effect that runs on BattleEnd takes 5000 life, yet it must neither kill the hero nor add a
  // second outcome.
  EXPECT_THAT(battle.outcomes, ElementsAre("BattleEnd"));
  EXPECT_TRUE(battle.Hero()->IsAlive());
}

TEST(TurnFlow, ADeathAtTheTurnsStartIsNotOverwritten) {
  // Both moments lie inside the start of a turn. The condition on turn 2 lets Start finish first,
  // and the code that opens the turn must then leave the BattleEnd state as it is.
  for (const char* moment : {"TurnStart", "TurnStartFinish"}) {
    Arena battle({.heroEffects = fmt::format(R"("on {} if CurTurn == 2: HealthPoint -5000")", moment)});
    battle.Start(Arena::Deck({}), {kDummy});
    battle.EndTurn();
    EXPECT_THAT(battle.outcomes, ElementsAre("GameOver")) << moment;
    EXPECT_EQ(battle.Game().gameState, GameState::BattleEnd) << moment;
  }
}

TEST(TurnFlow, TheLastEnemyMayDisappear) {
  Arena battle({.cards = Arena::Card(10, "Skill 10"),
                .skills = R"({"ID": 10, "skillSelectType": "Select", "effects": ["TargetDisappear"]},
                             {"ID": 11, "skillTargetType": "Self", "effects": ["TargetDisappear"]})",
                .units = Arena::Foe(10, R"("skillStatus": "Skill 11")")});
  battle.Start(Arena::Deck({10}), {kDummy, 10});
  // The played card removes the dummy while foe 10 still stands, so nothing is decided. Foe 10
  // then removes itself on its own turn, and that counts as a victory although nobody was killed.
  battle.Play(10);
  EXPECT_THAT(battle.outcomes, IsEmpty());
  battle.EndTurn();
  EXPECT_THAT(battle.outcomes, ElementsAre("BattleEnd"));
}

// Unit 10 has CampID 1 and fights on the hero's side, so it need not die. Skill 11 fires itself
// again without end, and the victory must not wait for the pool to run dry.
TEST(TurnFlow, AlliesAndAnEndlessChainDoNotKeepABattleGoing) {
  Arena battle(
      {.cards = Arena::Card(10, "Skill 10, Skill 11"),
       .skills = kSlay + R"(, {"ID": 11, "skillTargetType": "Self", "effects": ["SkillFireAgain"]})",
       .units =
           R"({"ID": 10, "figure": "stick", "basicStatus": "CampID 1, HealthPoint 5, HealthPointMax 5"})"});
  battle.Start(Arena::Deck({10}), {10, kDummy});
  battle.Play(10, battle.Enemy(1));
  EXPECT_THAT(battle.outcomes, ElementsAre("BattleEnd"));
}

// The hero, unit 86, opens two turns because ActAgain holds while CurTurn is 1. Unit 10 goes
// before the brute by speed, although the brute is listed first. CannotAct leaves its turn start
// announced but stops its blow, so only the brute's 4 comes off the 20.
TEST(TurnFlow, UnitsActBySpeedUnlessTheyCannotOrMayAgain) {
  Arena battle({.skills = R"({"ID": 10, "skillType": "PassiveSkill", "effects": ["CannotAct"]})",
                .units = Arena::Foe(10, R"("skillStatus": "Skill 2, Skill 10")"),
                .heroEffects = R"("if CurTurn == 1: ActAgain")"});
  std::vector<int> turns;
  const Connection noting =
      EventManager::OnTurnStartEvent().Connect([&](Unit* unit) { turns.push_back(unit->ID); });
  battle.StartRoom(Arena::Deck({}), {{.unitID = kBrute, .unitPos = {5, 0}, .speed = 1},
                                     {.unitID = 10, .unitPos = {6, 0}, .speed = 2}});
  battle.EndTurn();
  battle.EndTurn();
  EXPECT_THAT(turns, ElementsAre(86, 86, 10, kBrute, 86));
  EXPECT_EQ(battle.Life(), 16);
}

// Foe 10 dies as its turn starts, before its skill 2 can cost the hero 4. Foe 11 kills itself in
// the middle of its turn while its order still runs a chain of two animations on another unit. The
// turn must pass in both cases, leaving the hero and the dummy.
TEST(TurnFlow, AnEnemyThatDiesOnItsOwnTurnPassesIt) {
  Arena battle(
      {.skills = R"({"ID": 10, "skillType": "PassiveSkill", "effects": ["on TurnStart: HealthPoint -20"]},
                             {"ID": 11, "skillTargetType": "Self", "effects": ["TakeDamage 20, Unit 1 FireSkill 12"]},
                             {"ID": 12, "skillTargetType": "Self", "effects": ["PlayAnimation 100, Skill 13"]},
                             {"ID": 13, "skillTargetType": "Self", "effects": ["PlayAnimation 100"]})",
       .units = Arena::Foe(10, R"("skillStatus": "Skill 2, Skill 10")") + "," +
                Arena::Foe(11, R"("skillStatus": "Skill 11")")});
  battle.Start(Arena::Deck({}), {10, 11, kDummy});
  battle.EndTurn();
  EXPECT_EQ(battle.Game().curTurn, 2);
  EXPECT_EQ(battle.Life(), 20);
  EXPECT_EQ(battle.Camps().GetAllUnits().size(), 2);
}

// One EndTurn leads to turn 2, where the Death is still absent, and the next to turn 3, where he
// arrives. With NoDeath the hints and the hero's lines must be missing too, not just the Death
// himself.
TEST(TurnFlow, TheDeathIsAnnouncedAndComesOnHisTurn) {
  for (const bool isBarred : {false, true}) {
    Arena battle({.heroEffects = isBarred ? R"("DeathAppearTurn =3, NoDeath")" : R"("DeathAppearTurn =3")"});
    std::vector<std::string> hints;
    const Connection noting =
        EventManager::OnHintEvent().Connect([&](const std::string& key) { hints.push_back(key); });
    battle.Start(Arena::Deck({}), {kDummy});
    battle.EndTurn();
    EXPECT_EQ(battle.Death(), nullptr);
    battle.EndTurn();

    using Keys = std::vector<std::string>;
    EXPECT_EQ(battle.Death() == nullptr, isBarred);
    EXPECT_EQ(hints, (isBarred ? Keys() : Keys{"UI82", "UI83"}));
    EXPECT_EQ(battle.View(battle.Hero()).lines, (isBarred ? Keys() : Keys{"PopupDesc0", "PopupDesc1"}));
  }
}

TEST(TurnFlow, TheDeathCarriesHisWoundsUntilHeIsKilled) {
  Arena battle({.cards = Arena::Card(10, "Skill 10"),
                .skills = R"({"ID": 10, "skillSelectType": "Select", "effects": ["Damage 221"]})"});
  battle.host->rules.modifiers = {AttributeType::DeathAppearedEarlier};
  battle.Start(Arena::Deck({10, 10}), {kDummy});
  // 444 - 221 leaves 223. DeathHPState stays at 3 here and reads 2 once he returns with those 223
  // in the next battle.
  battle.Play(10, battle.Death());
  EXPECT_EQ(battle.Read(battle.Death(), AttributeType::DeathHPState), 3) << "wounds leave the band alone";
  battle.Play(10);
  EXPECT_THAT(battle.outcomes, ElementsAre("BattleEnd"));
  EXPECT_EQ(battle.host->deathHealthAtCheckpoint, 223);
  // The Death leaves with the battle, so both places that point to him must be cleared before the
  // next Start.
  EXPECT_EQ(battle.Game().bossDeath, nullptr);
  EXPECT_EQ(battle.Camps().bossDeath, nullptr);

  battle.Start(Arena::Deck({10, 10}), {kDummy});
  EXPECT_EQ(battle.Health(battle.Death()), 223);
  EXPECT_EQ(battle.Read(battle.Death(), AttributeType::DeathHPState), 2);
  // Two more hits of 221 exceed the 223 he has left, though one alone would not.
  battle.Play(10, battle.Death());
  battle.Play(10, battle.Death());
  battle.driver.Run(5);
  EXPECT_THAT(battle.outcomes, ElementsAre("KillDeath"));
}

// One blow meets two conditions for an ending, the Death's fall and an empty room. KillDeath wins,
// and no BattleEnd may follow it.
TEST(TurnFlow, AreaDamageThatKillsTheDeathAndTheRoomHasOneOutcome) {
  Arena battle({.cards = Arena::Card(10, "Skill 10, AOEAttack"), .skills = kSlay});
  battle.host->rules.modifiers = {AttributeType::DeathAppearedEarlier};
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.Play(10);
  battle.driver.Run(5);
  EXPECT_THAT(battle.outcomes, ElementsAre("KillDeath"));
}

TEST(TurnFlow, ATimedEquipmentEndsTheTurnByTheClock) {
  Arena battle({.cards = R"({"ID": 10, "cardAbilityType": "Equip", "effects": ["CostEnergy 0, ToEquip"],
      "buffs": [{"isTimer": true, "times": 4, "releaseEffects": ["TurnPass"]}]})"});
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.Play(10);
  // After one second the count shown has gone from 4 to 3 and the turn still holds. Eight more
  // seconds are ample for the rest, and running out releases TurnPass without a click from the
  // player.
  battle.driver.Run(1);
  EXPECT_EQ(battle.screen->equipTimes, "3");
  EXPECT_EQ(battle.Game().curTurn, 1);
  battle.driver.Run(8);
  EXPECT_EQ(battle.Game().curTurn, 2);
}

TEST(TurnFlow, AResetCancelsWhatIsUnderWay) {
  Arena battle({.cards = Arena::Card(10, "Skill 10 5"), .skills = R"(
      {"ID": 10, "skillSelectType": "Select", "effects": ["Damage 1, SkillMultiplyDelay 500"]})"});
  battle.Start(Arena::Deck({10, kCut}), {kBrute});
  battle.Release(10, battle.Enemy());
  battle.Queue(battle.Enemy(), kHitHero);
  battle.Game().TurnPass();
  // Three frames are enough for the first of five hits. The reset then has to drop the other four,
  // which would have landed within the five seconds below, along with the enemy's queued skill and
  // the passed turn.
  battle.driver.Step(3);
  battle.Game().ResetBattle(true);
  battle.driver.Run(5);
  EXPECT_EQ(battle.Health(battle.Enemy()), 19);
  EXPECT_THAT(battle.Discard(), IsEmpty());
  EXPECT_EQ(battle.Game().selectedUnit, battle.Hero());
}

TEST(TurnFlow, OnlyAFightStartsTurnsAndTheHeroWalksOnAtThePlayersPace) {
  for (const bool walksFast : {false, true}) {
    Arena battle;
    battle.host->walksFast = walksFast;
    // The battle is started through the event instead of Arena::Start, so the hero has to be
    // created by hand.
    battle.Camps().CreatePlayer();
    EventManager::BattleStart(0, LevelType::Shop, 0);
    battle.Game().StartMove(18);
    battle.driver.Run(1.5f);
    // After 1.5 seconds the fast walker has arrived and the slow one is still on his way. After
    // three seconds both stand at 18, and a shop has begun no turn.
    EXPECT_EQ(battle.Game().IsHeroRunning(), !walksFast);
    battle.driver.Run(1.5f);
    EXPECT_NEAR(battle.Hero()->GetPosition().x, 18, 0.01);
    EXPECT_EQ(battle.Hero()->GetUnitState(), UnitState::Stand);
    EXPECT_EQ(battle.Game().gameState, GameState::BattleStart);
    EXPECT_EQ(battle.Game().curTurn, 0);
  }
}

// Everything that chance decides in a battle: shuffle, targets, dodges, criticals and intents.
std::vector<int> FightChallenge(int seed, std::uint32_t luck, float frameSeconds) {
  Arena battle(
      {.cards = Arena::Card(10, "Skill 10 2") + "," + Arena::Card(11, "Skill 10, Item 2 1"),
       .skills = R"({"ID": 10, "effects": ["Damage 2, CriticalHit 40, PlayAnimation 100"]},
                             {"ID": 11, "skillTargetType": "Teammate", "effects": ["Target DefensePower 2"]})",
       .units = Arena::Foe(10, R"("skillStatus": "random 1 of Skill 2, Skill 11, Skill 11 2")", "Dodge 30")},
      luck);
  battle.driver.frameSeconds = frameSeconds;
  // Both switches and the root seed are set before Start, because the shuffle already draws on
  // them.
  battle.host->rules.isChallenge = battle.host->shuffles = true;
  RandomManager::GetInstance()->SetChallengeRootSeed(seed);
  Arena::IDs deck;
  // The two cards alternate, so a different shuffle shows in the recorded draw pile.
  for (int i = 0; i < 60; ++i) deck.push_back(10 + i % 2);
  battle.Start(deck, {10, 10, 10});

  // The story opens with the shuffled draw pile. Each turn then adds the hero's life and the
  // health of three foes, so a differing dodge, critical or intent changes the list.
  std::vector<int> story = battle.Library();
  for (int turn = 0; turn < 4; ++turn) {
    battle.Play(battle.Hand().front());
    battle.EndTurn();
    story.push_back(battle.Life());
    for (int i = 0; i < 3; ++i) story.push_back(battle.Health(battle.Enemy(i)));
  }
  return story;
}

TEST(TurnFlow, AChallengeSeedGivesTheSameBattleOnAnyMachine) {
  // The ordinary luck and the frame rate differ here while the seed is the same, so neither may
  // leak into the result. The next check makes sure that the seed matters at all.
  EXPECT_EQ(FightChallenge(7, 1, 1.f / 60), FightChallenge(7, 2, 1.f / 25));
  EXPECT_THAT(FightChallenge(7, 1, 1.f / 60), Not(FightChallenge(8, 1, 1.f / 60)));
}

}  // namespace
}  // namespace tavrin
