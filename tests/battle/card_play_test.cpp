/*
 * Follows cards from release to their last pile and checks payment, damage, questions and the
 * order of queued plays. Each test builds an Arena from small JSON snippets, calls Start with a
 * deck and dummies, acts, and reads the state back. Release only hands a card over, so tests that
 * use it wait or Settle before the final checks, while Play is followed by checks at once. The
 * sums rest on 3 energy, dummies with 20 health, and a kCut that costs 1 and deals 6.
 */
#include "support/arena.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Played, it costs 1 and deals 6; a yes to its option deals 6 more and destroys the card.
const std::string kOptionCard = R"({"ID": 10, "effects": ["CostEnergy 1, ToDiscard, Skill 1"],
                                    "optionsEffects": ["Skill 1, ToDestroy"]})";

TEST(CardPlay, APlayWaitsUntilTheOneBeforeHasLanded) {
  Arena battle;
  battle.Start(Arena::Deck({kCut, kCut}), {kDummy});
  battle.Release(kCut, battle.Enemy());
  battle.Release(kCut, battle.Enemy());
  ASSERT_TRUE(battle.driver.WaitUntil([&] { return !battle.Discard().empty(); }));
  // The first card has landed and paid, 3 - 1 = 2. The second is released but has not paid yet,
  // and it is the one still in playingCards.
  EXPECT_EQ(battle.Energy(), 2);
  EXPECT_EQ(battle.Game().playingCards.size(), 1);
  battle.Settle();
  EXPECT_EQ(battle.Health(battle.Enemy()), 8);
  EXPECT_EQ(battle.Read(battle.Hero(), AttributeType::PlayedCardCount), 2);
  EXPECT_EQ(battle.Read(battle.Hero(), AttributeType::UsedEnergyCount), 2);
}

TEST(CardPlay, QueuedPlaysAreDroppedWhenTheLastEnemyFalls) {
  Arena battle;
  battle.screen->flightSeconds = 0.5f;
  battle.Start(Arena::Deck({kCut, kCut}), {kDummy});
  // One health lets the first kCut end the battle while the second is still waiting.
  battle.Enemy()->SetBasicAttribute(AttributeType::HealthPoint, 1);
  battle.Release(kCut, battle.Enemy());
  battle.Release(kCut, battle.Enemy());
  ASSERT_TRUE(battle.driver.WaitUntil([&] { return battle.Game().gameState == GameState::BattleEnd; }));
  // Energy of 2 shows that only the first card was paid for; a second payment would leave 1.
  EXPECT_EQ(battle.Energy(), 2);
}

