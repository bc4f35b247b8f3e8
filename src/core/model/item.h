#pragma once

#include <string>
#include <vector>

#include "core/model/buff.h"
#include "core/model/card_types.h"
#include "core/model/effect.h"

namespace tavrin {

class EquipIcon;
class UIFightItem;

// A card, or the coin item. Every card in play is a clone of a row of ItemDB.
//
// A ReplaceCard entry turns a card into another without changing its identity: it then holds a clone
// of that row as `replaceItem`. Whoever shows or classifies a card uses the getters, which read the
// end of that chain; the fields are the card's own.
class Item : public std::enable_shared_from_this<Item> {
 public:
  int ID = 0;
  std::string filter;
  TextKey name = "name";
  TextKey desc = "desc";
  Sprite icon;
  Sprite equipIcon;
  ItemType itemType = ItemType::Card;
  CardClassType cardClassType = CardClassType::None;
  CardRareType cardRareType = CardRareType::Normal;
  CardAbilityType cardAbilityType = CardAbilityType::Attack;
  SelectType selectType = SelectType::Unit;
  int coin = 0;  // The price in a shop.
  ItemState itemState = ItemState::Lock;
  Conditions triggerConditions;  // The card glows while these hold for the hero.
  Conditions useConditions;
  EffectList effects;
  EffectList optionsEffects;  // What a "yes" to the card's option adds.
  EffectList playingEffects;  // Seen by other cards' use conditions while this one is in play.
  BuffList buffs;
  bool cannotRandom = false;
  bool onlyShop = false;
  bool inherent = false;
  bool cannotEndless = false;

  ItemPtr replaceItem;
  Ref<UIFightItem> uiFightItem;
  Ref<EquipIcon> uiEquip;

  // A deep copy with empty bags and no widgets; only the replacement is shared.
  ItemPtr Clone() const;

  // The card that this one is shown and played as: the end of the replace chain.
  const Item& Shown() const { return replaceItem ? replaceItem->Shown() : *this; }
  int GetID() const { return Shown().ID; }
  const Sprite& GetIcon() const { return Shown().icon; }
  const Sprite& GetEquipIcon() const { return Shown().equipIcon; }
  const TextKey& GetName() const { return Shown().name; }
  const TextKey& GetDesc() const { return Shown().desc; }
  CardRareType GetCardRareType() const { return Shown().cardRareType; }
  CardAbilityType GetCardAbilityType() const { return Shown().cardAbilityType; }
  SelectType GetSelectType() const { return Shown().selectType; }
  const EffectList& GetPlayingEffects() const { return Shown().playingEffects; }

  // The setters write the card's own fields, not those of its replacement.
  void SetID(int value) { ID = value; }
  void SetIcon(Sprite value) { icon = std::move(value); }
  void SetEquipIcon(Sprite value) { equipIcon = std::move(value); }
  void SetName(TextKey value) { name = std::move(value); }
  void SetDesc(TextKey value) { desc = std::move(value); }
  void SetCardRareType(CardRareType value) { cardRareType = value; }
  void SetCardAbilityType(CardAbilityType value) { cardAbilityType = value; }
  void SetSelectType(SelectType value) { selectType = value; }
  void SetReplaceItem(ItemPtr item) { replaceItem = std::move(item); }

  // The numbers as of the last UpdateStatus.
  Status& GetStatus() { return curStatus_; }
  const Status& GetStatus() const { return curStatus_; }
  // The standing numbers: the shown card's own always-on effects, without buffs.
  const Status& GetBasicStatus() const { return Shown().basicStatus_; }
  // The current numbers followed by the hero's, for values that refer to his block or energy.
  Status GetStatusWithPlayerStatus() const;
  // The shown card's effects, then those of the buffs along the chain.
  EffectList GetAllEffects() const;
  // The Skill entries of the shown card's effects and options.
  std::vector<Data> GetBasicSkills() const;

  // Rebuilds the current numbers for a moment. Callers read them, then update at kAlwaysOn again.
  void UpdateStatus(TriggerTime moment = kAlwaysOn, const Status* playerStatus = nullptr);
  // Rebuilds the standing numbers, then the current ones.
  void UpdateBasicStatus(Combatant* unit = nullptr);

  // Adds a clone of the buff if its conditions hold.
  void AddBuff(const Buff& buff, Combatant* spellcaster);
  void TriggerBuff(TriggerTime moment);
  void RemoveBuffType(BuffType type);
  // Spares the buffs of type CannotRemove.
  void RemoveAllBuff();
  // Raises the release effects of released buffs, and drops or re-arms them.
  void RemoveReleasedBuff();
  // Whether a buff of this type is on the card; if so, the given buff takes over its visual.
  bool IsSameBuff(Buff& buff) { return buff.TakeEffectFromSameType(buffs); }

  bool IsEnergySatisfied() const;
  // Whether the hero can pay for this card on top of the queued ones.
  bool IsPlayingCardsEnergySatisfied() const;
  // The use conditions against the hero and the pool, which may be null; then the energy.
  bool IsUseConditionsSatisfied(const Status* pool) const;
  // The use conditions alone, relaxed for a card that is only consumed for energy.
  bool IsPlayingConditionsSatisfied(const Status* pool, bool consumeCardsToGainEnergy) const;
  // Whether the card should glow.
  bool isTriggerConditionsSatisfied() const;

 private:
  int GetCost() const;
  void RefillCurrent(TriggerTime moment, const Status* playerStatus);
  void RefillBasic(Combatant* unit);
  int GetReplacementID(const Status* playerStatus) const;
  // True if the card is now shown as another than before.
  bool UpdateReplacement(int replacementID);
  // True if the buff left the card.
  bool ReleaseBuff(const BuffPtr& buff);

  Status curStatus_;
  Status basicStatus_;
  int chainDepth_ = 0;  // How many cards stand before this one in a replace chain.
};
TAVRIN_RECORD(Item, ID, filter, name, desc, icon, equipIcon, itemType, cardClassType, cardRareType,
              cardAbilityType, selectType, coin, itemState, triggerConditions, useConditions, effects,
              optionsEffects, buffs, playingEffects, cannotRandom, onlyShop, inherent, cannotEndless)

}  // namespace tavrin
