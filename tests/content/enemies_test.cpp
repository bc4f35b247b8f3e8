/*
 * Plays the shipped enemies and the Death through whole battles and measures them by the cards the
 * hero loses, by their health and block, and by the intents they show. Tests set the rules first
 * and then start a fight with Meet, StartRoom or Start. From there they mostly alternate between
 * Strike, which hurts a foe without a card being played, and Endure, which lets the enemies take a
 * turn and then refills the library.
 */
#include <set>

#include "battle/skills/hits.h"
#include "battle/units/ai_manager.h"
#include "core/lists.h"
#include "dev/sandbox.h"
#include "run/map/scene_db.h"
#include "support/battle_scenario.h"
#include "support/inline_content.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGuardCard = 2;
constexpr int kDeathID = 44;
enum Foe {
  kRook = 2,
  kPuffcap = 5,
  kFootpad,
  kBee = 15,
  kToad = 20,
  kLeech = 25,
  kChorister,
  kRustKnight = 32,
  kAcolyte = 40,
  kTombAngel = 51,
  kGiant,
  kArchivist,
  kQueen,
  kDrip,
  kStub = 57
};

// The shipped enemies against a hero with cards to spare, and no block.
class Encounter : public BattleScenario {
 public:
  explicit Encounter(int level = 1) : BattleScenario({ShippedData().content, ShippedData().assets}) {
    host->rules.hardLevel = host->rules.deathLevel = level;
  }

  static IDs Deck() { return IDs(200, kGuardCard); }
  void Meet(const IDs& enemies, int summonSlots = 0) { Start(Deck(), enemies, summonSlots); }

  // The blow is a skill made on the spot with the hero as its source, so it needs nothing in the
  // hand.
  void Strike(Unit* enemy, int damage) {
    Skill blow = Authored<Skill>(fmt::format(R"({{"effects": ["Damage {}, PierceDamage"]}})", damage));
    GetChangeToAOEAttackTarget(*Hero(), blow, {enemy}, nullptr);
    Settle();
  }

  // The cards that the enemies' turns cost. The hero gets the discarded ones back.
  int Endure() {
    // Without block, a blow costs its full number in cards.
    Hero()->SetBasicAttribute(AttributeType::Defense, 0);
    const int before = Life();
    EndTurn();
    const int lost = before - Life();
    // The loss is taken before this refill, or the returned cards would hide it. Once the battle
    // is decided the piles stay as they are.
    if (outcomes.empty()) Append(Piles().libraryCards, std::exchange(Piles().discardCards, {}));
    return lost;
  }

  static UnitList Foes() {
    UnitList foes = Camps().GetEnemyUnits(Camps().playerCampID);
    // The Death is listed with the enemies, but a room counts as beaten while he still stands.
    std::erase(foes, Death());
    return foes;
  }
  static int Count(int unitID) { return static_cast<int>(Camps().GetAliveUnitsByID(unitID).size()); }
};

std::vector<Room> DistinctRooms() {
  const SceneDB& map = ShippedData().content.Get<SceneDB>();
  // Keyed by name, so a room used in several levels is fought once, and sorted, so that it gets
  // the same difficulty in each run.
  std::map<std::string, Room> rooms;
  const auto add = [&](const std::vector<Room>& more) {
    for (const Room& room : more) rooms.emplace(room.name, room);
  };
  add(map.specialRooms);
  for (const Scene& scene : map.scenes) {
    add(scene.eliteLevel.rooms);
    for (const Level& level : scene.levels) add(level.rooms);
  }
  const auto values = std::views::values(rooms);
  return {values.begin(), values.end()};
}

