/*
 * Holds the state that the parts of a battle share and passes requests on to the collaborator that
 * does the work. AddTo builds those parts on one node and keeps references to the ones called from
 * here. TurnFlow and CardPlay pace themselves with UntilIdle and UntilSettled, which watch the
 * skill queue, moving cards and plays not yet sent to a pile. TriggerUnit is the common way to run
 * a unit's moment, and ResetBattle clears the shared state at both ends of a battle.
 */
#include "battle/game_manager.h"

#include <stdexcept>

#include "battle/battle_host.h"
#include "battle/battle_screen.h"
#include "battle/cards/card_manager.h"
#include "battle/cards/card_skills.h"
#include "battle/flow/hero_walk.h"
#include "battle/flow/turn_flow.h"
#include "battle/play/card_play.h"
#include "battle/play/pile_arrivals.h"
#include "battle/skills/deaths.h"
#include "battle/skills/follow_up.h"
#include "battle/skills/hits.h"
#include "battle/skills/skill_pool.h"
#include "battle/skills/status_dispatcher.h"
#include "battle/units/ai_manager.h"
#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "presentation/camera/main_camera_follow.h"

namespace tavrin {
namespace {

using enum AttributeType;

constexpr float kLastWordsSeconds = 2.2f;

// What a battle leaves among the hero's own entries.
constexpr AttributeType kBattleAttributes[] = {
    Acted,          Defense,     Energy,         HeroSkillEnergy, DiscardingCard,
    DestroyingCard, HandingCard, LibraryingCard, EquipingCard,
};

// Looks the object up at each call and throws if there is none, which lets Host and Screen answer
// with a reference.
template <class T>
T& Require(const char* whatIsMissing) {
  T* found = Find<T>();
  if (!found) throw std::logic_error(whatIsMissing);
  return *found;
}

}  // namespace

void GameManager::AddTo(Node& node) {
  GameManager& game = node.Add<GameManager>();
  game.flow_ = &node.Add<TurnFlow>(game);
  game.plays_ = &node.Add<CardPlay>(game);
  // No reference is kept, since nothing here calls it. It is reached by events alone.
  node.Add<PileArrivals>(game);
  game.pool_ = &node.Add<SkillPool>(game);
  game.walk_ = &node.Add<HeroWalk>(game);
}

void GameManager::OnEnable() {
  Listen(EventManager::OnStatusEvent(), OnStatusEvent);
  Listen(EventManager::OnAttackStartEvent(), [](Unit* attacker, const SkillPtr& skill, Unit* enemy) {
    if (skill) AttackStart(attacker, *skill, enemy);
  });
  Listen(EventManager::OnCardSelectedEvent(),
         [this](const ItemList& cards, const SkillPtr& skill, const Status& status, AttributeType destination,
                CardUIOption) {
           // A choice answered after the battle has ended has no effect.
           if (gameState != GameState::BattleEnd) OnCardSelectedEvent(cards, *skill, status, destination);
         });
}

BattleHost& GameManager::Host() { return Require<BattleHost>("The scene has no BattleHost"); }

BattleScreen& GameManager::Screen() { return Require<BattleScreen>("The scene has no BattleScreen"); }

void GameManager::SetPlayer(Unit& hero) {
  player = &hero;
  if (MainCameraFollow* camera = MainCameraFollow::GetInstance()) camera->Init(hero.GetNode());
}

bool GameManager::isPlayerTurn() const {
  // Testing selectedUnit first keeps two empty references from passing as the player's turn.
  return gameState == GameState::BattleEnd || (selectedUnit && selectedUnit == player && !isTurnExchange);
}

bool GameManager::IsBoardIdle() const {
  return !isSkillRunning && skillInfos.empty() && !Screen().HaveCardMove();
}

Routine GameManager::UntilIdle() const {
  do {
    co_await EndOfFrame();
  } while (!IsBoardIdle());
}

Routine GameManager::UntilSettled() const {
  do {
    co_await EndOfFrame();
  } while (!IsBoardSettled());
}

void GameManager::TurnPass() { flow_->TurnPass(); }

void GameManager::CheckTurnEndTip() {
  // With ConsumeCardsToGainEnergy and two cards in hand the hint stays off even if neither can be
  // played, since one can be burnt to pay for the other. With a single card the screen's answer
  // decides.
  const bool canBurnACard = player && player->basicStatus.Has(ConsumeCardsToGainEnergy) &&
                            CardManager::GetInstance()->handCards.size() >= 2;
  Screen().TurnEndHint(!canBurnACard && !Screen().HavePlayableCard());
}

void GameManager::ResetBattle(bool isExitGame) {
  flow_->Reset();
  plays_->Reset();
  AIManager::GetInstance()->Reset();
  lastTargets.clear();
  lastAttacker = nullptr;
  if (bossDeath) bossDeath->SetBasicAttribute(Acted, 0);

  if (Unit* hero = player) {
    // Written straight into basicStatus, so the hero's status is out of date until the
    // UpdateStatus below.
    for (const AttributeType attribute : kBattleAttributes) hero->basicStatus.SetAttribute(attribute, 0);
    // A blow may have landed in the last moment of a battle that he went on to win.
    if (!hero->IsDead() && !hero->basicStatus.Has(HealthPoint))
      hero->basicStatus.SetAttribute(HealthPoint, 1);
    hero->UpdateStatus();
    if (!isExitGame) hero->RemoveAllBuff();
  }
  CardManager::GetInstance()->ClearEquipment();
  // Comes last, so that anything the steps above may have queued is dropped as well.
  pool_->Reset();
}

Routine GameManager::GameOverDelay() {
  if (player && player->uiFightUnit) player->uiFightUnit->ShowDialog(Lang::GetValue("PopupDesc5"), true);
  co_await Seconds(kLastWordsSeconds);
  EventManager::GameOver();
}

void GameManager::FireSkill(Unit& attacker, const Data& data, Unit* target, const ItemPtr& card) {
  pool_->FireSkill(attacker, data, target, card);
}

void GameManager::FireSkills(Unit& attacker, std::span<const Data> entries, Unit* target,
                             const ItemPtr& card) {
  for (const Data& entry : entries) {
    // Other entries are passed over, so callers can hand in a whole status list, as is done with a
    // chosen option.
    if (entry.dataType == DataType::Skill) FireSkill(attacker, entry, target, card);
  }
}

Status GameManager::TriggerUnit(Unit& unit, TriggerTime moment) {
  Status status = unit.TriggerWithoutTarget(moment);
  // CheckDead gets the bag by pointer and may change it, so the follow-ups, the spending of buffs
  // and the second trigger all work on the resolved result. Released buffs are removed last, when
  // nothing here needs them any more. A death in here can settle the battle, so callers must look
  // at the state again afterwards.
  CheckDead({&unit, &status}, {}, nullptr);
  FollowUpEffect(unit, status);
  unit.CheckRemoveBuff(status);
  unit.Trigger(&status, nullptr, moment);
  unit.RemoveReleasedBuff();
  return status;
}

void GameManager::CountSpentEnergy(int energyBefore) {
  // Going from 5 to 3 adds 2. Going from 3 to 4 gives -1, and a gain is not counted against what
  // was spent.
  const int spent = energyBefore - player->GetStatus().GetInt(Energy);
  if (spent <= 0) return;
  usedEnergyCount += spent;
  player->SetBasicAttribute(UsedEnergyCount, static_cast<float>(usedEnergyCount));
}

void GameManager::RunOutOfCards() {
  // Both the start of a turn and the play of a last card lead here, and a hero who is already dead
  // must not go through Dying again.
  if (IsDeadOrGone(player)) return;
  player->SetBasicAttribute(HealthPoint, 0);
  TriggerUnit(*player, OnSelf(TriggerState::Dying));
}

void GameManager::StartMove(float distance) { walk_->StartMove(distance); }

void GameManager::StopMove() { walk_->StopMove(); }

void GameManager::TransferPlayer(Vec2 position) {
  if (player) player->SetPosition(position);
  if (MainCameraFollow* camera = MainCameraFollow::GetInstance()) camera->LookAtTarget();
}

void GameManager::TranferNextLevel() {
  if (player) TriggerUnit(*player, OnSelf(TriggerState::TranferNextLevel));
}

ItemList GameManager::GetQueuedCards() const {
  // The card in playingCard is not among these, as it has left the queue.
  ItemList cards;
  for (const PlayingCard& play : playingCards) cards.push_back(play.card);
  return cards;
}

}  // namespace tavrin
