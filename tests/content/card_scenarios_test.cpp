// Cards, heroes and run modifiers do what their texts say.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/model/item_db.h"
#include "core/text/lang.h"
#include "core/text/text_manager.h"
#include "dev/sandbox.h"
#include "screens/setup/setup_db.h"
#include "support/battle_scenario.h"
#include "support/sparring.h"

namespace tavrin {
namespace {

using enum AttributeType;
using sparring::kBrute;
using sparring::kPost;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Unit IDs counted up from 86, so kMummer is 89 and kGargoyle 91; a name put in between would
// shift those after it.
enum Hero { kWarden = 86, kChandler, kHerbalist, kMummer, kScarecrow, kGargoyle };
constexpr int kPoison = 4;

// Cards go by their English names. The Mummer does nothing of his own accord, so he is the default.
class Bout : public BattleScenario {
 public:
  using Names = std::vector<std::string>;

  // Tests name just the fields they change. The deck size includes the named cards, and since life
  // is counted in cards it is also the Mummer's starting life: 30 unless a test says otherwise.
  struct Terms {
    int hero = kMummer;
    IDs foes = {kPost};
    std::vector<AttributeType> modifiers;
    int deckSize = 30;
  };

  // The given cards lie on top of a deck of Guards.
  explicit Bout(const Names& top) : Bout(top, Terms()) {}
  Bout(const Names& top, const Terms& terms) : BattleScenario(Data()) {
    // The rules go in before Start, which deals the opening hand and lets cards drawn then take
    // effect.
    host->rules = {.unitID = terms.hero, .modifiers = terms.modifiers};
    Start(Padded(IDsNamed(top), terms.deckSize, ID("Guard")), terms.foes);
  }

  // Compares the translated name, so it depends on the language in use. The first match wins, and
  // an unknown name throws, so that a typo stops the test instead of playing the wrong card.
  static int ID(const std::string& name) {
    for (const Item& card : ItemDB::LoadDB().items) {
      if (Lang::GetValue(card.name) == name) return card.ID;
    }
    throw std::logic_error("there is no card " + name);
  }
  static IDs IDsNamed(const Names& names) {
    IDs ids;
    for (const std::string& name : names) ids.push_back(ID(name));
    return ids;
  }
  static ItemPtr Held(const std::string& name) {
    return Piles().GetCardsByID(UnitType::HandCard, ID(name)).at(0);
  }
  // The status is refreshed before the read, because plays made since the last refresh can have
  // changed the cost.
  static int Cost(const std::string& name) {
    Held(name)->UpdateStatus();
    return Held(name)->GetStatusWithPlayerStatus().GetInt(CostEnergy);
  }

  void Cast(const Names& names) {
    for (const std::string& name : names) Play(ID(name));
  }
  void PassTurns(int turns) {
    for (int i = 0; i < turns; ++i) EndTurn();
  }
  // Counts down from the sparring foe's full health, so it is the total for the whole bout and
  // holds just for foes that start with kHealth.
  int Dealt(int foe = 0) const { return sparring::kHealth - Health(Enemy(foe)); }
  static int Guarded() { return Block(Hero()); }

