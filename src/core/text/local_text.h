#pragma once

#include <string>

#include "core/text/language_db.h"
#include "core/text/text_key.h"
#include "engine/component.h"

namespace tavrin {

class Image;
class Text;

// What widgets add to an authored font size, for the sake of small screens.
inline constexpr float kFontSizeBoost = 6;

// Where the shrinking of a text stops, whether it fits or not, unless the caller names a larger floor.
inline constexpr float kSmallestFontSize = 10;

// Lets the text shrink, as far as `smallest`, until it fits its rectangle. Every text of the game that
// must fit goes this one way; the engine then draws it at the largest size that fits. Its style keeps the
// full size, so a longer text starts again from there.
void FitFontSize(Text& text, float smallest = kSmallestFontSize);

// Keeps the Text of its node in the current language.
class LocalText : public Component {
 public:
  explicit LocalText(TextKey textKey = {}) : key(std::move(textKey)) {}

  Ref<Text> textT;  // The node's own Text unless another is set.
  TextKey key;
  bool autoChange = true;   // Loads at the first frame and on every change of language.
  bool changeValue = true;  // Off for a text that code fills: then only the font follows the language.
  bool useCardFont = false;
  bool iosChangeFontSize = true;  // Shows the authored size plus kFontSizeBoost.

  // Applies size, font and text for a language, by default the current one.
  void LoadText(const SupportLanguage* language = nullptr);
  void ChangeFontSize() { FitFontSize(Widget()); }

  void OnEnable() override;
  void Start() override { OnLanguageSelectedEvent(); }

 private:
  void OnLanguageSelectedEvent();
  Text& Widget();
  Font FontFor(const SupportLanguage& language);

  Font defaultFont_;
  float fontSize_ = 0;
};

// Gives the Image of its node the current language's picture, once, at the first frame.
class LocalImage : public Component {
 public:
  explicit LocalImage(std::string imageKey = {}) : key(std::move(imageKey)) {}

  Ref<Image> image;  // The node's own Image unless another is set.
  std::string key;
  bool setNativeSize = true;

  void LoadImage();

  void Start() override { LoadImage(); }
};

}  // namespace tavrin
