#pragma once

#include <limits>

#include "engine/node.h"

// What explains the thing under the pointer. A tooltip is laid out at once, in front of everything and
// inside the canvas; the caller keeps the node and closes it. Places are in canvas units.
namespace tavrin {

class Buff;
class Item;
class Unit;
struct Archive;
struct AttributeUIData;

// Name, intent and buffs, in columns beside the unit's body.
Node& CreateUnitInfo(Unit& unit, const Rect& body);
// These stand to the right of `beside`, or to its left where the canvas ends.
Node& CreateIntentInfo(const Unit& unit, const Rect& beside);
Node& CreateBuffInfo(const Buff& buff, const Rect& beside);
// The card's keywords, hanging from the top of `beside`; with `towardUp`, standing on its bottom.
Node& CreateItemInfos(const Item& item, const Rect& beside, bool towardUp = false);
// The same, clear of `spare`, such as a row of cards that the player compares: beside it if there is room,
// else below it and no lower than `floor`, else above it. Above or below, rows widen rather than not fit.
Node& CreateItemInfos(const Item& item, const Rect& beside, const Rect& spare,
                      float floor = -std::numeric_limits<float>::infinity());
// The same hanging beside it, and no lower than `floor`, such as the prices of a row: the rows stand in
// further columns instead.
Node& CreateItemInfosAbove(const Item& item, const Rect& beside, float floor);
Node& CreateUnlockCondition(const Item& item, const Rect& beside);
// Any title and text; the title and the icon may be empty.
Node& CreateTextInfo(const std::string& name, const std::string& desc, const Rect& beside);
// The same, clear of `spare`: it holds `beside` and whatever must stay readable while the tooltip is
// open, such as the other rows of a list. The tooltip stands beside it, level with `beside`, narrowed if
// need be; else above or below it.
Node& CreateTextInfo(const std::string& name, const std::string& desc, const Rect& beside, const Rect& spare);
// Its lower left corner is at `pos`.
Node& CreateHeroSkillInfo(Vec2 pos);
// The name of a modifier, green if it helps and red if it hinders. For parchment.
std::string ColoredName(const AttributeUIData& modifier);
// The modifiers of a run; null if it has none.
Node* CreateModifierInfo(const Archive& run, const Rect& beside);

// Moves a tooltip as far as what it explains has moved. It is shown only while `shown` holds and it lies
// whole on the canvas.
void MoveTooltip(Node& tooltip, Vec2 by, bool shown);
// Destroys the tooltip, if there is one, and forgets it.
void CloseTooltip(Ref<Node>& tooltip);

}  // namespace tavrin