TEST(Enemies, EveryRoomShowsItsIntentsHurtsAndCanBeWon) {
  constexpr int kLongestRotation = 4;
  std::set<int> met;
  int level = 0;
  for (const Room& room : DistinctRooms()) {
    SCOPED_TRACE(room.name);
    // Difficulties go round from 1 to 8: the ninth room is back at 1.
    Encounter battle(level++ % 8 + 1);
    battle.driver.frameSeconds = 0.1f;
    battle.StartRoom(Encounter::Deck(), room.unitDatas);
    int lost = 0;
    for (int turn = 0; turn < kLongestRotation && battle.outcomes.empty(); ++turn) {
      for (const Unit* foe : battle.Foes()) {
        met.insert(foe->ID);
        EXPECT_TRUE(foe->showIntent && foe->intentIcon) << foe->unitName.name << " on turn " << turn + 1;
      }
      lost += battle.Endure();
    }
    EXPECT_GT(lost, 0);
    // More than one blow per foe can be needed, as the queen comes back once and the giant calls
    // drips; the limit of 20 keeps the loop from running on for ever.
    for (int blows = 0; blows < 20 && !battle.Foes().empty(); ++blows)
      battle.Strike(battle.Foes().back(), 5000);
    EXPECT_THAT(battle.outcomes, ElementsAre("BattleEnd"));
  }

  // The loop above does not record these: Foes leaves out the Death, and a drip appears when the
  // giant is struck, after the counting.
  met.insert({kDeathID, kDrip});
  for (const UnitTemplate& unit : ShippedData().content.Get<UnitDB>().units) {
    EXPECT_TRUE(met.contains(unit.ID) || unit.GetBasicCampID() == 0) << unit.unitName.name << " is never met";
  }
}

TEST(Enemies, APlainAttackCostsWhatItsIntentSays) {
  for (const UnitTemplate& unit : ShippedData().content.Get<UnitDB>().units) {
    if (unit.GetBasicCampID() != 2) continue;
    Encounter battle(8);
    battle.driver.frameSeconds = 0.1f;
    battle.Meet({unit.ID});
    for (int turn = 0; turn < 4 && battle.outcomes.empty() && battle.Enemy(); ++turn) {
      // Both are read before the turn, as it replaces the intent with the next one.
      const std::string kind = battle.Enemy()->intentName;
      const std::string number = battle.Enemy()->intentNumber;
      // Curses can cost cards of their own when drawn, so such a turn proves nothing about the
      // intent.
      const bool drawsJunk =
          battle.Piles().GetCardsTypeCount(battle.Piles().libraryCards, CardAbilityType::Curse) > 0;
      const int lost = battle.Endure();
      if (drawsJunk || !battle.outcomes.empty() || (kind != "IntentAttack" && kind != "IntentFlurry"))
        continue;
      // stoi stops at the x: 6x3 gives 6 and then 3, so 18 cards are promised, while a plain 6
      // counts once.
      const size_t times = number.find('x');
      const int promised =
          std::stoi(number) * (times == std::string::npos ? 1 : std::stoi(number.substr(times + 1)));
      EXPECT_EQ(lost, promised) << unit.unitName.name << " on turn " << turn + 1;
    }
  }
}

TEST(Enemies, SomeAnswerBlows) {
  Encounter battle;
  battle.Meet({kPuffcap, kRustKnight, kGiant}, 1);
  battle.Strike(battle.Enemy(0), 1);
  EXPECT_EQ(std::ranges::count(battle.Library(), 3), 1);

  const int whole = battle.Health(battle.Enemy(1));
  battle.Strike(battle.Enemy(1), 10);
  battle.Strike(battle.Enemy(1), 10);
  // Of each 10 the knight takes 4 and then 5, so his protection weakens with the blows.
  EXPECT_EQ(battle.Health(battle.Enemy(1)), whole - 4 - 5);

  battle.Strike(battle.Enemy(2), 1);
  EXPECT_EQ(battle.Count(kDrip), 1);
}

TEST(Enemies, TheChoirSharesEveryWound) {
  Encounter battle;
  battle.Meet({kChorister, kChorister, kChorister});
  const int whole = battle.Health(battle.Enemy());
  battle.Strike(battle.Enemy(1), 12);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(battle.Health(battle.Enemy(i)), whole - 4);
}

