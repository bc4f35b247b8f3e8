#pragma once

#include <span>
#include <vector>

#include "core/model/attribute_type.h"
#include "core/model/fwd.h"
#include "engine/record.h"
#include "engine/ref.h"

namespace tavrin {

// Whose bag an entry goes to when its effect is resolved. Spellcaster entries go to neither.
TAVRIN_ENUM(AffectType, Target, Self, Spellcaster)

// Whether all of a bag's entries take part, or a random pick of them.
TAVRIN_ENUM(EffectiveType, AllEffective, RandomEffective)

// clang-format off
// What an entry addresses: an attribute, or the subject of a command or a condition.
TAVRIN_ENUM(DataType,
    Attribute = 1000, State = 1010, Item = 1020, EquippedItem = 1030, HandItem_Condition = 1032,
    Report = 1040, Dialog = 1050, Task = 1060, Unit = 1070, Skill = 1080, Event = 1090, ObjectEvent = 1100,
    Interact = 1110, PopupString = 1120, Room = 1130, UnlockItem = 1140, UnlockUnit = 1150)

// How an entry combines into its attribute.
TAVRIN_ENUM(ValueType,
    Value = 100, ValuePercentAdd = 200, ValuePercentMultiply = 300, ValueDivisionSpecialValue = 350,
    ValueFixed = 400, SpecialValue = 500, SpecialValuePercentAdd = 600, SpecialValuePercentMultiply = 700,
    SpecialValueFixed = 800, SpecialValueFixedPercentMultiply = 820, BeSummoned = 900, FireSkill = 1000)
// clang-format on

// One entry of a bag: a contribution to an attribute, a command, or what a condition measures.
// Entries are small and never edited once placed, so bags hold them by value.
struct Data {
  AffectType affectType = AffectType::Self;
  DataType dataType = DataType::Attribute;
  int ID = -1;
  ValueType valueType = ValueType::Value;
  float value = 0;
  float multiple = 1;  // Scales the attribute that a special value refers to.

  static constexpr Data Of(AttributeType attribute, float value, ValueType valueType = ValueType::Value) {
    return {.ID = static_cast<int>(attribute), .valueType = valueType, .value = value};
  }
  static constexpr Data Command(DataType dataType, int ID, float value = 0) {
    return {.dataType = dataType, .ID = ID, .value = value};
  }

  constexpr bool Is(AttributeType attribute) const {
    return dataType == DataType::Attribute && ID == static_cast<int>(attribute);
  }
  // Whether `value` is the code of another attribute rather than an amount.
  constexpr bool RefersToAttribute() const {
    return valueType == ValueType::SpecialValue || valueType == ValueType::SpecialValueFixed ||
           valueType == ValueType::ValueDivisionSpecialValue;
  }
  constexpr AttributeType ReferredAttribute() const { return AttributeType{static_cast<int>(value)}; }
  bool operator==(const Data&) const = default;
};
TAVRIN_RECORD(Data, affectType, dataType, ID, valueType, value, multiple)

// An attribute bag: the ordered entries behind every number of a card, skill, buff, unit or run.
// No attribute is stored; each is folded from its entries when asked for. Owners empty and refill
// their bags rather than patch them.
class Status {
 public:
  std::vector<Data> list;
  EffectiveType effectiveType = EffectiveType::AllEffective;
  int randomCount = 0;
  bool removeOthers = false;  // An effect keeps its first random pick.
  Ref<Combatant> unit;        // Whose numbers these are.

  // A copy without `removeOthers`.
  Status Clone() const;

  // Appends those of the entries that have the given affect type.
  void Add(std::span<const Data> entries, AffectType affectType);
  void AddData(const Data& data) { list.push_back(data); }
  // Appends every entry of the other bag.
  void AddRange(const Status& other);
  int Count() const { return static_cast<int>(list.size()); }
  const Data& At(int index) const { return list.at(index); }
  void RemoveAt(int index) { list.erase(list.begin() + index); }
  void Clear() { list.clear(); }

  std::vector<Data> GetDataByType(DataType dataType) const;
  bool ContainsData(DataType dataType, int ID) const;
  bool HasAttributeValue(AttributeType attribute, ValueType valueType) const;

  // The attribute as a whole number: halves round down, and anything between 0 and 1 counts as 1.
  float GetAttribute(AttributeType attribute, bool computeSpecial = true) const;
  // GetAttribute with its special part, as an int.
  int GetInt(AttributeType attribute) const;
  // Whether a flag is set, or an amount is above 0.
  bool Has(AttributeType attribute) const { return GetAttribute(attribute) > 0; }

  // The unrounded pieces that GetAttribute is made of.
  float GetAttributeValue(AttributeType attribute, bool computeSpecial = true) const;
  float GetAttributePercent(AttributeType attribute) const;
  float GetAttributeFixedValue(AttributeType attribute) const;
  float GetAttributeSpecial(AttributeType attribute) const;
  float GetAttributeSpecialValue(AttributeType attribute) const;
  float GetAttributeSpecialPercent(AttributeType attribute) const;
  float GetAttributeSpecialFixedValue(AttributeType attribute) const;
  float GetAttributeSpecialFixedPercent(AttributeType attribute) const;

  // Removes every entry whose ID is the attribute's code, whatever its data type.
  void ClearAttribute(AttributeType attribute);
  // Replaces the attribute's entries by one that holds the value, rounded down.
  void SetAttribute(AttributeType attribute, float value);
  // Appends an entry that holds the value, rounded down.
  void AddAttribute(AttributeType attribute, float value);
};
TAVRIN_RECORD(Status, list, effectiveType, randomCount, removeOthers)

// Read "Target Damage 6" and "CostEnergy 1, ToDiscard"; see docs/content.md.
bool ReadShorthand(std::string_view text, Data& data, RecordReader& reader);
bool ReadShorthand(std::string_view text, Status& status, RecordReader& reader);
// A table may give a bag as the plain array of its entries.
inline std::vector<Data>& ShorthandList(Status& status) { return status.list; }

}  // namespace tavrin
