#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/battle_host.h"
#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/content/content_loader.h"
#include "core/core.h"
#include "core/random/random_manager.h"
#include "engine/assets.h"
#include "engine/driver.h"
#include "engine/system.h"
#include "presentation/presentation.h"
#include "support/scripted_screen.h"

// Whole battles without a run or a screen:
//
//   BattleScenario battle;                      // The shipped tables.
//   battle.Start({1, 1, 2, 2, 1, 1, 1}, {3});   // The deck, top card first; the enemies.
//   battle.Play(1);
//   EXPECT_LT(battle.Health(battle.Enemy()), 46);
//   battle.EndTurn();
namespace tavrin {

// Stands in for the run. Set its fields before the first battle.
class ScriptedHost : public Component, public BattleHost, public RunQuery {
 public:
  RunRules rules{.unitID = 86};
  std::vector<DeckEntry> deck;
  bool shuffles = false;
  bool walksFast = false;
  float deathHealth = 444;
  float deathHealthAtCheckpoint = 0;
  std::vector<int> specialRooms;

  RunRules GetRunRules() const override { return rules; }
  std::vector<DeckEntry> GetDeck() const override { return deck; }
  bool IsCardUnlocked(int) const override { return true; }
  bool IsShuffle() const override { return shuffles; }
  bool IsLibraryReorder() const override { return true; }
  bool GetCameraShake() const override { return true; }
  bool GetMoveSpeedUp() const override { return walksFast; }
  Vec2 GetPlayerPos() const override { return {}; }
  Vec2 GetDeathPos() const override { return {4, 0}; }
  float GetDeathHealthPoint() const override { return deathHealth; }
  void SetDeathHealthPoint(float health) override { deathHealth = health; }
  void OnHeroCreated(int) override {}
  void OnBattleEnding() override {}
  void OnBattleEnded() override { deathHealthAtCheckpoint = deathHealth; }
  void StartSpecialBattle(int roomID) override { specialRooms.push_back(roomID); }
  bool IsChallengeRun() const override { return rules.isChallenge; }
};

// The tables that battles need, and the rigs of their figures.
struct BattleData {
  Content content;
  std::shared_ptr<Assets> assets;

  static BattleData Load(const ContentFiles& files, std::shared_ptr<Assets> assets) {
    ContentLoader loader;
    AddCoreContent(loader);
    AddPresentationContent(loader);
    AddBattleContent(loader);
    return {loader.Load(files), std::move(assets)};
  }

  // The game's own, with some files added or replaced.
  static BattleData ShippedWith(const ContentFiles& changes) {
    ContentFiles files = ReadContentFiles(Assets::DefaultFolder());
    for (const auto& [path, text] : changes) files[path] = text;
    return Load(files, std::make_shared<Assets>());
  }

  static const BattleData& Shipped() {
    static const BattleData shipped = ShippedWith({});
    return shipped;
  }
};

// Every action runs the game until the player is wanted again or the battle has had its outcome, and
// throws if neither comes about: a battle that hangs fails its test.
class BattleScenario {
 public:
  using IDs = std::vector<int>;

  explicit BattleScenario(const BattleData& data = BattleData::Shipped(), std::uint32_t luck = 1) {
    engine.Provide(std::make_shared<Content>(data.content));
    engine.Provide(data.assets);
    engine.Provide<Entropy>(std::make_shared<SeededEntropy>(luck));
    engine.DefineScene("Battle", {[this](Stage& stage) {
                         host = &stage.Managers().Add<ScriptedHost>();
                         AddBattleManagers(stage.Managers());
                         screen = &stage.Managers().Add<ScriptedScreen>();
                       }});
    engine.LoadSceneNow("Battle");
    connections_.push_back(
        EventManager::OnBattleEndEvent().Connect([this] { outcomes.push_back("BattleEnd"); }));
    connections_.push_back(
        EventManager::OnGameOverEvent().Connect([this] { outcomes.push_back("GameOver"); }));
    connections_.push_back(
        EventManager::OnKillDeathEvent().Connect([this] { outcomes.push_back("KillDeath"); }));
  }

  Engine engine;
  Driver driver{engine};
  ScriptedHost* host = nullptr;
  ScriptedScreen* screen = nullptr;
  std::vector<std::string> outcomes;  // The endings that this battle has raised.

  // The enemies act in the order given. May be called again after a victory.
  void Start(const IDs& deck, const IDs& enemies, int summonSlots = 0) {
    std::vector<UnitData> room;
    for (int i = 0; i < std::ssize(enemies) + summonSlots; ++i) {
      const bool isFree = i >= std::ssize(enemies);
      const auto place = static_cast<float>(i);
      room.push_back({.unitID = isFree ? 0 : enemies[i],
                      .unitPos = {7 + place, 0},
                      .speed = 50 - place,
                      .isForSummonUnit = isFree});
    }
    StartRoom(deck, room);
  }