TEST(Enemies, SomeIntentsFollowWhatTheHeroDoes) {
  Encounter battle;
  battle.Meet({kTombAngel, kArchivist});
  battle.Endure();
  const int angel = std::stoi(battle.Enemy(0)->intentNumber);
  battle.Strike(battle.Enemy(1), 2);
  battle.Play(kGuardCard);
  EXPECT_EQ(std::stoi(battle.Enemy(0)->intentNumber), angel + 2);

  // Cleared so that the rise after the next blow is all its own: half of 30 is 15.
  battle.Enemy(1)->SetBasicAttribute(AttributeType::LastSkillDamage, 0);
  battle.Play(kGuardCard);
  const int owl = std::stoi(battle.Enemy(1)->intentNumber);
  battle.Strike(battle.Enemy(1), 30);
  // Strike plays no card, so the intents are brought up to date by hand.
  AIManager::GetInstance()->UpdateEnemySkillIntent();
  EXPECT_EQ(std::stoi(battle.Enemy(1)->intentNumber), owl + 15);
}

TEST(Enemies, SomeLeaveOrChangeByThemselves) {
  Encounter battle;
  battle.Meet({kFootpad, kAcolyte, kBee});
  const int whole = battle.Health(battle.Enemy(1));
  battle.Endure();
  EXPECT_EQ(battle.Count(kBee), 0);
  battle.Endure();
  battle.Endure();
  ASSERT_EQ(battle.Count(kAcolyte), 0);
  // The stub starts with the acolyte's health less 12, measured from the value read before the
  // first turn.
  EXPECT_EQ(battle.Health(battle.Camps().GetAliveUnitsByID(kStub).at(0)), whole - 12);
  battle.Endure();
  EXPECT_EQ(battle.Count(kFootpad), 0);
}

TEST(Enemies, TheQueenIsRelitOnce) {
  Encounter battle;
  battle.Meet({kQueen});
  const int whole = battle.Health(battle.Enemy());
  battle.Strike(battle.Enemy(), 5000);
  // The first blow is far more than she has, yet she comes back with half, rounded down; the
  // second ends the battle.
  EXPECT_EQ(battle.Health(battle.Enemy()), whole / 2);
  battle.Strike(battle.Enemy(), 5000);
  EXPECT_THAT(battle.outcomes, ElementsAre("BattleEnd"));
}

TEST(Enemies, EachDifficultyAddsSomething) {
  std::set<std::vector<std::string>> battles;
  for (int level = 1; level <= 8; ++level) {
    Encounter battle(level);
    battle.Meet({kLeech, kTombAngel});
    std::vector<std::string> seen;
    for (const Unit* foe : battle.Foes())
      seen.push_back(fmt::format("{}+{}", battle.Health(foe), battle.Block(foe)));
    battle.Strike(battle.Enemy(1), battle.Health(battle.Enemy(1)) * 3 / 4);
    for (int turn = 0; turn < 4; ++turn) seen.push_back(std::to_string(battle.Endure()));
    // insert fails on a list that is already there, so each level must differ from all the lower
    // ones, not just from its neighbour.
    EXPECT_TRUE(battles.insert(seen).second) << level;
  }
}

// What the Death does in two turns and at the battle's end, to a hero who strikes him once.
std::vector<int> MeetTheDeath(int level, float health) {
  Encounter battle(level);
  // Brings the Death in from the start, so that he can be read and struck right after Meet.
  battle.host->rules.modifiers = {AttributeType::DeathAppearedEarlier};
  battle.host->deathHealth = health;
  battle.Meet({kToad});
  std::vector<int> seen{battle.Health(battle.Death()), battle.Block(battle.Death())};
  battle.Strike(battle.Death(), 10);
  seen.push_back(battle.Health(battle.Death()));
  for (int turn = 0; turn < 2; ++turn) {
    seen.push_back(battle.Endure());
    seen.push_back(static_cast<int>(battle.Hero()->buffs.size()));
    seen.push_back(battle.Block(battle.Death()));
  }
  battle.Hero()->SetBasicAttribute(AttributeType::Defense, 0);
  int lifeAtTheEnd = 0;
  // Keeps the last life seen before the outcome arrives, so that what the Death does as the battle
  // closes is counted, but nothing after it.
  battle.driver.afterFrame = [&] { lifeAtTheEnd = battle.outcomes.empty() ? battle.Life() : lifeAtTheEnd; };
  battle.Strike(battle.Enemy(), 5000);
  seen.push_back(lifeAtTheEnd);
  return seen;
}

