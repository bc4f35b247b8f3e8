#include "run/deck/card_groups.h"

#include <algorithm>
#include <span>

#include "core/model/item.h"

namespace tavrin {
namespace {

// Each card joins the first of the last `window` groups that is like it, or opens a new one.
std::vector<ItemList> Group(const ItemList& cards, std::size_t window) {
  std::vector<ItemList> groups;
  for (const ItemPtr& card : cards) {
    const auto candidates = std::span(groups).last(std::min(window, groups.size()));
    const auto like = std::ranges::find_if(candidates, [&card](const ItemList& group) {
      const Item& first = *group.front();
      return first.GetID() == card->GetID() && IsGrantedInherent(first) == IsGrantedInherent(*card);
    });
    (like == candidates.end() ? groups.emplace_back() : *like).push_back(card);
  }
  return groups;
}

}  // namespace

std::vector<ItemList> GroupAllCopies(const ItemList& cards) { return Group(cards, cards.size()); }

std::vector<ItemList> GroupNeighboringCopies(const ItemList& cards) { return Group(cards, 1); }

bool IsGrantedInherent(const Item& card) {
  return card.inherent && !card.GetBasicStatus().Has(AttributeType::Inherent);
}

}  // namespace tavrin
