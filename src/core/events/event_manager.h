#pragma once

#include <string>
#include <vector>

#include "core/events/result_event.h"
#include "core/model/attribute_type.h"
#include "core/model/card_types.h"
#include "core/model/fwd.h"
#include "core/model/run_types.h"
#include "core/model/trigger_time.h"
#include "engine/engine.h"
#include "engine/input/keys.h"
#include "engine/signal.h"

namespace tavrin {

class Unit;
struct ItemData;

// One event of the bus. Calling it raises the event; its handlers live as long as the application.
template <class Tag, class Signature>
struct BusEvent;

template <class Tag, class... Args>
struct BusEvent<Tag, void(Args...)> {
  struct Slot {
    Signal<Args...> handlers;
  };

  static Signal<Args...>& Handlers() { return Service<Slot>().handlers; }
  void operator()(Args... args) const { Handlers()(args...); }
};

// Writes the debug line that starts every turn.
void LogTurnStart(const Combatant& unit);

// The start of a combatant's turn, which is logged whether anybody listens or not.
struct TurnStartEvent : BusEvent<struct TurnStartTag, void(Unit*)> {
  // A template, so that the unit is a Combatant where the event is raised.
  template <class U>
  void operator()(U* unit) const {
    LogTurnStart(*unit);
    Handlers()(unit);
  }
};

#define TAVRIN_EVENT(raise, event, parameters)                           \
  static constexpr BusEvent<struct event##Tag, void parameters> raise{}; \
  static auto& event() { return raise.Handlers(); }

// The broadcast hub. Each line declares an event by how it is raised and how it is heard:
//
//   EventManager::TurnEnd(unit);
//   Listen(EventManager::OnTurnEndEvent(), &ScoreManager::OnTurnEndEvent);
//
// A raise calls the handlers that were subscribed when it began, oldest first.
class EventManager {
 public:
  // clang-format off
  // Keys. A hotkey is reported under its default code, whatever key is bound to it.
  TAVRIN_EVENT(AnyKeyDown, OnAnyKeyDownEvent, (KeyCode key))
  TAVRIN_EVENT(KeyDown, OnKeyDownEvent, (KeyCode key))
  TAVRIN_EVENT(KeyUp, OnKeyUpEvent, (KeyCode key))

  // Commands from the tables: a Status is executed by the battle, which raises the rest for its entries.
  TAVRIN_EVENT(Status, OnStatusEvent, (const tavrin::Status& status))
  TAVRIN_EVENT(ResultEvent, OnResultEvent, (tavrin::ResultEvent resultEvent, int value))
  TAVRIN_EVENT(ItemQuantityChange, OnItemQuantityChangeEvent, (int itemID, int change))
  TAVRIN_EVENT(Dialog, OnDialogEvent, (int dialogID, DialogState dialogState))
  TAVRIN_EVENT(Report, OnReportEvent, (int reportID))
  TAVRIN_EVENT(ObjectEvent, OnObjectEvent, (int ID))
  TAVRIN_EVENT(InteractObject, OnInteractObjectEvent, (int ID, InteractState interactState))
  TAVRIN_EVENT(UnlockCard, OnUnlockCardEvent, (int itemID))
  TAVRIN_EVENT(UnlockUnit, OnUnlockUnitEvent, (int unitID))

  // The run.
  TAVRIN_EVENT(PathChoose, OnPathChooseEvent, (LevelType levelType, int roomID))
  TAVRIN_EVENT(SelectCardOption, OnSelectCardOptionEvent,
               (const ItemList& cards, int count, CardUIOption cardOption))
  TAVRIN_EVENT(CardSelectedOption, OnCardSelectedOptionEvent, (const ItemList& cards, CardUIOption cardOption))
  TAVRIN_EVENT(GameFinish, OnGameFinishEvent, ())
  TAVRIN_EVENT(GameOver, OnGameOverEvent, ())
  TAVRIN_EVENT(KillDeath, OnKillDeathEvent, ())

  // The course of a battle. UnitDeath is for everyone but the Death.
  TAVRIN_EVENT(BattleStart, OnBattleStartEvent, (int levelIndex, LevelType levelType, int roomID))
  TAVRIN_EVENT(BattleEnd, OnBattleEndEvent, ())
  static constexpr TurnStartEvent TurnStart{};
  static auto& OnTurnStartEvent() { return TurnStart.Handlers(); }
  TAVRIN_EVENT(TurnEnd, OnTurnEndEvent, (Unit* unit))
  TAVRIN_EVENT(UnitDeath, OnUnitDeathEvent, (Unit* unit))
  TAVRIN_EVENT(BossDeathDeath, OnBossDeathDeathEvent, ())

