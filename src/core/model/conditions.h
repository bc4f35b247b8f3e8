#pragma once

#include <vector>

#include "core/model/status.h"

namespace tavrin {

TAVRIN_ENUM(ValueOperation, LessThan, LessThanOrEqualTo, GreaterThan, GreaterThanOrEqualTo, EqualTo)

// One test: `data` says what is measured, in whose bag, and the threshold it is compared with.
struct Condition {
  ValueOperation valueOperation = ValueOperation::GreaterThan;
  Data data;

  // Either bag may be null; a test of a missing bag does not hold.
  bool isSatisfied(const Status* selfStatus, const Status* targetStatus) const;
};
TAVRIN_RECORD(Condition, valueOperation, data)

// Tests that must all hold. An empty list always does.
struct Conditions {
  std::vector<Condition> list;

  bool isTriggerConditionsSatisfied(const Status* selfStatus, const Status* targetStatus) const;
  bool hasTriggerConditions() const { return !list.empty(); }
  void AddCondition(const Condition& condition) { list.push_back(condition); }
};
TAVRIN_RECORD(Conditions, list)

// Read "Target HealthPoint <= 50%" and "Defense > 0 and Energy == 0"; see docs/content.md.
bool ReadShorthand(std::string_view text, Condition& condition, RecordReader& reader);
bool ReadShorthand(std::string_view text, Conditions& conditions, RecordReader& reader);
inline std::vector<Condition>& ShorthandList(Conditions& conditions) { return conditions.list; }

}  // namespace tavrin