 private:
  // Built on the first call and then shared by every Bout in the process.
  static const BattleData& Data() {
    static const BattleData kData = BattleData::ShippedWith(sparring::Files());
    return kData;
  }
};

// The cards are played in order from a hand of five with 3 energy, and then some turns pass.
struct Line {
  // Values are given by position. For Shin Kick, 6, 0, 1 + 4, 1, kBrute means 6 dealt, no block,
  // one life for the card played and four for the brute's blow, all read after one turn.
  Bout::Names cards;
  int dealt = 0;
  int block = 0;
  int lifeLost = 0;
  int turns = 0;
  int foe = kPost;
};

TEST(CardScenarioTest, LinesOfPlayComeOutAsPrinted) {
  // Sums keep the sources apart: 12 + 7 + 7 is Prise Open followed by two hits of 7. A life lost
  // of 1 + 6 over two turns means one card played and a single blow of 6, so one of the two turns
  // cost nothing.
  const Line lines[] = {
      {{"Cut", "Guard"}, 7, 5, 2},
      {{"Prise Open", "There and Back"}, 12 + 7 + 7, 0, 2},
      {{"Grindstone", "There and Back"}, 14, 0, 2},
      {{"Take Aim", "There and Back"}, 10 + 5, 0, 2},
      {{"Rush of Blood", "Last Light", "Cut"}, 22, 0, 3 + 2},
      {{"Show of Hands"}, 8, 0, 1},
      {{"House of Cards"}, 0, 11, 1},
      {{"Shin Kick"}, 6, 0, 1 + 4, 1, kBrute},
      {{"Thorn Hedge"}, 2, 0, 1 + 2, 1, kBrute},
      {{"Bolt the Door", "Bolt the Door"}, 0, 17, 2},
      {{"Brick by Brick"}, 0, 18, 1},
      {{"Mortar", "Guard", "Double Doors"}, 0, 3 + 7 + 12, 3},
      {{"Guard", "Topple the Wall"}, 10, 0, 2},
      {{"Guard", "Lean on Them"}, 11, 5, 2},
      {{"Sally Forth"}, 11, 11, 1},
      {{"Guard", "Spiked Pauldron"}, 4, 0, 2 + 1, 1, kBrute},
      {{"Guard", "Gatehouse"}, 5, 5, 2, 1},
      {{"Hemlock"}, 5 + 4, 0, 1, 2},
      {{"Hemlock", "Let It Steep", "Lancet"}, 16, 0, 3},
      {{"Salt the Wound", "Hemlock", "Salt the Wound"}, 7 + 14, 0, 3},
      {{"Hemlock", "Crisis"}, 20, 0, 2, 1},
      {{"Hollow Ring", "There and Back", "Shield Rim"}, 15 + 3 + 3, 4, 3, 1},
      {{"Shield Rim", "Drop Your Guard"}, 17, 0, 2},
      {{"Nettle Cloak"}, 1, 0, 1 + 12, 2, kBrute},
      {{"Acquired Taste", "Acquired Taste"}, 0, 9 + 12, 0},
      {{"Gate Key", "Reprise"}, 0, 4, 2, 1},
      {{"Archivist’s Quill", "Take Aim"}, 0, 3, 1},
      {{"Parting Shot", "Keepsake"}, 10, 8, 2},
      {{"Passing Bell", "Spadework"}, 14 + 3 * 2, 0, 4},
      {{"Spadework", "Weight of Years"}, 14 + 9, 0, 4},
      {{"Spadework", "All Souls’ Night"}, 14, 0, 3},
      {{"Tool Belt", "Gate Key", "Hammer and Tongs"}, 13, 6, 3},
      {{"Gate Key", "Cast a Pair"}, 0, 4, 2, 1},
      {{"Gate Key", "Throw the Lot"}, 22, 0, 2, 1},
      {{"Tool Belt", "Clockwork Squire"}, 6, 6, 2, 1},
      {{"One-Two", "Duck", "One-Two"}, 4 + 9, 3, 2},
      {{"Prod", "Prod", "Reckoning"}, 8 + 12, 0, 3},
      {{"Say It Twice", "Cut", "Cut"}, 21, 0, 3},
      {{"Duck", "Duck", "Duck", "Duck", "Last Word"}, 27, 12, 1},
      {{"Ash Pan", "Lamp Oil"}, 21, 3, 2},
      {{"Tinder", "Flare Up", "Afterglow"}, 40 + 15, 0, 3},
      {{"Guttering Lamp", "Heave"}, 20, 0, 2},
      {{"The Great Bell"}, 0, 0, 1 + 6, 2, kBrute},
      {{"Widow’s Veil"}, 0, 0, 1 + 6, 2, kBrute},
      {{"Borrowed Time"}, 0, 0, 1 + 6, 2, kBrute},
      {{"Mill Wheel", "Cut"}, 7, 0, 1},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(testing::PrintToString(line.cards));
    Bout bout(line.cards, {.foes = {line.foe}});
    bout.Cast(line.cards);
    bout.PassTurns(line.turns);
    EXPECT_EQ(bout.Dealt(), line.dealt);
    EXPECT_EQ(bout.Guarded(), line.block);
    EXPECT_EQ(30 - bout.Life(), line.lifeLost);
  }
}

TEST(CardScenarioTest, TheNumberOnACardIsTheDamageThatItDeals) {
  for (const char* name : {"Cut", "Lean on Them", "Show of Hands", "Weight of Years", "Hammer and Tongs",
                           "Afterglow", "Spoilt for Choice"}) {
    // Grindstone and Guard go first so that the number on the card can differ from its basic one;
    // showing the basic number would then be caught.
    Bout bout({"Grindstone", "Guard", name});
    bout.Cast({"Grindstone", "Guard"});
    // The text is read while the card is still in the hand, where Held can find it.
    const std::string text = TextManager::GetDesc(*bout.Held(name), /*showBasic=*/false);
    bout.Cast({name});
    // The angle brackets are the ends of the markup around the number, so a damage of 4 does not
    // match a printed 14. Dealt covers the whole bout, so the two cards played first must deal
    // none.
    EXPECT_THAT(text, HasSubstr(fmt::format(">{}<", bout.Dealt()))) << name;
  }
}

TEST(CardScenarioTest, SomeCardsPlayThemselves) {
  // Nothing is cast here: the four cards lie on top of the deck and act as they are drawn, which
  // is why damage and block are there before the first play. Energy is 5 instead of the usual 3.
  Bout bout({"Stray Arrow", "Hot Wax", "Slept in Armour", "Early Riser"});
  EXPECT_EQ(bout.Dealt(), 8);
  EXPECT_EQ(bout.Guarded(), 7);
  EXPECT_EQ(bout.Energy(), 5);
  bout.EndTurn();
  EXPECT_EQ(bout.Guarded(), 4);
  EXPECT_EQ(bout.Life(), 26);
}

TEST(CardScenarioTest, OptionsCostWhatTheySay) {
  Bout bout({"Wide Swing", "Wax Seal", "Night Watch"}, {.foes = {kPost, kPost}});
  bout.Cast({"Wide Swing"});
  bout.Answer(true);
  EXPECT_EQ(bout.Dealt(1), 18);
  EXPECT_EQ(bout.Energy(), 0);
  // No energy is left at this point, so Wax Seal has to be playable for nothing, and the exact
  // match on the discard pile shows that it does not go there itself.
  bout.Cast({"Wax Seal"});
  bout.Answer(true);
  EXPECT_THAT(bout.Discard(), ElementsAre(bout.ID("Wide Swing")));
  bout.Cast({"Night Watch"});
  bout.Answer(true);
  EXPECT_EQ(bout.Guarded(), 10 + 13);
  // No turn was ended by hand, so reaching turn 2 is the option's doing.
  EXPECT_EQ(bout.Game().curTurn, 2);
}

TEST(CardScenarioTest, CardsThatChangeDoSoWhenTheySay) {
  Bout bout({"Green Wine", "Wild Card", "Running Start", "Prod"});
  const ItemPtr wine = bout.Held("Green Wine");
  // The ID field stays the Wild Card's own, while GetID already gives the card it stands for, one
  // of three. Playing it brings the two together again.
  const ItemPtr wild = *std::ranges::find(bout.Piles().handCards, bout.ID("Wild Card"), &Item::ID);
  EXPECT_THAT(bout.IDsNamed({"Lunge", "Hemlock", "Thorn Hedge"}), Contains(wild->GetID()));
  bout.Play(wild->GetID());
  EXPECT_EQ(bout.Energy(), 3);
  EXPECT_EQ(wild->GetID(), wild->ID);
  bout.Cast({"Prod"});
  EXPECT_EQ(bout.Cost("Running Start"), 2);
  // One turn later the wine is still green, and after the second it is old.
  for (const char* name : {"Green Wine", "Old Wine"}) {
    bout.EndTurn();
    wine->UpdateStatus();
    EXPECT_EQ(wine->GetID(), bout.ID(name));
  }
}

TEST(CardScenarioTest, ChosenCardsPayForTheirBlows) {
  Bout table({"Clear the Table", "Parting Shot"});
  table.Cast({"Clear the Table"});
  table.Choose(table.IDsNamed({"Parting Shot", "Guard"}));
  EXPECT_EQ(table.Dealt(), 2 * 7 + 5);
}

TEST(CardScenarioTest, SwappingTheHandKeepsItsSize) {
  Bout bout({"Five Aces"});
  bout.EndTurn();
  bout.Cast({"Five Aces"});
  // One life goes for Five Aces itself; the swap must not cost any more.
  EXPECT_EQ(bout.Life(), 29);
  for (const ItemPtr& card : bout.Piles().handCards) EXPECT_EQ(card->GetCardRareType(), CardRareType::Rarely);
}

TEST(CardScenarioTest, EquipmentCountsPlaysAndSeconds) {
  Bout bout({"Counting Beads", "Egg Timer", "Prod", "Prod", "Prod"});
  bout.Cast({"Counting Beads", "Egg Timer", "Prod", "Prod"});
  EXPECT_EQ(bout.Energy(), 2);
  bout.Cast({"Prod"});
  EXPECT_EQ(bout.Energy(), 3);
  // The timer runs out after 20 seconds: 15 leave the turn as it was, and 5 more move it on.
  for (const int turn : {2, 3}) {
    bout.driver.Run(15);
    EXPECT_EQ(bout.Game().curTurn, turn - 1);
    bout.driver.Run(5);
    bout.Settle();
    EXPECT_EQ(bout.Game().curTurn, turn);
  }
  // Unspent energy carries over, so the 3 left grow by 4 in each of the two turns, to 11.
  EXPECT_EQ(bout.Energy(), 3 + 2 * 4);
}

TEST(CardScenarioTest, NotYetSavesTheHeroOnce) {
  // Of seven cards one is spent on Not Yet, leaving six, which a blow of 6 would use up. The card
  // keeps the hero going through two turns, and the third takes the last six.
  Bout bout({"Not Yet"}, {.foes = {kBrute}, .deckSize = 7});
  bout.Cast({"Not Yet"});
  bout.PassTurns(2);
  EXPECT_THAT(bout.outcomes, IsEmpty());
  EXPECT_EQ(bout.Life(), 6);
  bout.EndTurn();
  EXPECT_THAT(bout.outcomes, ElementsAre("GameOver"));
}

TEST(CardScenarioTest, OnlyTheCardsDecideWhetherAWoundKills) {
  {
    Bout bout({}, {.foes = {sparring::kSlug}, .deckSize = 6});
    bout.EndTurn();
    EXPECT_THAT(bout.outcomes, IsEmpty());
    EXPECT_EQ(bout.Life(), 1);
  }
  Bout bout({"Not Yet", "Both Ends"}, {.deckSize = 5});
  bout.Cast({"Not Yet"});
  // Block is cleared so that the wound from Both Ends reaches the cards instead of being absorbed.
  bout.Hero()->SetBasicAttribute(Defense, 0);
  bout.Cast({"Both Ends"});
  EXPECT_THAT(bout.outcomes, IsEmpty());
  EXPECT_EQ(bout.Life(), 3);
}

TEST(CardScenarioTest, AHeroWhoWoundsHimselfIsNotPoisonedForIt) {
  Bout bout({"Nettle Cloak", "Both Ends"});
  bout.Cast({"Nettle Cloak", "Both Ends"});
  EXPECT_EQ(bout.Stacks(bout.Hero(), kPoison), 0);
}

TEST(CardScenarioTest, CursesBiteWhenDrawn) {
  // The five named cards fill the opening hand. The curses take 2 and 3 life and one energy before
  // anything is played, and Cut deals 5 where it normally deals 7.
  Bout bout({"Blight", "Unpaid Debt", "Cold Feet", "Doom", "Cut"});
  EXPECT_EQ(bout.Life(), 30 - 2 - 3);
  EXPECT_EQ(bout.Energy(), 2);
  bout.Cast({"Cut"});
  EXPECT_EQ(bout.Dealt(), 5);
}

TEST(CardScenarioTest, EnemiesCanBeTurnedOnTheDeath) {
  Bout bout({"It Was Him", "Safe Conduct"}, {.foes = {kBrute}});
  bout.Cast({"It Was Him", "Safe Conduct"});
  bout.EndTurn();
  EXPECT_EQ(bout.Health(bout.Death()), 444 - 6);
  EXPECT_EQ(bout.Guarded(), 11);
}

TEST(HeroTest, TheSetupScreenStatesEachHerosHandDrawAndEnergy) {
  for (const HeroRoster& roster : ShippedData().content.Get<RosterDB>().rosters) {
    for (const HeroData& hero : roster.gameDatas) {
      Bout bout({}, {.hero = hero.unitID});
      EXPECT_EQ(hero.energy.name, fmt::format("HeroEnergy{}", bout.Energy()));
      EXPECT_EQ(hero.maxHandCard.name, fmt::format("HeroHand{}", bout.Read(bout.Hero(), MaxHandCard)));
      // Playing all five cards empties the hand, so its size after the turn is the number drawn
      // and nothing else.
      bout.Cast(Bout::Names(5, "Guard"));
      bout.EndTurn();
      EXPECT_EQ(hero.drawcardCount.name, fmt::format("HeroDraw{}", bout.Hand().size()));
    }
  }
}

TEST(HeroTest, TheWardenGuardsByHerEquipment) {
  Bout bout({"Tool Belt"}, {.hero = kWarden});
  EXPECT_EQ(bout.Guarded(), 4);
  bout.Cast({"Tool Belt"});
  EXPECT_EQ(bout.Guarded(), 4 + 3 + 2);
  EXPECT_FALSE(bout.Hero()->IsHeroSkillConditionsSatisfied());
  bout.EndTurn();
  bout.UseHeroSkill();
  // The 9 block from the first turn are kept and 4 more come on top, 13 in all.
  EXPECT_EQ(bout.Guarded(), 9 + 3 + 1);
  EXPECT_FALSE(bout.Hero()->IsHeroSkillConditionsSatisfied());
}

TEST(HeroTest, TheChandlerMeltsCardsAndRecastsThem) {
  Bout bout({}, {.hero = kChandler});
  for (int i = 0; i < 4; ++i) {
    // Released instead of played, so that the card is consumed. Each one gives 1 energy and deals
    // 3, so four make 6 energy and 12 damage.
    bout.Release(bout.ID("Guard"), nullptr, /*consume=*/true);
    bout.Settle();
  }
  EXPECT_EQ(bout.Energy(), 2 + 4);
  EXPECT_EQ(bout.Dealt(), 4 * 3);
  bout.PassTurns(2);
  bout.UseHeroSkill();
  EXPECT_EQ(bout.Life(), 30 - 4 + 3);
}

TEST(HeroTest, TheHerbalistPoisonsWhatSheCuts) {
  Bout bout({"Cut", "Keepsake"}, {.hero = kHerbalist, .foes = {kPost, kPost}});
  bout.PassTurns(2);
  bout.Cast({"Cut"});
  EXPECT_EQ(bout.Dealt(), 6);
  bout.UseHeroSkill();
  bout.Choose({bout.ID("Keepsake")});
  // The cut foe has 1 stack from the blow and 2 from the skill, which reaches the second foe as
  // well.
  EXPECT_EQ(bout.Stacks(bout.Enemy(0), kPoison), 1 + 2);
  EXPECT_EQ(bout.Stacks(bout.Enemy(1), kPoison), 2);
  EXPECT_EQ(bout.Guarded(), 4);
}

TEST(HeroTest, TheMummerRepeatsHisLastCardForFree) {
  Bout bout({"Heave", "Reprise"}, {.hero = kMummer});
  bout.EndTurn();
  bout.Cast({"Heave", "Reprise"});
  EXPECT_EQ(bout.Dealt(), 30);
  bout.UseHeroSkill();
  bout.Cast({"Heave"});
  EXPECT_EQ(bout.Dealt(), 45);
  // Two turns gave 6 energy, and just the 3 for the first Heave are gone: Reprise, the skill and
  // the second Heave came free.
  EXPECT_EQ(bout.Energy(), 6 - 3);
}

TEST(HeroTest, TheScarecrowCallsCrows) {
  // Nine Prods last for five in the first turn and four in the second. Two of those are played,
  // the second of which makes the skill available, and two remain beside the Crows.
  Bout::Names deck(9, "Prod");
  deck.insert(deck.end(), 3, "Stale Luck");
  Bout bout(deck, {.hero = kScarecrow});
  bout.Cast(Bout::Names(5, "Prod"));
  bout.EndTurn();
  EXPECT_EQ(bout.Dealt(), 5 * 4 + 3);
  bout.Cast({"Prod"});
  EXPECT_FALSE(bout.Hero()->IsHeroSkillConditionsSatisfied());
  bout.Cast({"Prod"});
  bout.UseHeroSkill();
  EXPECT_THAT(bout.Hand(),
              testing::UnorderedElementsAreArray(bout.IDsNamed({"Prod", "Prod", "Crow", "Crow"})));
}

TEST(HeroTest, TheGargoyleLivesBackwards) {
  Bout bout({}, {.hero = kGargoyle});
  EXPECT_EQ(bout.Life(), 12);
  bout.Cast({"Guard"});
  EXPECT_EQ(bout.Life(), 12);
  bout.PassTurns(2);
  // Playing a card costs him no life, and each turn that passes gives 3: 12, 15, 18.
  EXPECT_EQ(bout.Life(), 12 + 2 * 3);
  bout.Cast({"Guard"});
  bout.UseHeroSkill();
  bout.Choose({bout.ID("Guard")});
  EXPECT_EQ(bout.Life(), 19);
}

TEST(ModifierTest, EachChangesTheSameTwoTurnsAsItSays) {
  // With no modifier, life is 30 - 8 + 5 = 27, energy is 1 kept + 3 new = 4, and block is 10 - 6 =
  // 4. Each other row differs in the one value that its modifier touches: halved damage, for
  // example, takes 3 and leaves 7 block.
  struct Case {
    AttributeType modifier;
    int life, energy, block;
  };
  // Eight cards are spent and five restored; then the brute strikes for 6 against 10 block.
  const Case cases[] = {
      {None, 27, 4, 4},
      {DoubleHeal, 29, 4, 4},
      {LibraryWillNotBeRestored, 22, 4, 4},
      {DestroyToDiscardCard, 22, 4, 4},
      {EnemyDamageHalved, 27, 4, 7},
      {UnableRetainEnergy, 27, 3, 4},
      {UnableRetainBlock, 27, 4, 0},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(EnumName(expected.modifier));
    Bout bout({"Spadework", "Ferry Fare", "Catch Breath", "Guard", "Guard", "Prod"},
              {.foes = {kBrute}, .modifiers = {expected.modifier}});
    // Prod lies sixth in the deck and is not in the opening hand, so a card played before it has
    // to draw it.
    bout.Cast({"Ferry Fare", "Spadework", "Prod", "Guard", "Guard", "Catch Breath"});
    bout.Hero()->SetBasicAttribute(Energy, 1);
    bout.EndTurn();
    EXPECT_EQ(bout.Life(), expected.life);
    EXPECT_EQ(bout.Energy(), expected.energy);
    EXPECT_EQ(bout.Guarded(), expected.block);
  }
}

TEST(ModifierTest, EveryTurnOffersThreeNewCards) {
  Bout bout({}, {.modifiers = {StartTurnWith3choose1}});
  for (int turn = 1; turn <= 2; ++turn) {
    ASSERT_TRUE(bout.screen->choice);
    // Copied before Choose, since making the choice can close it and take its list along.
    const ItemList offered = bout.screen->choice->cards;
    ASSERT_EQ(offered.size(), 3);
    EXPECT_THAT(offered, Each(testing::Pointee(testing::Field(&Item::cannotRandom, false))));
    bout.Choose({offered.front()->ID});
    EXPECT_THAT(bout.Hand(), Contains(offered.front()->ID));
    bout.Cast({"Guard", "Guard"});
    bout.EndTurn();
  }
}

}  // namespace
}  // namespace tavrin
