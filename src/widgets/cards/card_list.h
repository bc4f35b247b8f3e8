#pragma once

namespace tavrin {

// What a card grid lists, which decides its header and its node's name.
enum class CardList { Deck, DrawPile, DiscardPile, Compendium };

// Which copies of a card share a slot.
enum class MergeType { None, All, OnlyNeighbor };

// The role of a card widget.
enum class UIItemType { Fight, Choose, NormalItem, UnScale, HeroSkill };

// What the pointer is doing with a card widget. Only the cards of a battle get past MouseEnter.
enum class ItemUIState { Normal, MouseEnter, MouseClicked, FollowMouse, Play };

}  // namespace tavrin
