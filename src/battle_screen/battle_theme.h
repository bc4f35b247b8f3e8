#pragma once

#include "widgets/theme/theme.h"

// What the battle screen adds to the theme.
namespace tavrin::theme {

inline constexpr Color kHealth = Color::Hex(0xE0323C);
inline constexpr Color kHealthLost = Color::Hex(0xFFDCA0);
inline constexpr Color kSpentCard = Color::Hex(0x5A5066, 0.85f);
inline constexpr Color kAimed = Color::Hex(0xC30000);
inline constexpr Color kEmber = Color::Hex(0xFF7A28);
inline constexpr Color kEnergyLight = Color::Hex(0x58A8FF, 0.55f);
inline constexpr Color kPlainCost{0.884f, 0.864f, 0.844f};

inline constexpr TextStyle kGaugeNumber{"title", 24, kPaleGold, 2.5f};
inline constexpr TextStyle kBadgeNumber{"title", 30, kPaleGold, 2.5f};
// The stacks of a buff, in its green or red on the dark ground under the figures.
inline constexpr TextStyle kStackNumber{"title", 30, kPaleGold, 3.5f};
inline constexpr TextStyle kIntentNumber{"title", 42, kPaleGold, 3.5f};
inline constexpr TextStyle kOrbNumber{"title", 72, kPaleGold, 4};
inline constexpr TextStyle kFloatingNumber{"title", 56, kPaleGold, 3.5f};
inline constexpr TextStyle kFloatingHint{"body_bold", 30, kPaleGold, 3};
inline constexpr TextStyle kOption{"body", 38, kInk};
inline constexpr TextStyle kSpeech{"body", 42, kInk};

}  // namespace tavrin::theme
