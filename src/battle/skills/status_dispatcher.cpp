/*
 * Turns the entries of a status bag into calls on the event manager, the host and the skill queue.
 * OnStatusEvent first settles which entries count, a random draw or the whole list. It then hands
 * the skills among them to FollowUpEffect and passes each entry in list order to Execute.
 */
#include "battle/skills/status_dispatcher.h"

#include "battle/battle_host.h"
#include "battle/battle_screen.h"
#include "battle/game_manager.h"
#include "battle/skills/follow_up.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/random/list_extension.h"

namespace tavrin {
namespace {

// The clock flag goes up before TurnPass, so code reached through the pass can already read it.
void EndTurnByClock() {
  GameManager& game = *GameManager::GetInstance();
  if (game.isTurnButtonPressed || !game.isPlayerTurn() || !game.player) return;
  game.isTurnEndByClock = true;
  GameManager::Screen().AutoChooseUI();
  game.TurnPass();
}

// The value loses its fraction on the way: 2.9 becomes 2. Types without a case, Skill and
// Attribute among them, do nothing here because OnStatusEvent deals with them.
void Execute(const Data& entry) {
  const int value = static_cast<int>(entry.value);
  switch (entry.dataType) {
    case DataType::Item: return EventManager::ItemQuantityChange(entry.ID, value);
    case DataType::Report: return EventManager::Report(entry.ID);
    case DataType::Dialog: return EventManager::Dialog(entry.ID, DialogState{value});
    case DataType::Event: return EventManager::ResultEvent(ResultEvent{entry.ID}, value);
    case DataType::ObjectEvent: return EventManager::ObjectEvent(entry.ID);
    case DataType::Interact: return EventManager::InteractObject(entry.ID, InteractState{value});
    case DataType::Room: return GameManager::Host().StartSpecialBattle(entry.ID);
    case DataType::UnlockItem: return EventManager::UnlockCard(entry.ID);
    case DataType::UnlockUnit: return EventManager::UnlockUnit(entry.ID);
    default: return;
  }
}

}  // namespace

void OnStatusEvent(const Status& status) {
  // A copy: a command may well do away with the bag's owner.
  const std::vector<Data> entries =
      status.effectiveType == EffectiveType::RandomEffective
          ? ListExtension::GetRandom(status.list, status.randomCount, SeedKey::None)
          : status.list;
  // Read from the whole bag, not from the drawn entries, and before any command runs, since the
  // bag may be gone afterwards.
  const bool passesTurn = status.Has(AttributeType::TurnPass);

  // Without a hero the skills are dropped, but the other entries still run.
  if (Unit* hero = GameManager::GetInstance()->player) {
    Status skills;
    skills.list = Filtered(entries, [](const Data& entry) { return entry.dataType == DataType::Skill; });
    FollowUpEffect(*hero, skills);
  }
  for (const Data& entry : entries) {
    if (entry.dataType == DataType::Attribute && passesTurn) EndTurnByClock();
    Execute(entry);
  }
}

}  // namespace tavrin