TEST(CardPlay, EachCardFindsItsPileAndResumesTheQueueOnce) {
  // Used in the table for a card that should end in no pile at all.
  constexpr UnitType kNowhere = UnitType::PlayedCard;
  const struct {
    const char* card;
    const char* hero;
    UnitType pile;
  } cases[] = {
      {"ToDiscard", "Speed 0", UnitType::DiscardCard},
      {"ToHand", "Speed 0", UnitType::HandCard},
      {"Speed 0", "Speed 0", kNowhere},
      {"ToDestroy, ToHand", "Speed 0", kNowhere},
      {"ToLibrary", "Speed 0", UnitType::LibraryCard},
      {"ToSacrifice", "Speed 0", UnitType::SacrificeCard},
      {"ToEquip", "Speed 0", UnitType::Equip},
      {"ToDiscard, Skill 10", "Speed 0", UnitType::HandCard},
      {"ToDiscard", "ReverseMode", UnitType::LibraryCard},
      {"ToDiscard", "PlayedCardToLibrary", UnitType::LibraryCard},
      {"ToDiscard", "AdvancedCardDiscardToLibrary", UnitType::LibraryCard},
      {"ToDestroy", "CannotDestory", UnitType::DiscardCard},
      {"ToDiscard", "on ToDiscard: ToDestroy", kNowhere},
      {"ToDiscard", "ToDestroy", kNowhere},
  };
  // Card 10 is played first with the given effects, under a hero effect that may redirect it.
  // Where entries compete the table fixes the winner: "ToDestroy, ToHand" destroys the card, and
  // "ToDiscard, Skill 10" ends in the hand, because the skill moves the played card again.
  for (const auto& [entries, hero, pile] : cases) {
    SCOPED_TRACE(fmt::format("{} with {}", entries, hero));
    Arena battle(
        {.cards = fmt::format(R"({{"ID": 10, "cardRareType": "Advanced", "effects": ["{}"]}})", entries),
         .skills = R"({"ID": 10, "skillTargetType": "PlayedCard", "effects": ["ToHand"]})"});
    battle.Start(Arena::Deck({10, kCut, kCut}), {kDummy});
    // The pointer is kept because the card is looked up by identity later, when it may be in any
    // pile or in none.
    const ItemPtr card = battle.Piles().GetCardsByID(UnitType::HandCard, 10).at(0);
    auto passive = std::make_shared<Skill>(Authored<Skill>(R"({"skillType": "PassiveSkill"})"));
    passive->effects = {std::make_shared<Effect>(Spelled<Effect>(hero))};
    // Added after Start, with card 10 already in hand. ReverseMode in force from the beginning
    // would put most of the deck in the discard pile.
    battle.Hero()->AddSkill(passive);

    for (const int cardID : {10, kCut, kCut}) battle.Release(cardID, battle.Enemy());
    ASSERT_TRUE(battle.driver.WaitUntil([&] { return battle.Health(battle.Enemy()) < 20; }));
    // At the first hit just one kCut has been paid for. Had card 10 resumed the queue twice, both
    // would be under way and the energy would be 1.
    EXPECT_EQ(battle.Energy(), 2);
    battle.Settle();
    EXPECT_EQ(battle.Health(battle.Enemy()), 8);
    EXPECT_EQ(battle.Piles().GetTargetCardType(card), pile);
    // Guards against a second entry of the card in the discard pile when it belongs elsewhere.
    if (pile != UnitType::DiscardCard) EXPECT_EQ(std::ranges::count(battle.Discard(), 10), 0);
  }
}

TEST(CardPlay, PaysWhatItCanAndCountsXBeforePaying) {
  const struct {
    const char* entries;
    int energyLeft;
    int health;
  } cases[] = {{"CostEnergy 5, Skill 1", 0, 14},
               {"CostEnergy -1, Skill 1", 3, 14},
               {"CostEnergy Energy, Skill 1 Energy", 0, 2}};
  // A cost of 5 takes the 3 there are, and a cost of -1 takes nothing and gives nothing. In the
  // last case Energy is read as 3 for both entries before payment, so Skill 1 fires three times:
  // 20 - 3 * 6 = 2.
  for (const auto& [entries, energyLeft, health] : cases) {
    Arena battle({.cards = Arena::Card(10, entries)});
    battle.Start(Arena::Deck({10}), {kDummy});
    battle.Play(10);
    EXPECT_EQ(battle.Energy(), energyLeft) << entries;
    EXPECT_EQ(battle.Game().usedEnergyCount, 3 - energyLeft) << entries;
    EXPECT_EQ(battle.Health(battle.Enemy()), health) << entries;
  }
}

TEST(CardPlay, AConsumedCardGivesEnergyUnlessItIsACurse) {
  Arena battle({.cards = R"({"ID": 10, "cardAbilityType": "Curse", "effects": ["ToDiscard"]})"});
  battle.Start(Arena::Deck({kCut, 10}), {kDummy});
  battle.Release(kCut, battle.Enemy(), /*consume=*/true);
  battle.Release(10, nullptr, /*consume=*/true);
  battle.Settle();
  // 3 + 1 for kCut and nothing for the curse. Consuming pays no cost and fires no effect, so the
  // dummy keeps its 20.
  EXPECT_EQ(battle.Energy(), 4);
  EXPECT_THAT(battle.IDsOf(battle.Piles().sacrificeCards), testing::UnorderedElementsAre(kCut, 10));
  EXPECT_EQ(battle.Health(battle.Enemy()), 20);
}

