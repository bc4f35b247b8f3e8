#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "battle/units/unit_db.h"
#include "battle/units/unit_view.h"
#include "core/model/buff.h"
#include "core/model/combatant.h"
#include "core/model/status.h"
#include "engine/routine.h"

namespace tavrin {

class Animator;
class Unit;

using UnitList = std::vector<Unit*>;

TAVRIN_ENUM(UnitState, None, Stand, Walk, Run, Attack, UnderAttack, Dead, Disappear)

// The clips that a skill can ask for. Each is started by the trigger of its name.
TAVRIN_ENUM(AnimationType, skill_1 = 100, skill_2 = 200, skill_3 = 300, skill_4 = 400, skill_5 = 500,
            skill_6 = 600, skill_7 = 700, death = 800, idle_1 = 900)

// The clip events that the battle waits for.
inline constexpr std::string_view kHitFrameEvent = "AttackStart";
inline constexpr std::string_view kDeathEndEvent = "Dead";

// A moment of the owner's own.
constexpr TriggerTime OnSelf(TriggerState state) { return TriggerTime::When(UnitType::Self, state); }

// A bag's health before rounding. Percentages on HealthPoint count against the maximum.
float EffectiveHealth(const Status& status);

// The Death's health falls in bands, counted from 0, and his skills change with the band.
float DeathHealthBand(float health);

// A combatant: the hero, an enemy, a summoned minion or the Death.
//
// Its numbers live in two bags. The basic one holds its own entries and is written through
// SetBasicAttribute; the current one adds the always-on effects of its buffs and passive skills and is
// rebuilt after every change. Hits and moments work on copies and write their results back.
class Unit : public Combatant, public UnitTemplate {
 public:
  struct AttributeValue {
    AttributeType attribute;
    float value;
  };

  explicit Unit(const UnitTemplate& authored);

  Ref<Unit> parent;  // Its summoner.
  Ref<UnitView> uiFightUnit;
  // Parts of the figure. Only heroes have `playerCard`.
  Ref<Node> top;
  Ref<Node> footLeft;
  Ref<Node> footRight;
  Ref<Node> playerCard;

  BuffList buffs;                // At most one for each ID.
  std::vector<SkillPtr> skills;  // The passive ones.

  int selectedSkillIndex = -1;  // The intent's place in `skillStatus`.
  bool showIntent = false;
  Sprite intentIcon;
  std::string intentNumber;
  std::string intentName;
  std::string intentDesc;

  // In world units.
  Vec2 GetPosition() const;
  void SetPosition(Vec2 position);
  // The box between the feet and the top, in world units.
  Vec2 GetBodyCentre() const;
  Vec2 GetBodySize() const;
  // Walks straight to a point.
  Routine Move(Vec2 target);

  int GetID() const override { return ID; }
  const TextKey& GetName() const override { return unitName; }
  bool IsHero() const;
  int GetCampID() const { return curStatus_.GetInt(AttributeType::CampID); }
  // Dead, or off the board without having died.
  bool IsDead() const override { return unitState_ == UnitState::Dead || hasDisappeared_; }
  // Not dead, and with health left.
  bool IsAlive() const;

  const Status& GetStatus() const override { return curStatus_; }
  // A copy of the basic entries, owned by this unit.
  Status GetBasicStatus();
  float GetAttribute(AttributeType attribute) const { return curStatus_.GetAttribute(attribute); }
  void SetBasicAttribute(AttributeType attribute, float value);
  // The same for several attributes, with one rebuild.
  void SetBasicAttributes(std::initializer_list<AttributeValue> values);
  void UpdateStatus();

  EffectList GetAllEffects() const;
  // The effects of a moment that pass their chance draws.
  EffectList GetEffects(TriggerTime moment) const;
  // The basic entries with the always-on effects and those of the moment resolved into them.
  Status TriggerWithoutTarget(TriggerTime moment);
  // Steps the buffs, then lets the passive skills apply theirs.
  void Trigger(const Status* selfStatus, const Status* targetStatus, TriggerTime moment);
  void TriggerPassiveSkill(const Status* selfStatus, const Status* targetStatus, TriggerTime moment);

  void AddSkill(SkillPtr skill);
  // Removes the last skill with this ID.
  void RemoveSkill(int skillID);
  void RemoveSkill(const SkillPtr& skill);
  int GetSkillsCount() const { return static_cast<int>(skills.size()); }
  // Null past the end.
  SkillPtr GetSkillAt(int index) const;
  bool IsHeroSkillConditionsSatisfied() const;

  // Stacks of one ID add up, and opposite signs cancel.
  void AddBuff(const Buff& buff, const Status& spellcasterStatus) override;
  // Whether a buff of this type is on the unit; if so, the given buff takes over its visual.
  bool IsSameBuff(Buff& buff) { return buff.TakeEffectFromSameType(buffs); }
  const BuffList& GetUIBuffs() const { return buffs; }
  // The buffs that pass on to the units it summons.
  BuffList GetInheritBuffs() const;
  // Released buffs stay until RemoveReleasedBuff.
  void TriggerBuff(TriggerTime moment);
  // Removes the types of buff that the bag's RemoveBuff entries name.
  void CheckRemoveBuff(const Status& status);
  void RemoveBuffType(BuffType type);
  // Spares the buffs of type CannotRemove.
  void RemoveAllBuff();
  // Raises the release effects of released buffs, and drops or re-arms them.
  void RemoveReleasedBuff();
  void FlashBuff(int buffID) override;
  Ref<Node> AttachEffect(const EffectName& effect, Vec2 position) override;

  UnitState GetUnitState() const { return unitState_; }
  // Plays the state's clip. Dead takes the unit off the board and announces it; nothing follows Dead.
  void SetUnitState(UnitState state);
  // How fast the figure's clips play; 1 is as they were drawn.
  void SetAnimationSpeed(float speed);
  // True if the clip has a hit frame. Such a clip waits its turn, and only leaving the board cuts it short.
  bool PlayAnimationAttack(AnimationType animation);
  // Turns the figure round. Rigs are drawn facing the side that they usually fight.
  void Mirror();

  // What the clips' events call.
  void AttackStart();
  void AnimationStartEvent(std::string_view skillName);
  void RecoverEvent();
  void Dead();
  void SceneInteractive();
  SkillPtr GetCurrentSkill() const { return currentSkill_; }

  // These reach the widget, if there is one.
  void ShowDamage(const std::string& info, std::string_view color);
  void ShowDamage(float amount, std::string_view color);
  void ShowHPBar(float value, float valueMax, bool animation);
  void ShowDefense();
  void ShowEnergy();
  void Say(std::string_view textKey);
  void ShowIntent(const Intent& intent);
  void HideIntent();
  void SetIntentInfo(Sprite icon, std::string name, std::string description);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TakePassiveSkills(Status& from);
  void BuildFigure();
  void OnClipEvent(const std::string& name);
  void PlayAnimationHit();
  void PlayAnimationDeath();
  void PlayAnimationDisappear();

  // Returns the buffs that the new one cancels, itself included.
  BuffList MergeBuff(const BuffPtr& added);
  void CarryOutApplyEffects(const Buff& buff);
  void ShowBuffHint(const Buff& buff, std::string_view change);
  void CountDownEquipment();

  Status curStatus_;
  UnitState unitState_ = UnitState::None;
  bool hasDisappeared_ = false;
  SkillPtr currentSkill_;
  Ref<Animator> animator_;
};

// A unit that is no longer there counts as dead.
inline bool IsDeadOrGone(const Unit* unit) { return !unit || unit->IsDead(); }

}  // namespace tavrin
