/*
 * Runs a battle as a chain of events and routines rather than a loop. Delay waits for a quiet
 * board, NextUnit picks a unit and raises TurnStart, and that handler's routine ends in
 * OnTurnStartFinish, where the unit gets control or is skipped. EndTurn leads through the TurnEnd
 * handler and its routine back to Delay. A death starts a delayed check beside this chain, which
 * may lead to WaitToBattleEnd. The outcomes meet in Decide, which sets the BattleEnd state that
 * later steps test before going on. What the steps share lives in the game manager, above all
 * isTurnExchange and selectedUnit.
 */
#include "battle/flow/turn_flow.h"

#include <algorithm>

#include "battle/battle_host.h"
#include "battle/battle_screen.h"
#include "battle/cards/card_manager.h"
#include "battle/cues.h"
#include "battle/game_manager.h"
#include "battle/play/card_play.h"
#include "battle/skills/skill_pool.h"
#include "battle/units/ai_manager.h"
#include "battle/units/camp_manager.h"
#include "core/events/event_manager.h"
#include "core/lists.h"

namespace tavrin {
namespace {

using enum AttributeType;

// Routines are restarted and stopped by these names, so a start and the stop meant for it must use
// the same one.
constexpr const char* kWaitToTurnEnd = "WaitToTurnEnd";
constexpr const char* kCheckBattleEnd = "CheckBattleEnd";
constexpr const char* kWaitToBattleEnd = "WaitToBattleEnd";

// In seconds of game time.
constexpr float kPauseBetweenTurns = 0.4f;
constexpr float kPauseAtTurnEdge = 0.2f;
constexpr float kPauseAfterDeath = 0.1f;
constexpr float kPauseAfterVictory = 1.2f;
constexpr float kPatienceAtBattleEnd = 2;

// What the hero says, and the hint shown, so many turns before the Death arrives.
struct Omen {
  int turnsLeft;
  const char* line;
  const char* hint;
};
constexpr Omen kOmens[] = {{2, "PopupDesc0", "UI82"}, {1, "PopupDesc1", "UI83"}};

CampManager& Camps() { return *CampManager::GetInstance(); }
CardManager& Piles() { return *CardManager::GetInstance(); }

bool IsFight(LevelType type) {
  return type == LevelType::NormalMonster || type == LevelType::EliteMonster || type == LevelType::Boss;
}

void TriggerBoard(TriggerState state) {
  Camps().TriggerAllUnit(nullptr, nullptr, OnSelf(state));
  Piles().TriggerAllCards(OnSelf(state));
}

// Has the cards of the hand that play themselves at the turn's end played. True if there were any.
bool PlayTurnEndCards() {
  bool anyPlayed = false;
  for (const ItemPtr& card : LastToFirst(Piles().handCards)) {
    // The status is worked out for the TurnEnd moment to see whether the card plays itself then,
    // and worked out again without it so that the moment's entries do not linger.
    card->UpdateStatus(OnSelf(TriggerState::TurnEnd));
    const bool plays = card->GetStatus().Has(AutoPlayCard);
    card->UpdateStatus();
    if (!plays) continue;
    // No use condition may hold back a play that the player did not choose.
    card->useConditions.list.clear();
    EventManager::AutoPlayCard(card);
    anyPlayed = true;
  }
  return anyPlayed;
}

Routine KillDeathDelay() {
  co_await Seconds(kPauseAfterVictory);
  EventManager::KillDeath();
}

}  // namespace

void TurnFlow::OnEnable() {
  Listen(EventManager::OnBattleStartEvent(), &TurnFlow::OnBattleStartEvent);
  Listen(EventManager::OnBattleEndEvent(), &TurnFlow::OnBattleEndEvent);
  Listen(EventManager::OnTurnStartEvent(), &TurnFlow::OnTurnStartEvent);
  Listen(EventManager::OnTurnEndEvent(), &TurnFlow::OnTurnEndEvent);
  Listen(EventManager::OnUnitDeathEvent(), &TurnFlow::OnUnitDeathEvent);
  Listen(EventManager::OnBossDeathDeathEvent(), &TurnFlow::OnBossDeathDeathEvent);
}

bool TurnFlow::IsOver() const { return game_.gameState == GameState::BattleEnd; }

void TurnFlow::Reset() {
  StopAllRoutines();
  game_.curTurn = 0;
  game_.isTurnExchange = false;
  game_.isTurnButtonPressed = false;
}

void TurnFlow::OnBattleStartEvent(int, LevelType levelType, int) {
  Unit* hero = game_.player;
  if (IsDeadOrGone(hero)) return;
  game_.isWaitToBattleEnd = false;
  game_.gameState = GameState::BattleStart;
  // Read before ResetBattle below takes the hero's buffs away. With DeathAppearedEarlier the
  // answer is 1, so the first hero turn computes 1 - 1 = 0 turns left and the Death comes at once,
  // without omens.
  game_.bossDeathAppearTurn =
      hero->basicStatus.Has(DeathAppearedEarlier) ? 1 : hero->GetStatus().GetInt(DeathAppearTurn);
  hero->SetUnitState(UnitState::Stand);
  if (!IsFight(levelType)) return;

  GameManager::Screen().OnBattleStart();
  // Must come before the StartRoutine at the end, because the reset stops all routines of this
  // component. It also sets curTurn to 0, which makes the hero's first turn number 1.
  game_.ResetBattle(false);
  game_.levelType = levelType;
  game_.selectedUnit = nullptr;
  Piles().BattleStart();
  GameManager::Screen().ShowCardsCount();
  Camps().TriggerAllUnit(nullptr, nullptr, OnSelf(TriggerState::BattleStart));
  // The state is still BattleStart here, so CardPlay charges no energy for these plays and moves
  // their cards without waiting for an idle board.
  EventManager::AutoPlayCardWhenBattleStart(Piles().GetBattleStartPlays());
  Camps().ClearActed();
  TriggerBoard(TriggerState::BattleStartFinish);
  Camps().OnBattleStartEnd();
  StartRoutine(Delay());
}

Routine TurnFlow::Delay() {
  do {
    co_await game_.UntilIdle();
  } while (GameManager::Screen().HavePlayedCards());
  co_await Seconds(kPauseBetweenTurns);
  NextUnit();
}

void TurnFlow::NextUnit() {
  if (IsOver()) return;
  Unit* last = game_.selectedUnit;
  // A unit that acts again needs both steps: Acted is cleared so that it can be picked, and
  // selectedUnit is emptied because OnTurnStartEvent ignores the unit that is already selected.
  if (!IsDeadOrGone(last) && last->GetStatus().Has(ActAgain)) {
    last->SetBasicAttribute(Acted, 0);
    game_.selectedUnit = nullptr;
  }

  Unit* next = Camps().GetNextUnit();
  if (!next) {
    // For the same reason a new round forgets the last unit, which may well be the first to act in
    // it.
    game_.selectedUnit = nullptr;
    next = Camps().NewRound();
  }
  if (next) {
    EventManager::TurnStart(next);
  } else if (Decide()) {
    EventManager::BattleEnd();
  }
}

void TurnFlow::OnTurnStartEvent(Unit* unit) {
  ClearIdleEffects();
  if (IsOver() || unit == game_.selectedUnit) return;
  game_.playedCardCount = 0;
  game_.usedEnergyCount = 0;
  game_.gameState = GameState::TurnStart;
  if (unit->IsHero()) StartHeroTurn(*unit);

  game_.selectedUnit = unit;
  unit->SetBasicAttributes({{DamageToLibraryCard, 0}, {DamageToHandCard, 0}, {CannotUseCard, 0}});
  if (unit->IsHero()) {
    Piles().TriggerAllCards(OnSelf(TriggerState::TurnStart));
    game_.Plays().CheckEquippedCardsOptions(OnSelf(TriggerState::TurnStart));
  }
  // Tested at the start of enemy turns too, so the hero need not be acting to run out of cards.
  if (Piles().GetLifeCount() == 0) game_.RunOutOfCards();
  StartRoutine(TurnStartFinishDelay(unit));
}

void TurnFlow::StartHeroTurn(Unit& hero) {
  // Counted first, since BringDeathNearer subtracts this turn's number.
  ++game_.curTurn;
  hero.SetBasicAttributes({{DiscardingCard, 0},
                           {DestroyingCard, 0},
                           {HandingCard, 0},
                           {LibraryingCard, 0},
                           {EquipingCard, 0},
                           {UsedEnergyCount, 0}});
  if (hero.GetStatus().GetInt(NoDeath) == 0 && !game_.bossDeath) BringDeathNearer(hero);
  AIManager::GetInstance()->SetEnemySkillIntent();
}

void TurnFlow::BringDeathNearer(Unit& hero) {
  // With an appearance turn of 5, turn 3 leaves 2 and shows PopupDesc0, turn 4 leaves 1 and shows
  // PopupDesc1, and turn 5 leaves 0 and creates the Death. Later turns give negative numbers,
  // which match nothing.
  const int turnsLeft = game_.bossDeathAppearTurn - game_.curTurn;
  if (turnsLeft == 0) Camps().CreateDeath();
  for (const Omen& omen : kOmens) {
    if (omen.turnsLeft != turnsLeft) continue;
    hero.Say(omen.line);
    EventManager::ShowHint(omen.hint);
  }
}

Routine TurnFlow::SettleAndAskAgain(Ref<Unit> unit, TriggerState state) {
  co_await game_.UntilSettled();
  // Tested after the wait, because the unit may have gone in the meantime.
  if (!unit || !unit->IsHero() || !unit->GetStatus().Has(DoubleChoice)) co_return;
  game_.Plays().CheckEquippedCardsOptions(OnSelf(state));
  co_await game_.UntilIdle();
}

Routine TurnFlow::TurnStartFinishDelay(Ref<Unit> unit) {
  co_await SettleAndAskAgain(unit, TriggerState::TurnStart);
  co_await Seconds(kPauseAtTurnEdge);
  OnTurnStartFinish(unit);
}

// Each moment here may end the battle, and the turn must then not begin.
void TurnFlow::OnTurnStartFinish(Unit* unit) {
  if (IsOver()) return;
  if (unit && unit->IsHero()) {
    GameManager::Screen().UpdateCardsInfo();
    game_.isTurnEndByClock = false;
    // This moment can kill the hero, which is why the test for a dead unit follows it.
    if (!unit->GetStatus().Has(Energy)) game_.TriggerUnit(*unit, OnSelf(TriggerState::NoEnergy));
  }
  if (IsDeadOrGone(unit)) return SkipTurn(unit);

  // CannotAct and AIControl are read from the bag of this moment and not from the unit, whose
  // spent buffs may be gone by the time TriggerUnit returns.
  const Status status = game_.TriggerUnit(*unit, OnSelf(TriggerState::TurnStart));
  if (IsOver()) return;
  if (unit->IsDead() || status.Has(CannotAct)) return SkipTurn(unit);
  if (status.GetInt(AIControl) == 1) AIManager::GetInstance()->SetActionUnit(*unit);
  game_.TriggerUnit(*unit, OnSelf(TriggerState::TurnStartFinish));
  if (IsOver()) return;

  if (unit->IsHero() && unit->basicStatus.Has(CopyPlayedCard)) {
    // For a hero who copies cards isTurnExchange stays set for now. WaitPlayCopyCard clears it
    // once the copy has been dealt with.
    game_.Plays().StartCopyCardWait();
  } else {
    game_.isTurnExchange = false;
  }
  game_.isTurnButtonPressed = false;
  GameManager::Screen().OnTurnStart(*unit);
  game_.gameState = GameState::UnitTurn;
  game_.CheckTurnEndTip();
}

void TurnFlow::SkipTurn(Unit* unit) {
  // The flag is still set from the previous turn's end, and OnTurnEndEvent returns early while it
  // is. Without this line no Delay would follow and the battle would stand still.
  game_.isTurnExchange = false;
  game_.isTurnButtonPressed = false;
  if (unit) unit->SetBasicAttribute(Acted, 1);
  EndTurn(unit);
}

void TurnFlow::TurnPass() {
  // The press is noted even when the turn cannot end yet, so that WaitPlayCopyCard can call here
  // again later.
  game_.isTurnButtonPressed = true;
  if (!IsOver() && !game_.isTurnExchange) RestartRoutine(kWaitToTurnEnd, WaitToTurnEnd());
}

Routine TurnFlow::WaitToTurnEnd() {
  do {
    co_await game_.UntilSettled();
  } while (game_.isSkillMultiplyDelay || game_.Plays().HasTempCopy());
  EndTurn(game_.selectedUnit);
}

// The turn of a unit that is gone ends without telling anyone, so listeners always get a unit.
void TurnFlow::EndTurn(Unit* unit) {
  if (unit) {
    EventManager::TurnEnd(unit);
  } else {
    OnTurnEndEvent(nullptr);
  }
}

void TurnFlow::OnTurnEndEvent(Unit* unit) {
  ClearIdleEffects();
  if (IsOver() || game_.isTurnExchange) return;
  // Guards against a second end of the same turn. It also makes isPlayerTurn false, so CardPlay
  // plays the cards it is given from here on at once instead of queueing them.
  game_.isTurnExchange = true;
  game_.gameState = GameState::TurnEnd;

  bool isAutoPlayed = false;
  if (!IsDeadOrGone(unit) && unit->IsHero()) {
    unit->SetBasicAttribute(PlayedCardCount, 0);
    Piles().TriggerAllCards(OnSelf(TriggerState::TurnEnd));
    isAutoPlayed = PlayTurnEndCards();
    game_.Plays().CheckEquippedCardsOptions(OnSelf(TriggerState::TurnEnd));
  }
  StartRoutine(TurnEndFinishDelay(unit, isAutoPlayed));
}

Routine TurnFlow::TurnEndFinishDelay(Ref<Unit> unit, bool isAutoPlayed) {
  co_await SettleAndAskAgain(unit, TriggerState::TurnEnd);
  // PlayCard raises NoHandCard only in the player's turn, so for cards that played themselves at
  // the turn's end it is raised here, once for them all.
  if (isAutoPlayed && Piles().handCards.empty() && !Piles().libraryCards.empty()) {
    game_.TriggerUnit(*game_.player, OnSelf(TriggerState::NoHandCard));
  }
  co_await Seconds(kPauseAtTurnEdge);
  OnTurnEndFinish(unit);
}

void TurnFlow::OnTurnEndFinish(Unit* unit) {
  if (game_.isTurnEndByClock) GameManager::Screen().AutoChooseUI();
  if (!IsDeadOrGone(unit)) game_.TriggerUnit(*unit, OnSelf(TriggerState::TurnEnd));
  if (unit) unit->SetBasicAttribute(Acted, 1);
  // Closes the circle, also for a unit that is gone, so the next one still gets its turn.
  StartRoutine(Delay());
}

bool TurnFlow::Decide() {
  if (IsOver()) return false;
  game_.gameState = GameState::BattleEnd;
  StopRoutine(kCheckBattleEnd);
  StopRoutine(kWaitToBattleEnd);
  return true;
}

// The endings of the run are the game manager's routines, so that no reset of the battle cancels them.
void TurnFlow::OnUnitDeathEvent(Unit* unit) {
  if (IsOver()) return;
  for (Unit* other : LastToFirst(Camps().GetAllUnitsExcept(game_.player))) other->RemoveReleasedBuff();
  if (!unit->IsHero()) return OnEnemyLeft();
  // Decide also stops a pending victory, so a hero who falls while the board settles has lost.
  if (Decide()) game_.StartRoutine(game_.GameOverDelay());
}

void TurnFlow::OnBossDeathDeathEvent() {
  // The Death's own fall settles the battle, whatever other enemies still stand.
  if (Decide()) game_.StartRoutine(KillDeathDelay());
}

void TurnFlow::OnEnemyLeft() {
  // Restarting puts the check off again with each loss, so several deaths from one blow lead to a
  // single check.
  if (!IsOver()) RestartRoutine(kCheckBattleEnd, CheckBattleEnd());
}

Routine TurnFlow::CheckBattleEnd() {
  co_await Seconds(kPauseAfterDeath);
  // Read after the first pause. A delay of 0.5 makes the check come 0.6 seconds after the last
  // death.
  if (game_.checkBattleEndDelay > 0) co_await Seconds(game_.checkBattleEndDelay);
  if (HasEnemiesLeft()) co_return;
  game_.playingCards.clear();
  game_.isWaitToBattleEnd = true;
  RestartRoutine(kWaitToBattleEnd, WaitToBattleEnd());
}

bool TurnFlow::HasEnemiesLeft() const {
  return std::ranges::any_of(Camps().GetAllAliveUnits(), [this](const Unit* unit) {
    // Neither the Death nor bystanders need to fall for a victory.
    return unit != game_.player && unit != game_.bossDeath && !IsBystanderCamp(unit->GetCampID());
  });
}

// What is under way may finish: for a while, or for as long as it takes if it might yet strike the Death.
Routine TurnFlow::WaitToBattleEnd() {
  // A turn that was about to end must not hand over to another unit now.
  StopRoutine(kWaitToTurnEnd);
  GameManager::Screen().DisableButtonPass();
  // Read once, before the moment below, so the choice between a limited and an open-ended wait
  // stands even if the Death leaves the board.
  const bool isDeathWatching = game_.bossDeath != nullptr;
  if (isDeathWatching) game_.TriggerUnit(*game_.bossDeath, OnSelf(TriggerState::BattleEnd));

  float waited = 0;
  while (!game_.IsBoardSettled() && (isDeathWatching || waited < kPatienceAtBattleEnd)) {
    GameManager::Screen().AutoChooseUI();
    co_await EndOfFrame();
    waited += Time::Delta();
  }
  if (!Decide()) co_return;
  game_.Pool().Reset();
  // The pause needs a routine of its own, since Decide has just stopped the one named
  // kWaitToBattleEnd, which is this one.
  StartRoutine(BattleEndDelay());
}

Routine TurnFlow::BattleEndDelay() {
  co_await Seconds(kPauseAfterVictory);
  game_.player->uiFightUnit->HideDialog();
  EventManager::BattleEnd();
}

void TurnFlow::OnBattleEndEvent() {
  Unit* hero = game_.player;
  if (!hero) return;
  // The result does not matter. The event usually follows a decision, but if it comes without one
  // the battle must still be closed.
  Decide();
  if (hero->basicStatus.Has(CopyPlayedCard)) hero->uiFightUnit->ShowPlayerCard(nullptr);
  GameManager::Host().OnBattleEnding();
  // Comes before ResetBattle, which removes the hero's buffs and the equipment that may answer to
  // this moment.
  TriggerBoard(TriggerState::BattleEnd);
  game_.ResetBattle(false);
  Piles().BattleEnd();
  // Before the run goes on, since its checkpoint must hold the Death's health.
  Camps().OnBattleEndEvent();
  GameManager::Host().OnBattleEnded();
  Engine::Current().ReleaseUnusedAssets();
}

}  // namespace tavrin
