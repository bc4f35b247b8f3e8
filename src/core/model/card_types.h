#pragma once

#include "engine/record.h"

namespace tavrin {

TAVRIN_ENUM(ItemType, Card, Equip, Coin)
TAVRIN_ENUM(ItemState, Unlock, Lock)
TAVRIN_ENUM(CardClassType, Red, Green, Colorless, Curse, State, None)
TAVRIN_ENUM(CardRareType, Normal, Advanced, Rarely, Boss)

// A card's category. All is for filters: it means any.
TAVRIN_ENUM(CardAbilityType, Curse, Attack, Defense, Skill, Equip, All)

// How a card is aimed.
TAVRIN_ENUM(SelectType, Unit, AutoTarget, Card)

// How a skill takes cards from a pile.
TAVRIN_ENUM(CardDrawOption, Order, Random, All, ExceptCannotRandomCard)

// The purpose of a card choice.
TAVRIN_ENUM(CardUIOption, None, Reward, Remove, Replace, Copy, Battle, BattleCopy, Shop, RemoveAnyCount,
            ReplaceAnyCount, BlackHole, SwordInStone, Inherent, SelectReward, TransferCard, WishCard,
            ChooseAndRestart, LargeCopy)

}  // namespace tavrin
