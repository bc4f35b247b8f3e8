#pragma once

#include <string_view>

#include "engine/asset_name.h"
#include "engine/math.h"

// The colours, type and measures of the interface. Screens take them from here and state none of their own.
namespace tavrin::theme {

inline constexpr Color kNight = Color::Hex(0x120A14);
inline constexpr Color kPlum = Color::Hex(0x2A1626);
inline constexpr Color kGold = Color::Hex(0xE9C672);
inline constexpr Color kPaleGold = Color::Hex(0xFFF0C4);
inline constexpr Color kParchment = Color::Hex(0xEADCBC);
inline constexpr Color kInk = Color::Hex(0x2B1A12);
inline constexpr Color kMuted = Color::Hex(0xA89AA0);
inline constexpr Color kDisabled = Color::Hex(0x8A8088);
inline constexpr Color kGood = Color::Hex(0x7FDC78);
inline constexpr Color kBad = Color::Hex(0xFF5A48);
inline constexpr Color kPlayableGlow = Color::Hex(0x6FD2FF);
inline constexpr Color kSpecialGlow = Color::Hex(0xFFB02E);

struct TextStyle {
  std::string_view font;
  float size = 0;
  Color color;
  float outline = 0;  // Its width; it is drawn in kNight.

  constexpr TextStyle In(Color other) const { return {font, size, other, outline}; }
};

inline constexpr TextStyle kDisplay{"title", 96, kPaleGold, 4};  // One word across the screen.
inline constexpr TextStyle kTitle{"title", 48, kPaleGold, 2.5f};
inline constexpr TextStyle kHeading{"title", 34, kGold, 2};
inline constexpr TextStyle kCaption{"title", 30, kPaleGold, 2};  // On buttons.
inline constexpr TextStyle kSmallCaption{"title", 24, kGold, 1.5f};
inline constexpr TextStyle kNumber{"title", 36, kPaleGold, 2.5f};
inline constexpr TextStyle kBigNumber{"title", 56, kPaleGold, 3};
inline constexpr TextStyle kLead{"body", 36, kParchment};  // A sentence that stands alone.
inline constexpr TextStyle kBody{"body", 30, kParchment};
inline constexpr TextStyle kStrong{"body_bold", 30, kPaleGold};
inline constexpr TextStyle kNote{"body", 26, kMuted};
inline constexpr TextStyle kInkBody{"body", 30, kInk};  // On parchment.
inline constexpr TextStyle kInkHeading{"title", 34, kInk};
inline constexpr TextStyle kInkSum{"title", 56, Color::Hex(0x7C1C2C)};

// Nothing that is pressed is smaller.
inline constexpr float kTouchSize = 80;
inline constexpr Vec2 kButtonSize{340, 88};
// The run's information bar covers this much of the top of the canvas, above every pop-up.
inline constexpr float kTopBarHeight = 88;

// Stretchable grounds, for AddPanel.
inline const Sprite kPanel{"ui/panel"};         // Gilded, with corner ornaments. At least 200 x 200.
inline const Sprite kPlate{"ui/plate"};         // A thin gold edge: rows, tooltips, small boxes.
inline const Sprite kPlateLit{"ui/plate_lit"};  // The same, selected.
inline const Sprite kWell{"ui/well"};           // Sunken: lists and fields.
inline const Sprite kScroll{"ui/parchment"};    // For kInk texts.
inline const Sprite kRibbon{"ui/ribbon"};       // Behind a title; 96 high.
inline const Sprite kHalo{"ui/halo"};           // A white glow around a box that is 40 smaller each side.

// Pictures, for AddPicture.
inline const Sprite kGlow{"ui/glow"};  // A round white glow, to be tinted.
inline const Sprite kCoin{"ui/coin"};
inline const Sprite kCardToken{"ui/card_token"};  // A card as a price or a count.
inline const Sprite kMedallion{"ui/medallion"};   // A gold ring for a portrait or a glyph.
inline const Sprite kArrow{"ui/arrow"};           // Points right.
inline const Sprite kCheck{"ui/check"};
inline const Sprite kCross{"ui/cross"};

}  // namespace tavrin::theme
