#pragma once

// Gathers the copies of a card, in order of first appearance. Copies that an event made inherent are kept
// apart from the others.

#include <vector>

#include "core/model/fwd.h"

namespace tavrin {

std::vector<ItemList> GroupAllCopies(const ItemList& cards);
// Only copies that follow one another share a group.
std::vector<ItemList> GroupNeighboringCopies(const ItemList& cards);

// Made inherent by an event, rather than by its own text.
bool IsGrantedInherent(const Item& card);

}  // namespace tavrin