TEST(TheDeath, EachLevelAddsSomething) {
  std::set<std::vector<int>> battles;
  for (int level = 1; level <= 8; ++level)
    EXPECT_TRUE(battles.insert(MeetTheDeath(level, 400)).second) << level;
}

TEST(TheDeath, HeChangesWithEachBandFromTheTurnAfter) {
  Encounter battle;
  battle.host->rules.modifiers = {AttributeType::DeathAppearedEarlier};
  battle.Meet({kToad});
  std::vector<std::string> chores;
  // His 444 health fall into four bands of 111, so each blow takes him down by exactly one. The
  // change shows a turn late, so a turn is endured before the intent is read.
  for (int band = 3; band >= 0; --band) {
    if (band < 3) battle.Strike(battle.Death(), 111);
    battle.Endure();
    chores.push_back(battle.Death()->intentName);
    battle.Endure();
  }
  EXPECT_THAT(chores, ElementsAre("IntentCard", "IntentGuard", "IntentGlass", "IntentCollect"));
  EXPECT_THAT(battle.outcomes, IsEmpty());
  battle.Strike(battle.Death(), 111);
  EXPECT_THAT(battle.outcomes, ElementsAre("KillDeath"));
}

// The house rule that lets his blows through is the only thing between the hero's block and his scythe.
TEST(TheDeath, HisBlowsPassThroughBlockOnlyUnderTheirHouseRule) {
  std::vector<int> lost;
  for (const bool piercing : {false, true}) {
    Encounter battle;
    battle.host->rules.modifiers = {AttributeType::DeathAppearedEarlier};
    if (piercing) battle.host->rules.modifiers.push_back(AttributeType::DeathUnblockableDamage);
    battle.Meet({kToad});
    battle.Hero()->SetBasicAttribute(AttributeType::Defense, 100);
    const int before = battle.Life();
    // EndTurn and not Endure, which would take the 100 block away first.
    battle.EndTurn();
    lost.push_back(before - battle.Life());
  }
  EXPECT_THAT(lost, ElementsAre(0, 6));
}

// Calls him early, spends on him all the cards it can spare, and then finishes the room.
TEST(TheDeath, ADeckBuiltForItWearsHimDownInEasyRooms) {
  constexpr int kCutCard = 1, kHeaveCard = 4, kItWasHimCard = 163;
  constexpr int kFights = 16;
  constexpr int kCardsForTheRoom = 32;
  Encounter::IDs deck{kItWasHimCard};
  while (deck.size() < 50) deck.push_back(deck.size() % 2 == 0 ? kCutCard : kHeaveCard);

  // One Encounter serves all the fights, so that the harm done to the Death adds up.
  Encounter battle;
  battle.driver.frameSeconds = 0.1f;
  for (int fight = 0; fight < kFights && battle.outcomes != std::vector<std::string>{"KillDeath"}; ++fight) {
    battle.Start(deck, {kRook});
    battle.Play(kItWasHimCard);
    while (battle.outcomes.empty()) {
      const ItemList& hand = battle.Piles().handCards;
      const auto card = std::ranges::find_if(hand, &Item::IsEnergySatisfied);
      if (card == hand.end()) {
        battle.EndTurn();
      } else {
        // While more than 32 cards are left they are spent on the Death; from then on the rest go
        // to the room's enemy, whose fall ends the fight.
        battle.Play((*card)->ID, battle.Life() > kCardsForTheRoom ? battle.Death() : battle.Enemy());
      }
    }
    ASSERT_THAT(battle.outcomes, testing::Not(ElementsAre("GameOver"))) << "fight " << fight + 1;
  }
  EXPECT_THAT(battle.outcomes, ElementsAre("KillDeath"));
}

}  // namespace
}  // namespace tavrin
