#pragma once

#include <vector>

#include "core/model/attribute_type.h"
#include "core/text/text_key.h"

namespace tavrin {

// A run modifier. It is stored with the run, and sets its attribute to 1 on the hero.
struct AttributeUIData {
  AttributeType attributeType = AttributeType::None;
  TextKey nameKey;
  TextKey descKey;
  bool positive = false;                  // A help rather than a hindrance.
  std::vector<AttributeType> mutexTypes;  // Choosing one of these drops this modifier.
  std::vector<int> mutexUnitIDs;          // Heroes who never get it in a daily challenge.
};
TAVRIN_RECORD(AttributeUIData, attributeType, nameKey, descKey, positive, mutexTypes, mutexUnitIDs)

}  // namespace tavrin
