#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/fwd.h"
#include "core/text/text_db.h"

namespace tavrin {

// Builds the descriptions of cards and buffs: localised texts whose tokens in braces become coloured
// numbers and keywords. Describing a card resolves its skills, which can draw on the None stream.
class TextManager {
 public:
  // The card's text followed by its skills'. With `showBasic` the numbers are the standing ones;
  // without, the current ones, green above and orange below the standing value.
  static std::string GetDesc(const Item& item, bool showBasic);
  static std::string GetBuffDesc(const Buff& buff);
  // The part of the description after the option keyword; empty without one.
  static std::string GetOptionDesc(const Item& card);

  // Replaces the tokens that TextDB knows. `item` is the card being described, or null.
  static std::string ReplaceSpecialString(std::string_view str, const Status& status,
                                          const Status& basicStatus, bool showBasic, bool showPositive,
                                          const Item* item);
  // Replaces every "{num}".
  static std::string ReplaceStringNumber(std::string_view str, std::string_view number);
  static std::string ReplaceStringNumber(std::string_view str, int number);

  // The description with its tokens left in, to be searched for keywords.
  static std::string GetUnReplaceDesc(const Item& item);
  // The keyword tokens of a text that have a tooltip, each once.
  static std::vector<std::string> Getkeys(std::string_view str);
  // Null when the token is no keyword.
  static const StateTextData* GetKeyText(std::string_view key);

  // Whether the current language is written without blanks, and puts a number before what it counts.
  static bool IsIdeographic();
};

}  // namespace tavrin
