#pragma once

#include <optional>
#include <vector>

#include "core/model/fwd.h"
#include "core/model/run_types.h"
#include "core/model/trigger_time.h"

// What the effect language asks of the battle and the run. Managers of later layers implement these
// and are found through the scene; where none is there, the answer is "nothing" or 0.
namespace tavrin {

// Asked of the manager that runs battles.
class BattleQuery {
 public:
  virtual ~BattleQuery() = default;
  // Null while there is no hero.
  virtual Combatant* GetHero() const = 0;
  virtual int GetTurn() const = 0;
  // The cards that wait in the queue of plays.
  virtual ItemList GetQueuedCards() const = 0;
};

// Asked of the owner of the battle's piles.
class PileQuery {
 public:
  virtual ~PileQuery() = default;
  // Asked for HandCard, LibraryCard (top card first), DiscardCard and Equip.
  virtual const ItemList& GetPile(UnitType pile) const = 0;
};

// Asked of the owner of the sides.
class UnitQuery {
 public:
  virtual ~UnitQuery() = default;
  virtual std::vector<Combatant*> GetAliveCombatants() const = 0;
};

// Asked of the owner of the run deck.
class DeckQuery {
 public:
  virtual ~DeckQuery() = default;
  // The copies of a card in the deck; for the coin item, the coin total.
  virtual int GetItemCount(int itemID) const = 0;
};

class DialogQuery {
 public:
  virtual ~DialogQuery() = default;
  // Nothing for an ID without a row.
  virtual std::optional<DialogState> GetDialogState(int dialogID) const = 0;
};

class TaskQuery {
 public:
  virtual ~TaskQuery() = default;
  // Nothing for an ID without a row.
  virtual std::optional<TaskState> GetTaskState(int taskID) const = 0;
};

// Asked of the owner of the run records.
class RunQuery {
 public:
  virtual ~RunQuery() = default;
  // Whether there is a current run and it is a daily challenge.
  virtual bool IsChallengeRun() const = 0;
};

// The scene's hero, or null.
Combatant* FindHero();

// One of the scene's piles; empty where there are none.
const ItemList& FindPile(UnitType pile);

}  // namespace tavrin