TEST(CardPlay, ACounteredCardIsPaidForAndDoesNothing) {
  Arena battle({.cards = R"({"ID": 10, "effects": ["CostEnergy 1, ToEquip, Skill 10"]})",
                .skills = R"({"ID": 10, "skillType": "PassiveSkill", "effects": ["Damage 5"]})",
                .heroEffects = R"("Counter", "on Anyone TryToUseCard: Defense 1")"});
  battle.Start(Arena::Deck({kCut, 10}), {kDummy});
  battle.Play(kCut);
  battle.Play(10);
  // Both countered cards still cost 1 each, 3 - 2 = 1.
  EXPECT_EQ(battle.Energy(), 1);
  EXPECT_EQ(battle.Health(battle.Enemy()), 20);
  // Card 10 goes to the discard pile too, although its own entry says ToEquip, and its passive
  // never adds the 5 Damage.
  EXPECT_EQ(battle.Discard().size(), 2);
  EXPECT_EQ(battle.Read(battle.Hero(), AttributeType::Damage), 0);
  // TryToUseCard fires for a countered card as well, giving 1 block for each of the two.
  EXPECT_EQ(battle.Block(battle.Hero()), 2);
}

TEST(CardPlay, AnOptionIsFiredOnlyOnYes) {
  for (const bool yes : {true, false}) {
    Arena battle({.cards = kOptionCard});
    battle.Start(Arena::Deck({10}), {kDummy});
    battle.Play(10);
    // The card's own effects land before the answer: 20 - 6 = 14.
    EXPECT_EQ(battle.Health(battle.Enemy()), 14);
    battle.Answer(yes);
    EXPECT_EQ(battle.Health(battle.Enemy()), yes ? 8 : 14);
    // Yes runs the option's ToDestroy and empties the pile; no leaves the card where ToDiscard put
    // it.
    EXPECT_EQ(battle.Discard(), yes ? Arena::IDs() : Arena::IDs{10});
  }
}

TEST(CardPlay, DoubleChoiceAsksTwiceAndMovesTheCardOnce) {
  Arena battle({.cards = kOptionCard, .heroEffects = R"("DoubleChoice")"});
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.Play(10);
  // The no comes first on purpose: it settles where the card goes. The later yes still deals the
  // option's damage, 20 - 6 - 6 = 8, but its ToDestroy no longer takes the card out of the discard
  // pile.
  battle.Answer(false);
  battle.Answer(true);
  EXPECT_FALSE(battle.screen->IsAsking());
  EXPECT_EQ(battle.Health(battle.Enemy()), 8);
  EXPECT_THAT(battle.Discard(), ElementsAre(10));
}

TEST(CardPlay, ACardThatPlaysItselfAtTheTurnsEndNeedsNoAnswer) {
  Arena battle({.cards = R"({"ID": 10, "effects": ["ToDiscard, Skill 10", "on TurnEnd: AutoPlayCard"],
                             "optionsEffects": ["Skill 10"]})",
                .skills = R"({"ID": 10, "effects": ["Damage 3"]})"});
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.EndTurn();
  // Turn 2 begins without an Answer, so the option did not hold up the end of the turn. It was not
  // fired either: that would take another 3 and leave 14.
  EXPECT_EQ(battle.Game().curTurn, 2);
  EXPECT_EQ(battle.Health(battle.Enemy()), 17);
  EXPECT_THAT(battle.Discard(), ElementsAre(10));
}

TEST(CardPlay, AutomaticPlaysAimThemselvesAndAreFreeAtTheStart) {
  Arena battle({.cards = R"({"ID": 10, "effects": ["ToDiscard, AutoPlayCard, Skill 1, Skill 2 0, Skill 1"]},
      {"ID": 11, "effects": ["CostEnergy 2, ToEquip", "on BattleStartFinish: AutoPlayCardWhenBattleStart"]})",
                .heroEffects = R"("on BattleStart: Energy 2", "on ToEquip: Defense Energy")"});
  battle.Start(Arena::Deck({10, 2, 2, 2, 2, 2, 11}), {kDummy, kDummy, kDummy});
  EXPECT_THAT(battle.Equipped(), ElementsAre(11));
  // The block copies the energy at the moment card 11 is equipped. Its cost of 2 is not taken
  // there; paying it would have left 0 energy and no block.
  EXPECT_EQ(battle.Block(battle.Hero()), 2) << "the energy that was left after the play";
  // Both Skill 1 hits of card 10 strike the same dummy, 20 - 12 = 8. Which dummy is picked is left
  // open, so the order is not checked.
  EXPECT_THAT((std::vector{battle.Health(battle.Enemy(0)), battle.Health(battle.Enemy(1)),
                           battle.Health(battle.Enemy(2))}),
              testing::UnorderedElementsAre(8, 20, 20));
}

