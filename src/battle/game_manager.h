#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "battle/play/playing_card.h"
#include "battle/skills/skill_info.h"
#include "battle/units/unit.h"
#include "core/model/queries.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "presentation/audio/sound_query.h"

namespace tavrin {

class BattleHost;
class BattleScreen;
class CardPlay;
class HeroWalk;
class SkillPool;
class TurnFlow;

// BattleEnd is also the state outside battles. GameOver is never set.
TAVRIN_ENUM(GameState, BattleStart, TurnStart, UnitTurn, TurnEnd, BattleEnd, GameOver)

// The door to the battle, and the state that its parts share. The work is done by collaborators:
//
//   TurnFlow         the start of a battle, its turns and its outcome         flow/
//   HeroWalk         the hero's way between rooms
//   CardPlay         a card, from the hand to the order to move it            play/
//   PileArrivals     what happens when cards reach a pile
//   SkillPool        the queue that every skill and option passes through     skills/
//   FireOnce         one firing, on units (hits.h) or on cards (cards/card_skills.h)
//   CheckDead        results written back, deaths and follow-ups
//
// A battle has no loop. It advances by events, and by routines that wait for the board to be idle.
class GameManager : public Manager<GameManager>, public BattleQuery, public SoundQuery {
 public:
  GameState gameState = GameState::BattleEnd;
  LevelType levelType = LevelType::Unknow;
  Ref<Unit> player;
  Ref<Unit> bossDeath;     // Only while the Death is on the board.
  Ref<Unit> selectedUnit;  // Whose turn runs, or ran last.

  int curTurn = 0;  // Counts the hero's turns.
  int bossDeathAppearTurn = 0;
  int playedCardCount = 0;  // In this turn, as is `usedEnergyCount`.
  int usedEnergyCount = 0;
  bool isTurnButtonPressed = false;
  bool isTurnEndByClock = false;
  bool isTurnExchange = false;     // From a turn's end until the next unit may act.
  bool isWaitToBattleEnd = false;  // The last enemy has fallen.

  std::optional<PlayingCard> playingCard;
  std::deque<PlayingCard> playingCards;  // Those that wait for `playingCard` to reach its pile.
  int isWaitToPlayCardCount = 0;         // Plays whose move has not been ordered yet.
  ItemPtr lastPlayedCard;
  ItemPtr playerCard;   // The copy beside a hero who copies what he plays.
  ItemPtr currentCard;  // The card that reached the draw pile last.

  std::deque<SkillInfo> skillInfos;
  bool isSkillRunning = false;
  bool isSkillMultiplyDelay = false;  // A skill is firing its spaced repeats.
  float checkBattleEndDelay = 0;      // How much longer those repeats ask the won-battle test to wait.
  std::vector<Ref<Unit>> lastTargets;
  Ref<Unit> lastAttacker;
  bool saveLastAutoTargets = false;  // The play is automatic, so its skills share the first target picked.
  Ref<Unit> lastAutoTargets;

  // Adds the manager and its collaborators, so that they hear events in its place among the managers.
  static void AddTo(Node& node);

  void SetState(GameState state) { gameState = state; }
  // Also makes the camera follow him.
  void SetPlayer(Unit& hero);

  // Also true outside battles.
  bool isPlayerTurn() const;
  // No card is in flight, no choice is open and no skill runs or waits.
  bool IsBoardIdle() const;
  // Idle, and every played card has been sent to its pile.
  bool IsBoardSettled() const { return IsBoardIdle() && isWaitToPlayCardCount <= 0; }
  // These look at the end of each frame, beginning with this one.
  Routine UntilIdle() const;
  Routine UntilSettled() const;

  // Ends the current turn as soon as the board has settled.
  void TurnPass();
  // Lights the end-turn button when there is nothing else to do.
  void CheckTurnEndTip();
  // Drops all that belongs to one battle. When the game is being left, the hero keeps his buffs.
  void ResetBattle(bool isExitGame);
  // The hero's last words, then GameOver. The caller starts the routine.
  Routine GameOverDelay();

  // Queues a skill; `data` names it and says how many times it fires. Target and card may be null.
  void FireSkill(Unit& attacker, const Data& data, Unit* target, const ItemPtr& card);
  // Queues every Skill entry among the given ones.
  void FireSkills(Unit& attacker, std::span<const Data> entries, Unit* target, const ItemPtr& card);
  // Runs one of a unit's moments, with all that follows from it. Answers the resolved bag.
  Status TriggerUnit(Unit& unit, TriggerTime moment);

  // The hero's way along the chapter, in world units.
  void StartMove(float distance);
  void StopMove();
  void TransferPlayer(Vec2 position);
  void TranferNextLevel();

  Combatant* GetHero() const override { return player; }
  int GetTurn() const override { return curTurn; }
  ItemList GetQueuedCards() const override;
  bool IsBattleStarting() const override { return gameState == GameState::BattleStart; }
  Sound GetHeroMoveSound() const override { return player ? player->moveSound : Sound(); }
  bool IsHeroRunning() const override { return player && player->GetUnitState() == UnitState::Run; }

  // For the battle's own parts.
  TurnFlow& Flow() const { return *flow_; }
  CardPlay& Plays() const { return *plays_; }
  SkillPool& Pool() const { return *pool_; }
  static BattleHost& Host();
  static BattleScreen& Screen();
  // Adds to the energy spent in this turn, if the hero has less than he had.
  void CountSpentEnergy(int energyBefore);
  // A hero without cards has no health. His Dying moment may still save him.
  void RunOutOfCards();

  void OnEnable() override;

 private:
  Ref<TurnFlow> flow_;
  Ref<CardPlay> plays_;
  Ref<SkillPool> pool_;
  Ref<HeroWalk> walk_;
};

}  // namespace tavrin
