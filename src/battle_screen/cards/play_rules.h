#pragma once

#include <optional>
#include <string_view>

#include "core/model/fwd.h"

// What the screen checks before it hands a card to the battle.
namespace tavrin {

// The key of what the hero says to a card whose conditions fail.
inline constexpr std::string_view kCannotPlayNow = "PopupDesc9";

// The pile changes before the fan does, so a card that is on show may have left already.
bool IsInHandPile(const ItemPtr& card);
// Whether the hero may burn hand cards for energy.
bool IsConsumeMode();
// It is the player's turn, and nothing is open above the hand.
bool MayPickUpCards();
// The key of what the hero says if he cannot pay for the card on top of those that wait, or too many do.
std::optional<std::string_view> ObjectionToLifting(const Item& card);
// The card's own conditions, under the effects of the cards in play, waiting and equipped.
bool ArePlayingConditionsSatisfied(const Item& card, bool consumeCardsToGainEnergy);

}  // namespace tavrin