TEST(CardPlay, AnAutomaticPlayFindsANewTargetWhenItsFirstFalls) {
  Arena battle({.cards = Arena::Card(10, "AutoPlayCard, Skill 10, Skill 1"),
                .skills = R"({"ID": 10, "skillSelectType": "Select", "effects": ["Damage 20"]})"});
  battle.Start(Arena::Deck({10}), {kDummy, kDummy});
  // Skill 10 fells one dummy outright and Skill 1 must turn to the other: 0 + 14. The sum holds
  // whichever was aimed at first.
  EXPECT_EQ(battle.Health(battle.Enemy(0)) + battle.Health(battle.Enemy(1)), 14);
}

TEST(CardPlay, ADoubledPlayIsCopiedForFreeBeforeTheNextAndBeforeTheTurnEnds) {
  Arena battle(
      {.cards = kOptionCard, .heroEffects = R"("on UseNonEquipCard if PlayedCardCount == 0: DoubleAttack")"});
  battle.Start(Arena::Deck({10, kCut}), {kDummy, kDummy});
  battle.Release(10, battle.Enemy(0));
  battle.Release(kCut, battle.Enemy(1));
  // The turn is passed with the question open and kCut still queued, so both have to be finished
  // before turn 2.
  battle.Game().TurnPass();
  battle.Settle();
  battle.Answer(false);
  // After the first no the copy has struck too, 20 - 6 - 6 = 8, and now asks its own question.
  // kCut has not been let through, and only the original was paid for.
  EXPECT_EQ(battle.Health(battle.Enemy(0)), 8);
  EXPECT_EQ(battle.Health(battle.Enemy(1)), 20);
  EXPECT_EQ(battle.Energy(), 2);

  battle.Answer(true);
  // The copy's yes deals 6 more, then kCut lands on the other dummy. The original stays in the
  // discard pile, since the ToDestroy was the copy's.
  EXPECT_EQ(battle.Health(battle.Enemy(0)), 2);
  EXPECT_EQ(battle.Health(battle.Enemy(1)), 14);
  EXPECT_THAT(battle.Discard(), testing::UnorderedElementsAre(10, kCut));
  EXPECT_EQ(battle.Game().curTurn, 2);
}

TEST(CardPlay, AutomaticPlaysAmidADoubledOneLoseNoCopyAndLeaveTheQueueRunning) {
  // Card 10 and its copy each draw an 11 that plays itself for 1. When only the first play is
  // doubled, that gives 20 - 2 - 6 = 12. When every play is, four hits of 1 and two of 6 leave 4.
  const struct {
    const char* hero;
    int health;
  } cases[] = {{R"("on UseNonEquipCard if PlayedCardCount == 0: DoubleAttack")", 20 - 2 * 1 - 6},
               {R"("on UseNonEquipCard: DoubleAttack")", 20 - 4 * 1 - 2 * 6}};
  for (const auto& [hero, health] : cases) {
    Arena battle({.cards = Arena::Card(10, "Skill 10") + "," + Arena::Card(11, "AutoPlayCard, Skill 11"),
                  .skills = R"({"ID": 10, "skillTargetType": "LibraryCard", "cardDrawOption": "Order",
                                "effects": ["ToHand"]}, {"ID": 11, "effects": ["Damage 1"]})",
                  .heroEffects = hero});
    // The opening hand takes the first five cards, which leaves the two 11s next in the library
    // for the ordered draw.
    battle.Start(Arena::Deck({10, kCut, kBlank, kBlank, kBlank, 11, 11}), {kDummy});
    battle.Release(10, nullptr);
    battle.Play(kCut);
    EXPECT_EQ(battle.Health(battle.Enemy()), health) << hero;
  }
}

