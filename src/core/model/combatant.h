#pragma once

#include "core/model/effect_name.h"
#include "core/model/fwd.h"
#include "core/text/text_key.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace tavrin {

// A unit on the board, as far as cards, skills and buffs need to know it.
class Combatant : public Component {
 public:
  // While set, skills add no buffs to the unit.
  bool cannotAddNewBuff = false;

  // The unit's current numbers.
  virtual const Status& GetStatus() const = 0;
  // The ID of the unit's template.
  virtual int GetID() const = 0;
  // The text key of its name.
  virtual const TextKey& GetName() const = 0;
  virtual bool IsDead() const = 0;
  // Adds a clone of the buff, cast by the unit of `spellcasterStatus`.
  virtual void AddBuff(const Buff& buff, const Status& spellcasterStatus) = 0;
  // Flashes the icon of the unit's buff with this ID.
  virtual void FlashBuff(int buffID) = 0;
  // Shows a lasting visual at a world position and makes it follow the unit.
  virtual Ref<Node> AttachEffect(const EffectName& effect, Vec2 position) = 0;
};

// An equipped card's icon, which flashes when the card does something.
class EquipIcon : public Component {
 public:
  virtual void Trigger() = 0;
};

}  // namespace tavrin
