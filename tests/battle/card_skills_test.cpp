/*
 * Checks what skills do to cards in a pile: drawing, choosing, copying, sweeping, equipping and
 * transforming them, and how the piles are set up at the start of a battle. Most tests build skill
 * 10 with On, start an Arena and Fire that skill straight from the hero, without playing a card
 * for it. They then compare the contents of the piles. The Piles tests call BattleStart or
 * InitAllAvailableCards directly, so no turn is played.
 */
#include "support/arena.h"

namespace tavrin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Skill 10, on a pile.
std::string On(const std::string& pile, const std::string& entries,
               const std::string& fields = R"("prior": 0)") {
  // The fields close the object after a comma, so they cannot be empty; the default gives a
  // harmless entry to keep the JSON valid. Doubled braces are how fmt prints a single one.
  return fmt::format(R"({{"ID": 10, "skillTargetType": "{}", "effects": ["{}"], {}}})", pile, entries,
                     fields);
}

const std::string kChoose = R"("skillSelectType": "Select")";
const std::string kInOrder = R"("cardDrawOption": "Order")";

TEST(CardSkills, ADrawRespectsTheHandLimitAndWarnsOfAThinPile) {
  const struct {
    int library;
    int draw;
    int hand;
    std::vector<std::string> lines;
  } cases[] = {
      {8, 2, 7, {}}, {6, 2, 7, {"PopupDesc4"}}, {1, 2, 6, {"PopupDesc3"}}, {9, 3, 7, {"PopupDesc2"}}};
  // Five cards are dealt first, and the hand holds 7. Drawing 2 from 8 fits, while drawing 3 from
  // 9 stops at 7 with a warning. Drawing 2 from a library of 1 yields just the one, so the hand is
  // 6.
  for (const auto& [library, draw, hand, lines] : cases) {
    Arena battle({.skills = On("LibraryCard", fmt::format("ToHand, SkillTargetCount {}", draw), kInOrder) +
                            R"(, {"ID": 11, "skillTargetType": "Self", "effects": ["DefensePower 1"]})",
                  .heroEffects = R"("on DrawCard: Skill 11")"});
    battle.Start(Arena::Padded({}, 5 + library), {kDummy});
    // Drops what the hero said during the opening, so that only the draw's own warnings are
    // compared.
    battle.View(battle.Hero()).lines.clear();
    battle.Fire(battle.Hero(), 10);
    EXPECT_EQ(battle.Hand().size(), hand) << library;
    // The hero's passive fires on the five opening cards too, so the block equals the whole hand
    // and not just the new cards.
    EXPECT_EQ(battle.Block(battle.Hero()), hand) << "one DrawCard moment for each card drawn";
    EXPECT_EQ(battle.View(battle.Hero()).lines, lines) << library;
    EXPECT_EQ(battle.Life(), 5 + library);
  }
}

TEST(CardSkills, SomeAreRefusedOrDodged) {
  const struct {
    const char* entries;
    const char* hero;
    bool byEnemy;
  } cases[] = {{"ToHand", R"("if CurHandCardCount > 0: CannotDrawCard")", false},
               {"ToDestroy", R"("CannotDestory")", false},
               {"ToDiscard", R"("Dodge 100")", true}};
  // The draw ban applies only once there are cards in hand, which lets the opening five through.
  // Dodge is tried against the enemy's skill, so that case fires from the other side.
  for (const auto& [entries, hero, byEnemy] : cases) {
    Arena battle({.skills = On("LibraryCard", entries), .heroEffects = hero});
    battle.Start(Arena::Deck({}), {kDummy});
    battle.Fire(byEnemy ? battle.Enemy() : battle.Hero(), 10);
    // 20 cards less the opening five; one card fewer would mean the skill got through.
    EXPECT_EQ(battle.Library().size(), 15) << hero;
  }
}

