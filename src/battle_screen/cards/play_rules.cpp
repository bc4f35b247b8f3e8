/*
 * Answers the screen's questions about whether a card may be lifted or played, reading the
 * battle's state afresh at each call and changing none of it.
 */
#include "battle_screen/cards/play_rules.h"

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle_screen/ui_battle_manager.h"
#include "core/lists.h"
#include "core/model/utility.h"

namespace tavrin {
namespace {

// With six plays waiting another card may still be lifted; with seven it is refused.
constexpr std::size_t kMostWaitingPlays = 7;
constexpr std::string_view kNoEnergy = "PopupDesc8";
constexpr std::string_view kNoEnergyButCardsToBurn = "PopupDesc12";

}  // namespace

bool IsInHandPile(const ItemPtr& card) { return Contains(CardManager::GetInstance()->handCards, card); }

bool IsConsumeMode() {
  return GameManager::GetInstance()->player->GetBasicAttribute(AttributeType::ConsumeCardsToGainEnergy) > 0;
}

bool MayPickUpCards() {
  return GameManager::GetInstance()->isPlayerTurn() && !UIBattleManager::GetInstance()->HavePopWindow();
}

std::optional<std::string_view> ObjectionToLifting(const Item& card) {
  if (!card.IsPlayingCardsEnergySatisfied() || !card.IsEnergySatisfied()) {
    // The card itself is one of the hand, so burning another takes at least two.
    const bool canBurnAnother = IsConsumeMode() && CardManager::GetInstance()->handCards.size() >= 2;
    return canBurnAnother ? kNoEnergyButCardsToBurn : kNoEnergy;
  }
  // Comes after the energy check, so a hero short of energy hears about that even when too many
  // plays wait.
  if (GameManager::GetInstance()->playingCards.size() >= kMostWaitingPlays) return kCannotPlayNow;
  return std::nullopt;
}

bool ArePlayingConditionsSatisfied(const Item& card, bool consumeCardsToGainEnergy) {
  const GameManager& game = *GameManager::GetInstance();
  EffectList effects;
  const auto collect = [&effects](const ItemPtr& other) {
    std::ranges::copy(other->GetPlayingEffects(), std::back_inserter(effects));
  };
  if (game.playingCard) collect(game.playingCard->card);
  for (const PlayingCard& waiting : game.playingCards) collect(waiting.card);
  for (const ItemPtr& equipped : CardManager::GetInstance()->equippedCards) collect(equipped);

  // A local status takes the hero's entries first and then those of the effects, so the check can
  // count effects that are not part of the hero's own status.
  Status status;
  status.AddRange(game.player->GetStatus());
  Utility::AddStatusFromEffects(&status, effects);
  return card.IsPlayingConditionsSatisfied(&status, consumeCardsToGainEnergy);
}

}  // namespace tavrin
