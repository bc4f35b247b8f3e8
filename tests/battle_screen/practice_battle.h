/*
 * Sets up a compact, fixed battle for the screen tests to drive. Units, camps, cards and skills
 * are written here as JSON tables, which World lays over the shipped content once and shares
 * between battles. Constructing a Battle starts the application, opens a skirmish with the given
 * deck and runs it to the first move. Tests then act through the hands member and call Settle,
 * which waits for the next move and compares the screen with the piles. Arrivals listens beside
 * this and records which cards the screen reports as landed, and where.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/application.h"
#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"
#include "dev/battle_hands.h"
#include "dev/sandbox.h"
#include "dev/skirmish.h"

// A small world of its own for exercising the battle screen, so that the game's cards may change freely.
namespace tavrin::practice {

// clang-format off
enum Card {
  // The values are the IDs in kCards, counted up from kStrike = 1, so kGamble is 7 and kBoomerang
  // is 21. A name inserted in the middle shifts those after it onto the wrong rows; append new
  // ones, or move the rows too.
  kStrike = 1, kGuard, kDear, kForbidden, kArmour, kClock, kGamble, kDiscardTwo, kKeepOne, kDiscardAttack,
  kDiscover, kFetch, kBury, kPurge, kTwoChoices, kUnequip, kCursed, kOpener, kMarkOne, kFetchTwo, kBoomerang
};
// These match the IDs in kUnits: heroes run from 1 to 3, foes from 10 to 12, and Death is 20. The
// skill listed for kWall only adds Defense, while kRat and kCrab share Skill 200, which deals 2
// damage.
enum Figure { kKnight = 1, kBurner, kMimic, kRat = 10, kWall, kCrab, kDeath = 20 };
// clang-format on

// Heroes draw five cards as a battle starts and gain three energy a turn; their skill draws one for one
// energy.
inline constexpr const char* kUnits = R"([
  {"ID": 1, "figure": "hero/warden", "passiveSkillStatus": "Skill 100",
   "basicStatus": "CampID 0, HealthPoint 1, HealthPointMax 1, Speed 99, MaxHandCard 10, DeathAppearTurn 9"},
  {"ID": 2, "figure": "hero/chandler", "passiveSkillStatus": "Skill 100",
   "basicStatus": "CampID 0, HealthPoint 1, HealthPointMax 1, Speed 99, MaxHandCard 5, ConsumeCardsToGainEnergy"},
  {"ID": 3, "figure": "hero/mummer", "passiveSkillStatus": "Skill 104",
   "basicStatus": "CampID 0, HealthPoint 1, HealthPointMax 1, Speed 99, MaxHandCard 10, CopyPlayedCard"},
  {"ID": 10, "figure": "enemy/tithe_rat", "skillStatus": "Skill 200",
   "basicStatus": "CampID 2, HealthPoint 12, HealthPointMax 12"},
  {"ID": 11, "figure": "enemy/hedge_snail", "skillStatus": "Skill 201",
   "basicStatus": "CampID 2, HealthPoint 500, HealthPointMax 500"},
  {"ID": 12, "figure": "enemy/bell_crab", "skillStatus": "Skill 200",
   "basicStatus": "CampID 2, HealthPoint 50, HealthPointMax 50"},
  {"ID": 20, "figure": "death/death", "skillStatus": "Skill 201",
   "basicStatus": "CampID 3, HealthPoint 444, HealthPointMax 444"}])";

// The CampID of each row in kUnits refers to one of these: 0 for heroes, 2 for ordinary foes and 3
// for Death.
inline constexpr const char* kCamps = R"([
  {"ID": 0, "isPlayerCamp": true}, {"ID": 2, "isAICamp": true}, {"ID": 3, "isAICamp": true, "isDeathCamp": true}])";

// "Skill N" in an effect names the row with that ID in kSkills, so a card that asks for a choice
// takes its rules from there. kGamble shows how options work: its plain effect discards it, while
// accepting the option runs Skill 2 for 5 Defense and destroys it instead. kDear costs 4 energy,
// one more than a turn brings, so it stays in hand unless an effect moves it.
inline constexpr const char* kCards = R"([
  {"ID": 0, "itemType": "Coin"},
  {"ID": 1, "effects": ["CostEnergy 1, ToDiscard, Skill 1"]},
  {"ID": 2, "selectType": "AutoTarget", "cardAbilityType": "Defense", "effects": ["CostEnergy 1, ToDiscard, Skill 2"]},
  {"ID": 3, "selectType": "AutoTarget", "effects": ["CostEnergy 4, ToDestroy, Skill 2"]},
  {"ID": 4, "selectType": "AutoTarget", "useConditions": "Defense > 99", "effects": ["ToDiscard"]},
  {"ID": 5, "selectType": "AutoTarget", "cardAbilityType": "Equip", "effects": ["ToEquip"]},
  {"ID": 6, "selectType": "AutoTarget", "cardAbilityType": "Equip", "effects": ["ToEquip"],
   "buffs": [{"ID": 1, "isTimer": true, "times": 5, "loopCounter": 5, "releaseEffects": ["TurnPass"]}]},
  {"ID": 7, "selectType": "AutoTarget", "effects": ["ToDiscard"], "optionsEffects": ["Skill 2, ToDestroy"]},
  {"ID": 8, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 8"]},
  {"ID": 9, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 9"]},
  {"ID": 10, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 10"]},
  {"ID": 11, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 11"]},
  {"ID": 12, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 12"]},
  {"ID": 13, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 13"]},
  {"ID": 14, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 3, Skill 14"]},
  {"ID": 15, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 15 2"]},
  {"ID": 16, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 16"]},
  {"ID": 17, "selectType": "AutoTarget", "useConditions": "Defense > 99", "effects": ["AutoPlayCard, ToDiscard"]},
  {"ID": 18, "selectType": "AutoTarget", "effects": ["ToDestroy, Skill 2", "on BattleStartFinish: AutoPlayCardWhenBattleStart"]},
  {"ID": 19, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 19"]},
  {"ID": 20, "selectType": "Card", "cardAbilityType": "Skill", "effects": ["ToDiscard, Skill 20"]},
  {"ID": 21, "selectType": "AutoTarget", "effects": ["ToHand, Skill 2"]}])";

// Skills with "skillSelectType": "Select" are the ones that make a card ask. targetCount sets how
// many cards are wanted, as in the 2 of Skill 8, and ExceptSelectedCard in Skill 9 turns the
// choice round, so that the picked card stays and the rest go. Skill 100 is the passive one that
// deals the opening hand through Skill 101, with a targetCount of 5, and brings 3 energy on each
// TurnStart. Changing these numbers breaks the pile counts that the tests expect.
inline constexpr const char* kSkills = R"([
  {"ID": 1, "skillSelectType": "Select", "effects": ["Damage 6, PlayAnimation 100"]},
  {"ID": 2, "skillTargetType": "Self", "effects": ["Defense 5"]},
  {"ID": 3, "skillTargetType": "Self", "effects": ["PlayAnimation 200"]},
  {"ID": 8, "skillSelectType": "Select", "skillTargetType": "HandCard", "targetCount": 2, "effects": ["ToDiscard"]},
  {"ID": 9, "skillSelectType": "Select", "skillTargetType": "HandCard", "effects": ["ToDiscard, ExceptSelectedCard"]},
  {"ID": 10, "skillSelectType": "Select", "skillTargetType": "HandCard", "targetCardAbilityType": "Attack",
   "effects": ["ToDiscard"]},
  {"ID": 11, "skillSelectType": "Select", "skillTargetType": "AvailableCards", "targetCardAbilityType": "Skill",
   "effects": ["SelectCount 3, CopyCard, ToLibrary"]},
  {"ID": 12, "skillSelectType": "Select", "skillTargetType": "LibraryCard", "effects": ["ToHand"]},
  {"ID": 13, "skillSelectType": "Select", "skillTargetType": "LibraryCard", "effects": ["ToDiscard"]},
  {"ID": 14, "skillTargetType": "HandCard", "cardDrawOption": "All", "effects": ["ToDiscard"]},
  {"ID": 15, "skillSelectType": "Select", "skillTargetType": "HandCard", "effects": ["ToDestroy"]},
  {"ID": 16, "skillSelectType": "Select", "skillTargetType": "Equip", "effects": ["ToDiscard"]},
  {"ID": 19, "skillSelectType": "Select", "skillTargetType": "HandCard", "effects": ["FreeSelect"]},
  {"ID": 20, "skillSelectType": "Select", "skillTargetType": "LibraryCard", "targetCount": 2, "effects": ["ToHand"]},
  {"ID": 100, "skillType": "PassiveSkill",
   "effects": ["on BattleStartFinish: Skill 101", "on TurnStart: Energy 3", "on DamageToLibraryCard: Skill 102",
               "on UseHeroSkill if Energy >= 1: Energy -1, Skill 103"]},
  {"ID": 101, "skillTargetType": "LibraryCard", "cardDrawOption": "Order", "targetCount": 5, "effects": ["ToHand"]},
  {"ID": 102, "skillTargetType": "LibraryCard", "cardDrawOption": "Order", "joinPool": false,
   "effects": ["ToDiscard, SkillTargetCount DamageToLibraryCard"]},
  {"ID": 103, "skillTargetType": "LibraryCard", "cardDrawOption": "Order", "effects": ["ToHand"]},
  {"ID": 104, "skillType": "PassiveSkill",
   "effects": ["on BattleStartFinish: Skill 101", "on TurnStart: Energy 3", "on UseHeroSkill: Skill 105"]},
  {"ID": 105, "skillTargetType": "PlayerCard", "effects": ["ToPlay"]},
  {"ID": 200, "skillTargetType": "Player", "intentIcon": "battle/arrow_head",
   "effects": ["Damage 2, PlayAnimation 100"]},
  {"ID": 201, "skillTargetType": "Self", "intentIcon": "battle/block", "effects": ["Defense 1"]},
  {"ID": 751, "skillTargetType": "Self"}])";

// The data is built on the first call and the same object is returned afterwards, so the content
// is read once however many battles a test opens.
inline const GameData& World() {
  static const GameData kData = [] {
    const std::shared_ptr<Assets> assets = ShippedData().assets;
    ContentFiles files = ReadContentFiles(assets->Folder());
    // Only these four tables are replaced. Every other shipped file stays in the set and is loaded
    // along with them.
    for (const auto& [table, rows] :
         {std::pair{"UnitDB", kUnits}, {"CampDB", kCamps}, {"ItemDB", kCards}, {"SkillDB", kSkills}}) {
      const std::string path = std::string("tables/") + table;
      // Matching by prefix drops whatever begins with, say, "tables/UnitDB", whatever its ending,
      // so no shipped rows of that table are loaded beside the practice ones.
      std::erase_if(files, [&](const auto& file) { return file.first.starts_with(path); });
      files[path + ".json"] = rows;
    }
    // The assets are the shipped ones, which is why the tables can name figures and icons without
    // supplying them.
    return GameData{assets, MakeContentLoader().Load(files)};
  }();
  return kData;
}

// Notes every arrival that the screen reports.
class Arrivals {
 public:
  // Cards are kept in order of arrival under the pile they reached. Indexing with a pile that
  // received nothing adds an empty list, so a test can ask for its size directly.
  std::map<AttributeType, ItemList> at;

  // Listening starts here, so arrivals from before this object was made, such as the opening hand,
  // are not counted.
  Arrivals() {
    using enum AttributeType;
    Hear(EventManager::OnHandCardEndEvent(), ToHand);
    Hear(EventManager::OnDestoryCardEndEvent(), ToDestroy);
    Hear(EventManager::OnEquipCardEndEvent(), ToEquip);
    Hear(EventManager::OnLibraryCardEndEvent(), ToLibrary);
    Hear(EventManager::OnDisCardEndEvent(), ToDiscard);
    Hear(EventManager::OnSacrificeCardEndEvent(), ToSacrifice);
  }

 private:
  template <class Cards>
  void Hear(Signal<const Cards&>& event, AttributeType pile) {
    // The handler keeps `this`, so an Arrivals has to stay where it was built and must not be
    // copied or moved.
    connections_.push_back(event.Connect([this, pile](const Cards& cards) {
      // The braces make a list of one from a single card and copy a whole list, so the same body
      // serves signals of either kind.
      for (const ItemPtr& card : ItemList{cards}) at[pile].push_back(card);
    }));
  }

  // Declared after `at`, so the connections are destroyed before the map that their handlers write
  // to.
  std::vector<Connection> connections_;
};

// A battle that has reached the player's first move.
class Battle : public Application, public Driver {
 public:
  // The first five cards are the hand. Ten guards lie beneath the given ones.
  explicit Battle(std::vector<int> deck, std::vector<int> foes = {kWall}, int heroID = kKnight,
                  std::vector<AttributeType> modifiers = {})
      : Application(World(), {.entropy = std::make_shared<SeededEntropy>(1)}),
        Driver(GetEngine()),
        skirmish(Skirmish::Open(GetEngine(), {.heroID = heroID,
                                              .deck = Padded(std::move(deck)),
                                              .foes = std::move(foes),
                                              .modifiers = std::move(modifiers)})),
        game(*GameManager::GetInstance()),
        piles(*CardManager::GetInstance()),
        screen(*UIBattleManager::GetInstance()),
        panel(screen.uiFightPanel) {
    // The constructor returns only after Settle, so a finished Battle is waiting for a move with
    // screen and piles in agreement. If that point is not reached, the constructor throws and the
    // test fails there.
    Step();
    skirmish.Fight();
    Settle();
  }

  // Members are initialised in the order they are declared. The skirmish has to be opened on the
  // engine of the base class before the managers are looked up, and panel is read out of screen,
  // so keep this order.
  Skirmish& skirmish;
  GameManager& game;
  CardManager& piles;
  UIBattleManager& screen;
  UIFightPanel& panel;
  BattleHands hands{*this};

  // Looked up anew on each call, so it follows game.player if a later fight sets another unit.
  Unit& Hero() const { return *game.player; }
  Unit& Foe(int index = 0) const { return *CampManager::GetInstance()->GetEnemyUnits(0).at(index); }
  int Energy() const { return Hero().GetStatus().GetInt(AttributeType::Energy); }

  // The first card of the hand with that ID.
  ItemPtr InHand(int cardID) const { return piles.GetCardsByID(UnitType::HandCard, cardID).at(0); }

  // Throwing ends the test at once, with the awaited thing in the message, instead of letting
  // later steps run on a battle that is stuck.
  void Await(const char* what, const std::function<bool()>& condition) {
    if (!WaitUntil(condition, 20)) throw std::runtime_error(std::string("waited in vain for ") + what);
  }
  // Runs on to the player's next move, and throws unless the screen then shows the true piles.
  void Settle() {
    // The wait comes first because cards still in flight would make the screen differ from the
    // piles. An empty string from Discrepancy means that they agree.
    Await("the player's move", BattleHands::IsPlayersMove);
    if (const std::string fault = BattleHands::Discrepancy(); !fault.empty()) throw std::runtime_error(fault);
  }
  // Without a target it suits cards that aim themselves; a strike needs the foe passed in.
  void PlayAndSettle(int cardID, const Unit* target = nullptr) {
    if (!hands.Play(InHand(cardID), target)) throw std::runtime_error("the card was refused");
    Settle();
  }
  // The result of Play is not checked here. A refused card raises no question, so it comes to
  // light when Await gives up.
  void PlayAndAwaitQuestion(int cardID) {
    hands.Play(InHand(cardID));
    Await("a question", BattleHands::IsAsking);
  }

 private:
  // Guards go in behind the given cards. A deck of {kStrike} becomes eleven cards: the strike and
  // four guards in hand, six guards left to draw. An empty deck still fills the hand.
  static std::vector<int> Padded(std::vector<int> deck) {
    deck.insert(deck.end(), 10, kGuard);
    return deck;
  }
};

}  // namespace tavrin::practice
