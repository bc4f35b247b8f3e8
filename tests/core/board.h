#pragma once

#include <map>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/model/combatant.h"
#include "core/model/item_db.h"
#include "core/model/queries.h"
#include "core/random/random_manager.h"
#include "support/inline_content.h"

// The least of a battle and a run that the effect language can be asked about.
namespace tavrin {

class Dummy : public Combatant {
 public:
  int ID = 0;
  TextKey name;
  bool dead = false;
  Status status;
  std::vector<int> addedBuffs;
  std::vector<int> flashedBuffs;

  const Status& GetStatus() const override { return status; }
  int GetID() const override { return ID; }
  const TextKey& GetName() const override { return name; }
  bool IsDead() const override { return dead; }
  // Only the ID is noted; the buff does not act on the status, so a test sees what was given and
  // in which order.
  void AddBuff(const Buff& buff, const Status&) override { addedBuffs.push_back(buff.ID); }
  void FlashBuff(int buffID) override { flashedBuffs.push_back(buffID); }
  Ref<Node> AttachEffect(const EffectName& effect, Vec2) override { return &GetNode().AddChild(effect.name); }
};

struct CountingIcon : EquipIcon {
  int flashes = 0;
  void Trigger() override { ++flashes; }
};

class Board : public Component,
              public BattleQuery,
              public PileQuery,
              public UnitQuery,
              public DeckQuery,
              public DialogQuery,
              public TaskQuery,
              public RunQuery {
 public:
  Dummy* hero = nullptr;
  std::vector<Combatant*> units;
  // Mutable because GetPile() is const, yet looking up a pile that no test has filled inserts an
  // empty list.
  mutable std::map<UnitType, ItemList> piles;
  ItemList queued;
  bool isChallenge = false;

  Combatant* GetHero() const override { return hero; }
  int GetTurn() const override { return 4; }
  ItemList GetQueuedCards() const override { return queued; }
  const ItemList& GetPile(UnitType pile) const override { return piles[pile]; }
  // Returned as listed, whatever the units' dead flags say.
  std::vector<Combatant*> GetAliveCombatants() const override { return units; }
  // Item 0 is held 75 times and no other item at all. Dialogs and tasks follow the same pattern:
  // ID 1 has a state, other IDs have none.
  int GetItemCount(int itemID) const override { return itemID == 0 ? 75 : 0; }
  std::optional<DialogState> GetDialogState(int ID) const override {
    return ID == 1 ? std::optional(DialogState::Talked) : std::nullopt;
  }
  std::optional<TaskState> GetTaskState(int ID) const override {
    return ID == 1 ? std::optional(TaskState::Accepted) : std::nullopt;
  }
  bool IsChallengeRun() const override { return isChallenge; }
};

class BoardTest : public testing::Test {
 protected:
  template <class T>
  T& Place() {
    return engine.GetStage().World().AddChild("Thing").Add<T>();
  }

  Dummy& AddUnit(const std::string& entries) {
    Dummy& unit = Place<Dummy>();
    unit.status = Bag(entries);
    // Set after the assignment above, which replaces the whole status and with it this pointer.
    unit.status.unit = &unit;
    board.units.push_back(&unit);
    return unit;
  }

  // The hero is listed among the units too, so GetAliveCombatants() includes it.
  Dummy& AddHero(const std::string& entries) { return *(board.hero = &AddUnit(entries)); }

  static Status Bag(const std::string& entries) { return Spelled<Status>(entries); }

  // As in play: clones of the authored effects.
  static EffectList Effects(const std::vector<std::string>& spellings) {
    return CloneEffects(ReadTableValue<EffectList>(spellings));
  }

  static ItemPtr Card(const std::string& json) {
    ItemPtr card = Authored<Item>(json).Clone();
    card->UpdateBasicStatus();
    return card;
  }

  // Summed over all the random streams, so a draw shows up whichever stream it came from.
  static int DrawsMade() {
    int draws = 0;
    for (const RandomSeed& stream : RandomManager::GetInstance()->GetRandomSeed()) draws += stream.buf;
    return draws;
  }

  // Must stay declared before board, whose initializer already places a component in this engine's
  // stage.
  Engine engine;
  Board& board = Place<Board>();
};

}  // namespace tavrin
