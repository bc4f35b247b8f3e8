/*
 * Evaluates the tests that gate effects, cards and buffs. A Condition picks a bag, measures one
 * thing and compares it with a threshold: attributes come from the bag, while counts of cards and
 * units and the states of dialogs and tasks are asked of the scene's managers through the query
 * interfaces. Where a manager is missing, the count is 0 or the state test fails. Conditions joins
 * its tests with a logical and.
 */
#include "core/model/conditions.h"

#include <algorithm>

#include "core/model/combatant.h"
#include "core/model/item.h"
#include "core/model/queries.h"
#include "engine/engine.h"

namespace tavrin {
namespace {

bool Compare(float measured, ValueOperation operation, float threshold) {
  switch (operation) {
    case ValueOperation::LessThan: return measured < threshold;
    case ValueOperation::LessThanOrEqualTo: return measured <= threshold;
    case ValueOperation::GreaterThan: return measured > threshold;
    case ValueOperation::GreaterThanOrEqualTo: return measured >= threshold;
    case ValueOperation::EqualTo: return measured == threshold;
  }
  return false;
}

// Unrounded, and with percentages taken of the maximum rather than of what is left.
float MeasureHealth(const Status& bag, ValueType valueType) {
  const float max = bag.GetAttribute(AttributeType::HealthPointMax);
  // The percentage is a factor around 1, and its excess is paid in maximum health: a value of 30,
  // a factor of 1.25 and a maximum of 80 give 30 + 80 * 0.25 = 50.
  const float health = bag.GetAttributeValue(AttributeType::HealthPoint) +
                       max * (bag.GetAttributePercent(AttributeType::HealthPoint) - 1);
  if (valueType != ValueType::ValuePercentAdd && valueType != ValueType::ValuePercentMultiply) return health;
  // 50 of 80 reads as 62.5 percent. A maximum of 0 reads as 0 instead of dividing by zero.
  return max != 0 ? health * 100 / max : 0;
}

float MeasureAttribute(const Status& bag, const Data& data) {
  if (data.Is(AttributeType::HealthPoint)) return MeasureHealth(bag, data.valueType);
  return bag.GetAttribute(AttributeType{data.ID});
}

float CountInDeck(int itemID) {
  const DeckQuery* deck = Find<DeckQuery>();
  return deck ? static_cast<float>(deck->GetItemCount(itemID)) : 0;
}

float CountInPile(UnitType pile, int cardID) {
  // Item::GetID is that of the shown card, so a card turned into another counts under the
  // replacement's ID.
  return static_cast<float>(std::ranges::count(FindPile(pile), cardID, &Item::GetID));
}

float CountUnits(int unitID) {
  const UnitQuery* units = Find<UnitQuery>();
  if (!units) return 0;
  return static_cast<float>(std::ranges::count(units->GetAliveCombatants(), unitID, &Combatant::GetID));
}

bool IsDialogIn(int dialogID, int state) {
  const DialogQuery* dialogs = Find<DialogQuery>();
  // An ID without a row gives an empty optional, which equals no state, so the test fails.
  return dialogs && dialogs->GetDialogState(dialogID) == DialogState{state};
}

bool IsTaskIn(int taskID, int state) {
  const TaskQuery* tasks = Find<TaskQuery>();
  return tasks && tasks->GetTaskState(taskID) == TaskState{state};
}

}  // namespace

bool Condition::isSatisfied(const Status* selfStatus, const Status* targetStatus) const {
  const Status* bag = data.affectType == AffectType::Target ? targetStatus : selfStatus;
  // Comes before the choice by type, so even a deck count fails without a bag.
  if (!bag) return false;

  const auto holdsFor = [this](float measured) { return Compare(measured, valueOperation, data.value); };
  switch (data.dataType) {
    case DataType::Attribute: {
      // With SpecialValue the threshold is another attribute of the same bag, not the fixed
      // number.
      const bool isReference = data.valueType == ValueType::SpecialValue;
      const float threshold = isReference ? bag->GetAttribute(data.ReferredAttribute()) : data.value;
      return Compare(MeasureAttribute(*bag, data), valueOperation, threshold);
    }
    case DataType::State: return holdsFor(0);
    case DataType::Item: return holdsFor(CountInDeck(data.ID));
    case DataType::EquippedItem: return holdsFor(CountInPile(UnitType::Equip, data.ID));
    case DataType::HandItem_Condition: return holdsFor(CountInPile(UnitType::HandCard, data.ID));
    case DataType::Unit: return holdsFor(CountUnits(data.ID));
    // Dialog and task tests ask for equality alone: valueOperation is ignored, and a value of 2
    // means state 2.
    case DataType::Dialog: return IsDialogIn(data.ID, static_cast<int>(data.value));
    case DataType::Task: return IsTaskIn(data.ID, static_cast<int>(data.value));
    default: return false;
  }
}

bool Conditions::isTriggerConditionsSatisfied(const Status* selfStatus, const Status* targetStatus) const {
  return std::ranges::all_of(
      list, [=](const Condition& condition) { return condition.isSatisfied(selfStatus, targetStatus); });
}

}  // namespace tavrin