  // Playing cards.
  TAVRIN_EVENT(PlayCard, OnPlayCardEvent,
               (const ItemPtr& card, Unit* unit, bool consumeCardsToGainEnergy, bool isHeroSkill))
  TAVRIN_EVENT(AutoPlayCard, OnAutoPlayCardEvent, (const ItemPtr& card))
  TAVRIN_EVENT(AutoPlayCardWhenBattleStart, OnAutoPlayCardWhenBattleStart, (const ItemList& cards))
  TAVRIN_EVENT(PlayTempCard, OnPlayTempCardEvent, (const ItemPtr& item))
  TAVRIN_EVENT(UseHeroSkill, OnUseHeroSkillEvent, ())

  // Questions to the player, each followed by its answer.
  TAVRIN_EVENT(SelectCard, OnSelectCardEvent,
               (const ItemList& cards, const SkillPtr& skill, const tavrin::Status& skillStatus,
                AttributeType destination, CardUIOption cardOption))
  TAVRIN_EVENT(CardSelected, OnCardSelectedEvent,
               (const ItemList& cards, const SkillPtr& skill, const tavrin::Status& skillStatus,
                AttributeType destination, CardUIOption cardOption))
  TAVRIN_EVENT(CardOptions, OnCardOptionsEvent,
               (const ItemPtr& card, const tavrin::Status& optionsStatus, Unit* target))
  TAVRIN_EVENT(CardOptionsChosen, OnCardOptionsChosenEvent,
               (const ItemPtr& card, const tavrin::Status& optionsStatus, Unit* target, bool result))

  // A move between piles, and the screen's word that the cards have arrived. The battle waits for it.
  TAVRIN_EVENT(MoveCard, OnMoveCardEvent, (const ItemList& cards, UnitType cardFrom, AttributeType destination))
  TAVRIN_EVENT(DrawCardEnd, OnDrawCardEndEvent, (const ItemList& cards))
  TAVRIN_EVENT(HandCardEnd, OnHandCardEndEvent, (const ItemList& cards))
  TAVRIN_EVENT(DisCardEnd, OnDisCardEndEvent, (const ItemPtr& card))
  TAVRIN_EVENT(DestoryCardEnd, OnDestoryCardEndEvent, (const ItemList& cards))
  TAVRIN_EVENT(EquipCardEnd, OnEquipCardEndEvent, (const ItemList& cards))
  TAVRIN_EVENT(LibraryCardEnd, OnLibraryCardEndEvent, (const ItemPtr& card))
  TAVRIN_EVENT(SacrificeCardEnd, OnSacrificeCardEndEvent, (const ItemPtr& card))
  TAVRIN_EVENT(CardActionEnd, OnCardActionEndEvent, ())

  // The interface.
  TAVRIN_EVENT(LanguageSelected, OnLanguageSelectedEvent, ())
  TAVRIN_EVENT(CardSpeedSelected, OnCardSpeedSelectedEvent, (bool cardSpeedUp))
  TAVRIN_EVENT(Interactable, OnInteractableEvent, (bool interactable))
  TAVRIN_EVENT(ShowHint, OnHintEvent, (const std::string& key))

  // Replies of the leaderboard server.
  TAVRIN_EVENT(SocketMessageSeed, OnSocketMessageSeedReceived,
               (int seed, const std::string& time, const std::string& startDay))
  TAVRIN_EVENT(SocketMessageName, OnSocketMessageNameReceived, (const std::string& result))
  TAVRIN_EVENT(SocketMessageMyScore, OnSocketMessageMyScoreReceived, (int score, int rank, int count))
  TAVRIN_EVENT(SocketMessageLeaderboard, OnSocketMessageLeaderboardReceived,
               (const std::vector<std::string>& nameList, const std::vector<int>& scoreList))
  TAVRIN_EVENT(SocketMessageCheckNameFinish, OnSocketMessageCheckNameFinish, (const std::string& result))

  // Nothing raises these in play.
  TAVRIN_EVENT(Arm, OnArmEvent, (const ItemData& itemData, int quickNumber))
  TAVRIN_EVENT(Disarm, OnDisarmEvent, (const ItemData& itemData))
  TAVRIN_EVENT(UseItem, OnUseItemEvent, (const ItemData& itemData))
  TAVRIN_EVENT(Enhance, OnEnhanceEvent, (const ItemData& itemData))
  TAVRIN_EVENT(PlayerDeath, OnPlayerDeathEvent, ())
  TAVRIN_EVENT(AttackStart, OnAttackStartEvent, (Unit* attacker, const SkillPtr& skill, Unit* enemy))
  TAVRIN_EVENT(SceneAttack, OnSceneAttackEvent, (Unit* unit, const SkillPtr& skill))
  TAVRIN_EVENT(InteractKey, OnInteractKeyEvent, ())
  TAVRIN_EVENT(UIEvent, OnUIEvent, (UIManagerState uiManagerState))
  TAVRIN_EVENT(AIColliderEvent, onAIColliderEvent,
               (Unit* unitSelf, Unit* unitEnemy, const std::string& methodName))
  TAVRIN_EVENT(TransferEvent, OnTransferEvent, (int zoneID))
  // clang-format on
};

#undef TAVRIN_EVENT

}  // namespace tavrin
