#pragma once

#include "engine/record.h"

namespace tavrin {

// clang-format off
// The subject of a moment, the targets of a skill or, from CurrentCard on, a pile of cards.
TAVRIN_ENUM(UnitType,
    None, Self, Target, Anyone, Teammate, Enemy, NPC, Player, Death, LastTarget = 10, LastAttacker,
    CurrentCard = 99, PlayedCard, HandCard, LibraryCard, DiscardCard, Equip, PlayerCard,
    PlayerDuplication1Card, PlayerDuplication2Card, SacrificeCard, AvailableCards = 110)

// What happens at a moment.
TAVRIN_ENUM(TriggerState,
    None = 0, TranferNextLevel = 5, BattleStart = 8, BattleStartFinish = 10, BattleEnd = 20, TurnStart = 30,
    TurnStartFinish = 32, TurnEnd = 40, BeSummoned = 45, Attack = 50, UnderAttack = 60, Kill = 70,
    Dying = 80, Dead = 90, Dodge = 100, Pickup = 110, Dialog = 120, TryToUseCard = 128, UseCard = 130,
    UseCardEnd = 140, ToDiscard = 200, ToDestory = 201, ToEquip = 202, ToLibrary = 203, ToHand = 204,
    ToSacrifice = 205, LeaveHand = 206, DrawCard = 210, DamageToLibraryCard = 300, DamageToHandCard = 301,
    UseAttackCard = 399, UseDefenseCard = 400, UseNonEquipCard = 401, UseNormalCard = 402,
    UseAdvanceCard = 403, UseRarelyCard = 404, UseHeroSkill = 450, NoHandCard = 500, NoEnergy = 510,
    DefenseDecrease = 600)
// clang-format on

// A moment: who does what, as seen by the owner of an effect.
struct TriggerTime {
  UnitType unitType = UnitType::None;
  TriggerState triggerState = TriggerState::None;

  static constexpr TriggerTime When(UnitType unitType, TriggerState triggerState) {
    return {unitType, triggerState};
  }
  constexpr bool Equals(UnitType type, TriggerState state) const { return *this == When(type, state); }
  bool operator==(const TriggerTime&) const = default;
};
TAVRIN_RECORD(TriggerTime, unitType, triggerState)

// The moment of effects that belong to their owner's standing numbers rather than to an event.
inline constexpr TriggerTime kAlwaysOn{};

// Reads "TurnStart" or "Enemy UnderAttack"; see docs/content.md.
bool ReadShorthand(std::string_view text, TriggerTime& moment, RecordReader& reader);

}  // namespace tavrin