TEST(CardSkills, AChoiceHoldsThePlayUntilItIsMade) {
  Arena battle(
      {.cards = Arena::Card(10, "Skill 10"), .skills = On("HandCard", "ToDiscard, Skill 11", kChoose) + R"(,
      {"ID": 11, "effects": ["Damage LastSkillTargetCount"]})"});
  battle.Start(Arena::Deck({10, kCut}), {kDummy});
  battle.Play(10);
  // The card being played is not among the candidates, though it came from the same hand.
  EXPECT_THAT(battle.IDsOf(battle.screen->choice.value().cards), ElementsAre(kBlank, kBlank, kBlank, kCut));
  // Even card 10's own move to the discard pile waits for the choice.
  EXPECT_THAT(battle.Discard(), IsEmpty());
  battle.Choose({kCut});
  EXPECT_THAT(battle.Discard(), UnorderedElementsAre(kCut, 10));
  // Skill 11 runs after the choice and counts the one card taken, 20 - 1 = 19.
  EXPECT_EQ(battle.Health(battle.Enemy()), 19);
}

TEST(CardSkills, NothingIsAskedWhenEveryCandidateIsTaken) {
  for (const bool isFree : {false, true}) {
    // Two candidates and two picks leave nothing to decide, so both cards come at once, 5 + 2 = 7.
    // FreeSelect still asks, and the hand stays at 5 until the answer.
    Arena battle(
        {.skills = On("LibraryCard", isFree ? "ToHand, SelectCount 2, FreeSelect" : "ToHand, SelectCount 2",
                      kChoose + R"(, "targetCount": 2, )" + kInOrder)});
    battle.Start(Arena::Deck({}), {kDummy});
    battle.Fire(battle.Hero(), 10);
    EXPECT_EQ(battle.screen->IsAsking(), isFree);
    EXPECT_EQ(battle.Hand().size(), isFree ? 5 : 7);
  }
}

TEST(CardSkills, CopiesLeaveTheChosenCardWhereItIs) {
  Arena battle({.skills = On("HandCard", "ToLibrary, ToTheTop, CopyCard 2", kChoose)});
  // Six cards leave a single blank in the library after the opening five, so the two copies show
  // plainly on top of it.
  battle.Start(Arena::Padded({kCut}, 6, kBlank), {kDummy});
  battle.Fire(battle.Hero(), 10);
  battle.Choose({kCut});
  EXPECT_THAT(battle.Library(), ElementsAre(kCut, kCut, kBlank));
  EXPECT_THAT(battle.Hand(), testing::Contains(kCut));
}

TEST(CardSkills, TheUnchosenCardsMayBeTheOnesThatGo) {
  Arena battle({.skills = On("HandCard", "ToDestroy, ExceptSelectedCard", kChoose)});
  battle.Start(Arena::Deck({kCut}), {kDummy});
  battle.Fire(battle.Hero(), 10);
  battle.Choose({kCut});
  // The choice is turned round: the chosen kCut stays and the four blanks are destroyed.
  EXPECT_THAT(battle.Hand(), ElementsAre(kCut));
}

TEST(CardSkills, ASweepMovesEveryLikeCardOnceOrNone) {
  const struct {
    const char* entries;
    int inHand, inLibrary, inDiscard;
  } cases[] = {{"SameCard, ToDestroy", 0, 0, 0},
               {"SameCard, ToDiscard", 0, 0, 5},
               {"SameCategoryCard, ToLibrary", 0, 5, 0},
               {"SameCard, ToHand", 5, 0, 0},
               {"SameCard", 2, 2, 1}};
  for (const auto& [entries, inHand, inLibrary, inDiscard] : cases) {
    // The skill targets card 1, which is kCut, in the hand only; SameCard or SameCategoryCard
    // widens the move to the other piles.
    Arena battle(
        {.skills = On("HandCard", entries, R"("isTargetSpecificCard": true, "targetSpecificCardID": 1)"),
         .heroEffects = R"("MaxHandCard 5")"});
    battle.Start(Arena::Deck({kCut, kCut, kCut, 2, 2, 2, kCut, kCut}), {kDummy});
    // This spreads the five kCut over the piles: 2 in hand, 2 in the library and 1 discarded. The
    // last case has no move and must leave just that.
    battle.Play(kCut);
    battle.Fire(battle.Hero(), 10);
    EXPECT_EQ(std::ranges::count(battle.Hand(), kCut), inHand) << entries;
    EXPECT_EQ(std::ranges::count(battle.Library(), kCut), inLibrary) << entries;
    EXPECT_EQ(std::ranges::count(battle.Discard(), kCut), inDiscard) << entries;
  }
}

TEST(CardSkills, EquipmentTakesItsPassivesWhereverItGoes) {
  const struct {
    const char* entries;
    int bonus;
  } cases[] = {{"ToHand", 5},
               {"ToLibrary", 5},
               {"ToDiscard", 5},
               {"ToDestroy", 5},
               {"ToDiscard, CopyCard 1", 10},
               {"ToEquip, CopyCard 1", 15}};
  for (const auto& [entries, bonus] : cases) {
    Arena battle({.cards = R"({"ID": 10, "cardAbilityType": "Equip", "effects": ["ToEquip, Skill 11"]})",
                  .skills = On("Equip", entries) +
                            R"(, {"ID": 11, "skillType": "PassiveSkill", "effects": ["Damage 5"]})"});
    battle.Start(Arena::Deck({10, 10}), {kDummy});
    battle.Play(10);
    battle.Play(10);
    battle.Fire(battle.Hero(), 10);
    // Two equipped cards give 5 each. Moving one away leaves 5, a copy sent to the discard pile
    // takes nothing off the 10, and a copy that is equipped makes 15.
    EXPECT_EQ(battle.Read(battle.Hero(), AttributeType::Damage), bonus) << entries;
    // The reset has to take back the bonus of whatever is still equipped.
    battle.Game().ResetBattle(false);
    EXPECT_EQ(battle.Read(battle.Hero(), AttributeType::Damage), 0) << entries;
  }
}

TEST(CardSkills, CardsAreEnchantedAndTransformed) {
  Arena battle(
      {.cards = R"({"ID": 10, "cardRareType": "Rarely", "cardAbilityType": "Defense"},
                            {"ID": 11, "cardRareType": "Rarely", "cardAbilityType": "Defense", "cannotRandom": true})",
       .skills = On("HandCard", "Speed 0", R"("cardDrawOption": "All", "targetCardAbilityType": "Skill",
      "applyOnlyOneRandomBuff": true,
      "buffList": [{"ID": 1, "times": 1, "releaseTime": "TurnEnd", "effects": ["ReplaceCard 1"]}])") +
                 R"(,
      {"ID": 11, "skillTargetType": "LibraryCard", "cardDrawOption": "All", "effects": ["ToLibrary, ChangeCardToEpicCard"]})"});
  battle.Start(Arena::Deck({}), {kDummy});
  battle.Fire(battle.Hero(), 10);
  // The buff turns all five blanks into kCut for one turn, and the Play below shows that they deal
  // damage as kCut, 20 - 6 = 14.
  EXPECT_THAT(battle.Hand(), Each(kCut));
  battle.Play(kCut);
  EXPECT_EQ(battle.Health(battle.Enemy()), 14);
  battle.EndTurn();
  EXPECT_THAT(battle.Hand(), Each(kBlank));

  battle.Fire(battle.Hero(), 11);
  // Fifteen cards with ID 10. Card 11 has the same rarity and type, but cannotRandom keeps it from
  // being picked.
  EXPECT_EQ(battle.Library(), Arena::IDs(15, 10));
}

TEST(CardSkills, ACardCanActOnItselfWhereItLands) {
  Arena battle({.cards = R"({"ID": 10, "effects": ["ToDiscard", "on ToDiscard: Skill 10"]})",
                .skills = On("CurrentCard", "ToLibrary, ToTheBottom")});
  battle.Start(Arena::Deck({10}), {kDummy});
  battle.Play(10);
  EXPECT_THAT(battle.Discard(), IsEmpty());
  // The skill fires on arrival in the discard pile, so it finds the card there and the card's own
  // ToDiscard does not undo the move.
  EXPECT_EQ(battle.Library().back(), 10);
}

TEST(Piles, TheDrawPileIsInherentThenShuffledThenSinking) {
  Arena battle(
      {.cards = R"({"ID": 10, "effects": ["SinkToTheBottom"]}, {"ID": 11, "itemType": "Coin"}, {"ID": 12})"});
  // The true flag marks card 12 as inherent, which brings it to the front from fourth place. The
  // coin is left out, and card 10 sinks to the end.
  battle.host->deck = {{10}, {kCut}, {11}, {12, true}, {kBlank}};
  battle.Piles().BattleStart();
  EXPECT_THAT(battle.Library(), ElementsAre(12, kCut, kBlank, 10));

  battle.host->shuffles = true;
  std::set<Arena::IDs> orders;
  // Only the two middle cards may trade places. With a fair shuffle, 30 rounds miss one of the two
  // orders about once in 500 million tries.
  for (int i = 0; i < 30; ++i) {
    battle.Piles().BattleStart();
    orders.insert(battle.Library());
  }
  EXPECT_THAT(orders,
              UnorderedElementsAre(ElementsAre(12, kCut, kBlank, 10), ElementsAre(12, kBlank, kCut, 10)));
}

TEST(Piles, ReverseModeStartsMostOfTheDeckDiscarded) {
  for (const auto& [deck, discarded] : {std::pair{10, 8}, {11, 9}, {4, 4}}) {
    Arena battle({.heroEffects = R"("ReverseMode")"});
    // Start is not called here, so the hero who carries ReverseMode has to be created before the
    // piles are set up.
    battle.Camps().CreatePlayer();
    battle.host->deck.assign(deck, {kCut});
    battle.Piles().BattleStart();
    // The cases fit four fifths rounded up: 8 of 10, 9 of 11 (from 8.8), and 4 of 4 (from 3.2),
    // which leaves the library empty.
    EXPECT_EQ(battle.Discard().size(), discarded);
    EXPECT_EQ(battle.Library().size(), deck - discarded);
  }
}

TEST(Piles, TheEndlessPoolLeavesSomeCardsOut) {
  Arena battle({.cards = R"({"ID": 10, "cannotEndless": true}, {"ID": 11, "itemType": "Coin"})"});
  // The mode must be set before the pool is built, since it is what keeps the cannotEndless card
  // out.
  battle.host->rules.modifiers = {AttributeType::EndlessMode};
  battle.Piles().InitAllAvailableCards();
  EXPECT_THAT(battle.IDsOf(battle.Piles().allAvailableCards), ElementsAre(kCut, kBlank));
  // The full list still holds all four cards; only the available pool is filtered.
  EXPECT_EQ(battle.Piles().allCards.size(), 4);
}

}  // namespace
}  // namespace tavrin
