#pragma once

#include <vector>

#include "battle/skills/skill_info.h"
#include "engine/component.h"

namespace tavrin {

class GameManager;
class Skill;

// The one queue through which every skill and every option prompt passes. A pump starts at most one
// entry in a frame. A started skill fires at once, or on the hit frame of its attacker's swing.
//
// Skills that `joinPool` line up and wait for a quiet board. The others are reactions: they go to the
// front, lowest `prior` first, and start even while cards fly or another skill is under way.
class SkillPool : public Component {
 public:
  explicit SkillPool(GameManager& game) : game_(game) {}

  void FireSkill(Unit& attacker, const Data& data, Unit* target, const ItemPtr& card);
  // Queues the question whether the player takes a card's option.
  void AskOption(const ItemPtr& card, Unit* target, bool answerMovesCard);

  // One step of the pump. True if it started an entry.
  bool CheckSkillPool();
  // Fires the oldest skill that waits for this unit's swing to land.
  void OnHitFrame(const Unit& attacker);
  // The unit has left the board, so its swings will never land.
  void DropSwingsOf(const Unit& attacker);
  // Forgets all that is queued or under way.
  void Reset();

  void Start() override;

 private:
  Routine UpdateDelay();
  bool MergeIntoLast(const SkillInfo& entry);
  void InsertReaction(SkillInfo entry, const Skill& row);
  void FireSkillAnimation(const SkillInfo& entry);
  void Prompt(const SkillInfo& entry);
  void FireSkillStart(const SkillInfo& started);
  Routine DelayFireSkill(SkillInfo entry, int fireTimes, float delay);
  void UpdateRunningFlag();

  GameManager& game_;
  std::vector<SkillInfo> swings_;  // Started skills that wait for their hit frames, oldest first.
  int repeatsUnderWay_ = 0;
};

}  // namespace tavrin
