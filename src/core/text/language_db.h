#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_name.h"
#include "engine/record.h"

namespace tavrin {

inline constexpr std::string_view kEnglish = "en";
inline constexpr std::string_view kChinese = "zh-CN";

// Stored settings: the language's key, and 1 once the device's language should no longer decide it.
inline constexpr std::string_view kLanguageSetting = "TAVRIN_Language";
inline constexpr std::string_view kLanguageChangedSetting = "TAVRIN_LanguageChanged";

// A language on offer.
struct SupportLanguage {
  std::string key;              // Also the name of its folder of texts.
  std::string name;             // In the language itself.
  std::string iosLanguageName;  // The device language that picks it at the first start.
  Font font;
  Font cardFont;
  int cardDescFontSize = 0;
  float cardLineSpacing = 0;
};
TAVRIN_RECORD(SupportLanguage, key, name, iosLanguageName, font, cardFont, cardDescFontSize, cardLineSpacing)

// The languages in the order the settings list them, and the stored choice among them.
struct LanguageDB {
  std::vector<SupportLanguage> language;

  static const LanguageDB& LoadDB();

  // The stored language's key. One that is not on offer is replaced by English.
  std::string GetLanguage() const;
  // 0 when the stored language is not on offer.
  int GetLanguageIndex() const;
  // Only stores the choice; Lang::SelectLanguage also puts it into effect.
  void SetLanguage(int index) const;
  // Null when no language has this key.
  const SupportLanguage* GetSupportLanguage(std::string_view key) const;
};
TAVRIN_RECORD(LanguageDB, language)

struct ImageData {
  std::string key;
  Sprite sprite;
};
TAVRIN_RECORD(ImageData, key, sprite)

struct LangImageData {
  std::string langKey;
  std::vector<ImageData> imageDatas;
};
TAVRIN_RECORD(LangImageData, langKey, imageDatas)

// The pictures that differ between languages.
struct ImageDB {
  std::vector<LangImageData> langImageDatas;

  static const ImageDB& LoadDB();

  // A sprite with an empty name when the language has no such picture.
  Sprite GetSpriteByKey(std::string_view langKey, std::string_view key) const;
  bool ContainsLangKey(std::string_view langKey) const;
};
TAVRIN_RECORD(ImageDB, langImageDatas)

}  // namespace tavrin
