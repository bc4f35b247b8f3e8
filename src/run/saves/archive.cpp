/*
 * Answers questions about the modifiers of one run by scanning its list, and gives access to the
 * ArchiveDB table.
 */
#include "run/saves/archive.h"

#include <algorithm>

#include "core/content/content.h"

namespace tavrin {

bool Archive::HaveAttributeData(AttributeType attributeType) const {
  return std::ranges::count(attributeUIDatas, attributeType, &AttributeUIData::attributeType) > 0;
}

// With the flags true, false, true it returns 2 for true and 1 for false.
int Archive::GetAttributeDataCount(bool positive) const {
  return static_cast<int>(std::ranges::count(attributeUIDatas, positive, &AttributeUIData::positive));
}

const ArchiveDB& ArchiveDB::LoadDB() { return LoadTable<ArchiveDB>(); }

}  // namespace tavrin