TEST(CardPlay, TheCopyingHeroKeepsHisLastCardForHisSkill) {
  Arena battle({.skills = R"({"ID": 10, "skillTargetType": "PlayerCard", "effects": ["ToHand"]})",
                .heroEffects = R"("on UseHeroSkill: Skill 10")"});
  // Set before Start, so the modifier is there when the battle is built.
  battle.host->rules.modifiers = {AttributeType::CopyPlayedCard};
  battle.Start(Arena::Deck({kCut}), {kDummy});
  EXPECT_FALSE(battle.Hero()->IsHeroSkillConditionsSatisfied());
  battle.Play(kCut);
  EXPECT_TRUE(battle.Hero()->IsHeroSkillConditionsSatisfied());
  battle.UseHeroSkill();
  // The hand gets a kCut while the played one stays in the discard pile, so the skill hands out a
  // copy. Using it also clears the kept card.
  EXPECT_EQ(std::ranges::count(battle.Hand(), kCut), 1);
  EXPECT_THAT(battle.Discard(), ElementsAre(kCut));
  EXPECT_FALSE(battle.View(battle.Hero()).HasPlayerCard());

  battle.Play(kCut);
  battle.EndTurn();
  // An unused kept card does not outlast the turn.
  EXPECT_FALSE(battle.View(battle.Hero()).HasPlayerCard());
}

TEST(CardPlay, EquipmentOffersItsOptionEachTurnAndStays) {
  Arena battle({.cards = R"({"ID": 10, "cardAbilityType": "Equip", "effects": ["ToEquip"],
                             "optionsEffects": ["on TurnEnd if Energy > 0: Skill 10"]})",
                .skills = R"({"ID": 10, "effects": ["Damage 2"]})"});
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.Play(10);
  battle.EndTurn();
  // The option is offered as the turn ends; yes deals 2 and leaves the equipment in place.
  battle.Answer(true);
  EXPECT_EQ(battle.Health(battle.Enemy()), 18);
  EXPECT_THAT(battle.Equipped(), ElementsAre(10));

  // With no energy the option's condition fails, so not even a question may appear.
  battle.Hero()->SetBasicAttribute(AttributeType::Energy, 0);
  battle.EndTurn();
  EXPECT_THAT(battle.screen->prompts, IsEmpty());
}

TEST(CardPlay, AnAnswerDoesNotBringBackEquipmentThatWasLostMeanwhile) {
  Arena battle(
      {.cards = R"({"ID": 10, "cardAbilityType": "Equip", "effects": ["ToEquip"],
                             "optionsEffects": ["on TurnEnd: Skill 751"]})",
       .skills = R"({"ID": 10, "joinPool": false, "skillTargetType": "Equip", "effects": ["ToDestroy"]})"});
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.Play(10);
  battle.EndTurn();
  // Destroys the equipment while its question is still open. The no that follows must not put it
  // back.
  battle.Fire(battle.Hero(), 10);
  battle.Answer(false);
  EXPECT_THAT(battle.Equipped(), IsEmpty());
}

TEST(CardPlay, ACardThatEquipsItselfBeforeItsQuestionStillEndsItsPlay) {
  Arena battle({.cards = R"({"ID": 10, "effects": ["ToDiscard, Skill 10"], "optionsEffects": ["Skill 751"]})",
                .skills = R"({"ID": 10, "skillTargetType": "PlayedCard", "effects": ["ToEquip"]})"});
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.Play(10);
  // By now Skill 10 has moved the card from the discard pile to the equipment, and ending the play
  // must not send it back.
  battle.Answer(false);
  EXPECT_THAT(battle.Equipped(), ElementsAre(10));
  EXPECT_THAT(battle.Discard(), IsEmpty());
}

TEST(CardPlay, EachMomentOfAPlayFiresOnce) {
  for (const char* moment : {"UseCard", "UseAttackCard", "UseNonEquipCard", "UseNormalCard", "NoHandCard",
                             "NoEnergy", "ToDiscard"}) {
    // The condition on CurTurn leaves the plays of turn 1 out of the count. Each firing on turn 2
    // adds 1 block, so a moment that fired twice would show 2.
    Arena battle({.skills = R"({"ID": 10, "skillTargetType": "Self", "effects": ["DefensePower 1"]})",
                  .heroEffects = fmt::format(R"("on {} if CurTurn == 2: Skill 10")", moment)});
    battle.Start(Arena::Deck({kCut}), {kDummy});
    // The four blanks leave kCut as the last card in hand. With energy set to 1 below, playing it
    // uses up hand and energy together, which NoHandCard and NoEnergy need.
    for (int i = 0; i < 4; ++i) battle.Play(kBlank);
    battle.EndTurn();
    battle.Hero()->SetBasicAttribute(AttributeType::Energy, 1);
    battle.Play(kCut);
    EXPECT_EQ(battle.Block(battle.Hero()), 1) << moment;
  }
}

}  // namespace
}  // namespace tavrin
