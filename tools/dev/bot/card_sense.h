#pragma once

#include "core/model/fwd.h"

namespace tavrin {

// All worths are in cards of life.
inline constexpr float kWorthOfDamage = 0.6f;

// Roughly what playing a card brings, read from its effects without drawing on any random stream.
struct CardReading {
  int cost = 0;
  float damage = 0;      // To the one target.
  float areaDamage = 0;  // To every foe.
  float block = 0;
  float cardsHealed = 0;  // Brought back from the discard pile.
  float cardsGained = 0;  // New ones; negative for cards thrown away and wounds taken.
  float cardsDrawn = 0;
  float energy = 0;
  float lasting = 0;  // Buffs, equipment and all else that pays off later.
};

// As the card stands in this battle, with the hero's buffs; or as printed, with `hero` null.
CardReading ReadCard(const Item& card, const Status* hero);

// How much a deck gains by a copy of the card, in cards of life. Curses are worth less than nothing.
float DeckWorth(const Item& card);

}  // namespace tavrin
