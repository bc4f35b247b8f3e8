/*
 * Puts the current language's font, words and pictures into the widgets of a node. Loading a text
 * may happen many times, at the start and on each language event, so size and font are worked out
 * from remembered authored values and not from the last result.
 */
#include "core/text/local_text.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"

namespace tavrin {

// A text of size 8 with a floor of 10 gets 8, so the minimum does not exceed the full size.
void FitFontSize(Text& text, float smallest) { text.style.minSize = std::min(smallest, text.style.size); }

void LocalText::LoadText(const SupportLanguage* language) {
  Text& text = Widget();
  // Keeps the boost from piling up: 24 becomes 30, and the next load finds 24 + 6 and leaves it. A
  // size set to 40 in between counts as newly authored and becomes 46.
  if (iosChangeFontSize && text.style.size != fontSize_ + kFontSizeBoost) {
    fontSize_ = text.style.size;
    text.style.size = fontSize_ + kFontSizeBoost;
  }
  text.style.font = FontFor(language ? *language : Lang::GetInstance()->GetSupportLanguage());
  if (changeValue) text.SetText(Lang::GetValue(key));
}

void LocalText::OnEnable() {
  Listen(EventManager::OnLanguageSelectedEvent(), &LocalText::OnLanguageSelectedEvent);
}

void LocalText::OnLanguageSelectedEvent() {
  if (autoChange) LoadText();
}

Text& LocalText::Widget() {
  if (!textT) textT = GetNode().Get<Text>();
  return *textT;
}

Font LocalText::FontFor(const SupportLanguage& language) {
  if (useCardFont) return language.cardFont;
  // Must be read before LoadText first replaces the font, or the way back to the authored one is
  // lost.
  if (!defaultFont_) defaultFont_ = Widget().style.font;
  // The authored fonts cover these two languages.
  return language.key == kEnglish || language.key == kChinese ? defaultFont_ : language.font;
}

void LocalImage::LoadImage() {
  if (!image) image = GetNode().Get<Image>();
  image->sprite = ImageDB::LoadDB().GetSpriteByKey(Lang::GetInstance()->GetLanguage(), key);
  if (setNativeSize && image->sprite) image->SetNativeSize();
}

}  // namespace tavrin