  void StartRoom(const IDs& deck, const std::vector<UnitData>& room) {
    host->deck.clear();
    for (const int itemID : deck) host->deck.push_back({itemID});
    if (!Game().player) Camps().CreatePlayer();
    outcomes.clear();
    Camps().InitUnits(room, 0);
    enemies_.clear();
    for (Unit* unit : Camps().GetAllUnits()) {
      if (!unit->IsHero()) enemies_.emplace_back(unit);
    }
    EventManager::BattleStart(0, LevelType::NormalMonster, 0);
    Settle();
  }

  // Lets go of a card of the hand over an enemy, without waiting. Energy and use conditions are not checked.
  void Release(int cardID, Unit* target, bool consume = false) {
    const ItemList queued = Game().GetQueuedCards();
    const auto card = std::ranges::find_if(Piles().handCards, [&](const ItemPtr& held) {
      return held->GetID() == cardID && std::ranges::count(queued, held) == 0;
    });
    if (card == Piles().handCards.end())
      throw std::logic_error(fmt::format("card {} is not in the hand", cardID));
    EventManager::PlayCard(ItemPtr(*card), target, consume, false);
  }

  void Play(int cardID, Unit* target) {
    Release(cardID, target);
    Settle();
  }
  void Play(int cardID) { Play(cardID, Enemy()); }

  void UseHeroSkill() {
    EventManager::UseHeroSkill();
    Settle();
  }

  void EndTurn() {
    Game().TurnPass();
    Settle();
  }

  void Answer(bool yes) {
    screen->Answer(yes);
    Settle();
  }

  void Choose(const IDs& cardIDs) {
    ItemList offered = screen->choice.value().cards;
    ItemList chosen;
    for (const int cardID : cardIDs) {
      const auto card = std::ranges::find(offered, cardID, &Item::GetID);
      if (card == offered.end()) throw std::logic_error(fmt::format("card {} is not on offer", cardID));
      chosen.push_back(*card);
      offered.erase(card);
    }
    screen->Choose(chosen);
    Settle();
  }

  // The calm must outlast the pause between an enemy's death and the test for victory.
  void Settle() {
    constexpr int kCalmFrames = 12;
    constexpr float kPatience = 120;
    int calm = 0;
    const auto isSettled = [&] {
      calm = IsWaitingForPlayer() ? calm + 1 : 0;
      return !outcomes.empty() || calm > kCalmFrames;
    };
    if (!driver.WaitUntil(isSettled, kPatience)) throw std::runtime_error("the battle hangs");
  }

  bool IsWaitingForPlayer() const {
    const GameManager& game = Game();
    if (game.isWaitToBattleEnd || game.gameState == GameState::BattleEnd) return false;
    return screen->IsAsking() ||
           (game.gameState == GameState::UnitTurn && game.isPlayerTurn() && !game.isTurnButtonPressed &&
            game.IsBoardSettled() && !game.playingCard && !game.isSkillMultiplyDelay);
  }

  static GameManager& Game() { return *GameManager::GetInstance(); }
  static CampManager& Camps() { return *CampManager::GetInstance(); }
  static CardManager& Piles() { return *CardManager::GetInstance(); }
  static Unit* Hero() { return Game().player; }
  static Unit* Death() { return Game().bossDeath; }
  // By its place in the room; null once it is gone.
  Unit* Enemy(int index = 0) const { return enemies_.at(index); }

  static IDs IDsOf(const ItemList& cards) {
    IDs ids;
    for (const ItemPtr& card : cards) ids.push_back(card->GetID());
    return ids;
  }
  static IDs Hand() { return IDsOf(Piles().handCards); }
  static IDs Library() { return IDsOf(Piles().libraryCards); }
  static IDs Discard() { return IDsOf(Piles().discardCards); }
  static IDs Equipped() { return IDsOf(Piles().equippedCards); }
  static int Life() { return Piles().GetLifeCount(); }

  static int Read(const Unit* unit, AttributeType attribute) {
    return unit ? unit->GetStatus().GetInt(attribute) : 0;
  }
  static int Health(const Unit* unit) { return Read(unit, AttributeType::HealthPoint); }
  static int Block(const Unit* unit) { return Read(unit, AttributeType::Defense); }
  static int Energy() { return Read(Hero(), AttributeType::Energy); }
  static int Stacks(const Unit* unit, int buffID) {
    const auto buff = std::ranges::find(unit->buffs, buffID, &Buff::ID);
    return buff == unit->buffs.end() ? 0 : (*buff)->times;
  }
  static NotingUnitView& View(const Unit* unit) { return dynamic_cast<NotingUnitView&>(*unit->uiFightUnit); }

  // The given cards on top of so many copies of a filler.
  static IDs Padded(IDs cards, int size = 20, int filler = 1) {
    cards.resize(size, filler);
    return cards;
  }

 private:
  std::vector<Ref<Unit>> enemies_;
  std::vector<Connection> connections_;
};

}  // namespace tavrin
