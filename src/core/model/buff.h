#pragma once

#include "core/model/effect.h"
#include "core/model/effect_name.h"
#include "core/text/text_key.h"
#include "engine/asset_name.h"
#include "engine/math.h"

namespace tavrin {

class Node;

// clang-format off
TAVRIN_ENUM(BuffType,
    CannotRemove = 1000, Buff = 1010, DeBuff = 1011, Poison = 1020, Fire = 1030, Choice = 1035,
    CardBuffDice = 1040, CardBuffDoll = 1050, BuffTangleWorm = 2000, BuffBossMenHP = 3000,
    BuffLockdown = 3100, BuffDisrupt = 3200, BuffDeathStare = 3300, BuffLove = 3400)
// clang-format on

// Who receives a skill's buff.
TAVRIN_ENUM(TargetType, SkillTarget, Self)

// A modifier that sits on a unit or a card. Moments step its signed stack count toward zero;
// at zero it is released and its holder raises its release effects.
class Buff {
 public:
  TextKey name;
  Sprite icon;
  TextKey desc;
  int ID = -1;
  int times = 0;        // Signed stacks; for a timed buff, the whole seconds left.
  int loopCounter = 0;  // What `times` is re-armed to on release; with 0 the buff ends.
  bool releaseWhenSpellcasterDies = false;
  bool removeBuffNoReleaseEffects = false;  // Removal by type raises nothing.
  bool mergeSameIDBuffEffect = false;
  bool mergeSameIDBuff = true;  // On a card, only the first buff of this ID is stepped.
  bool isTimer = false;
  float timer = 0;
  bool isDisplay = false;
  bool isDisplayNumber = true;
  bool isRelease = false;
  bool isReleasing = false;  // Set while its release effects are being raised, which can re-enter the holder.
  float applyChance = kCertain;
  EffectName effectObject;  // Shown while the buff sits on a unit.
  Ref<Node> shownEffect;    // The copy of `effectObject` that is on screen.
  BuffType type = BuffType::CannotRemove;
  Conditions applyConditions;
  TriggerTime applyTime;
  TargetType applyTarget = TargetType::SkillTarget;
  TriggerTime resetTime;
  TriggerTime releaseTime;
  EffectList effects;
  EffectList releaseEffects;  // Raised as commands when the buff ends.
  EffectList applyEffects;    // Carried out each time the buff is added to a unit.
  Ref<Combatant> spellcaster;
  // While the table is being read: this only names one of SkillDB's shared buffs, and says how much of it.
  bool isReference = false;

  // A deep copy whose effects belong to it and whose timer starts at `times`.
  BuffPtr Clone() const;

  // Steps or re-arms the buff. True if the moment concerned it.
  bool Trigger(TriggerTime moment);
  // Counts a timed buff down. True if `times` changed.
  bool UpdateTimer(float seconds);
  // Whether the buff is marked for release, or ends with a caster who is dead or gone.
  bool IsReleased() const;

  // The effects, with references to the stack count replaced by what it is now.
  EffectList GetEffects() const;
  // The attribute over all the effects' entries, as authored.
  float GetAttribute(AttributeType attribute) const;
  bool HasApplyConditions() const { return applyConditions.hasTriggerConditions(); }

  void SetSpellcaster(Combatant* unit);
  // Shows `effectObject`, if there is one, on the unit.
  void ShowBuffEffect(Vec2 position, Combatant& unit);
  // Takes over the visual of the buffs of the same type. True if there is any such buff.
  bool TakeEffectFromSameType(const BuffList& buffs);

 private:
  bool hadSpellcaster_ = false;
};
TAVRIN_RECORD(Buff, name, icon, desc, ID, times, loopCounter, releaseWhenSpellcasterDies,
              removeBuffNoReleaseEffects, mergeSameIDBuffEffect, mergeSameIDBuff, isTimer, isDisplay,
              isDisplayNumber, isRelease, applyChance, effectObject, type, applyConditions, applyTime,
              applyTarget, resetTime, releaseTime, effects, releaseEffects, applyEffects)

// Reads "Weak 2" or "Self Might Energy", a reference to a shared buff; see docs/content.md.
bool ReadShorthand(std::string_view text, Buff& buff, RecordReader& reader);

}  // namespace tavrin
