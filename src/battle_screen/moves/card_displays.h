#pragma once

#include <string>
#include <vector>

#include "core/model/attribute_type.h"
#include "core/model/fwd.h"
#include "core/model/trigger_time.h"
#include "engine/node.h"

namespace tavrin {

class Text;
class UIFightItem;
class UIFightPanel;

// The shows that groups of cards put on as they change piles. Each acknowledges its cards; run it through
// the gate. A `pile` is the draw pile or the discard pile.
class CardDisplays : public Component {
 public:
  explicit CardDisplays(UIFightPanel& panel) : panel_(panel) {}

  // Deals the cards into the hand, one after another.
  Routine DrawCards(ItemList cards, UnitType pile);
  // Widgets that are already on screen join the hand together, from the pile `from` or, for None, from a
  // list. Only new cards, the hero's own and those from a list are reported.
  Routine AddUIFightItems(std::vector<Ref<UIFightItem>> widgets, UnitType from);
  // Lays the fan out again, and lasts until its last card has settled.
  Routine AddCopyCardToHand();
  // A card that was picked from a list joins the hand, or flies to the draw pile, from where it lay.
  void AddSameCard(const ItemPtr& card, Vec2 pos);
  void AddChooseCardToLibrary(const ItemPtr& card, Vec2 pos);

  // Lays cards of the draw pile out in rows, and puts them back.
  Routine ShowRow(ItemList cards);
  // Spreads the cards across the middle, counting them, on their way to the other pile or to ToPlay.
  Routine PassThrough(ItemList cards, UnitType pile, AttributeType destination);
  Routine CardsMovetoDestroy(ItemList cards, UnitType pile);
  Routine AvailableToLibrary(ItemList cards);
  Routine SacrificeToLibrary(ItemList cards);

 private:
  Routine MoveAndShow(Ref<UIFightItem> widget, Vec2 showPos, AttributeType destination, float stayTime);
  Routine WaitUntilSettled(Ref<UIFightItem> widget);
  Vec2 GetPosition(int index, int count) const;
  Text& AddCountText(std::string text, Vec2 cardPos);
  // A pause of that many seconds at normal card speed.
  Wait Beat(float seconds) const;

  UIFightPanel& panel_;
};

}  // namespace tavrin
