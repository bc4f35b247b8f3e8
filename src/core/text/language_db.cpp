/*
 * Matches the stored language key against a loaded table, and looks up pictures by language and
 * key in another. The choice itself lives in the SaveManager, so even const methods here can write
 * settings. A stored key that the table lacks is tolerated by both getters, but only one of them
 * repairs it.
 */
#include "core/text/language_db.h"

#include <algorithm>

#include "core/content/content.h"
#include "core/settings/save_manager.h"

namespace tavrin {
namespace {

std::string StoredLanguage() {
  return SaveManager::GetInstance()->GetString(kLanguageSetting, kEnglish, kSettingsSection);
}

}  // namespace

const LanguageDB& LanguageDB::LoadDB() { return LoadTable<LanguageDB>(); }

std::string LanguageDB::GetLanguage() const {
  std::string stored = StoredLanguage();
  if (GetSupportLanguage(stored)) return stored;

  // Reading the language can therefore write: a stored "xx" that is not on offer becomes "en", and
  // the change flag is set with it.
  SaveManager& saves = *SaveManager::GetInstance();
  saves.SetString(kLanguageSetting, std::string(kEnglish), kSettingsSection);
  saves.SetInt(kLanguageChangedSetting, 1, kSettingsSection);
  return std::string(kEnglish);
}

int LanguageDB::GetLanguageIndex() const {
  const SupportLanguage* stored = GetSupportLanguage(StoredLanguage());
  // The pointer leads into the vector itself, so its distance from the start is the index: the
  // third entry gives 2.
  return stored ? static_cast<int>(stored - language.data()) : 0;
}

void LanguageDB::SetLanguage(int index) const {
  if (index < 0 || index >= std::ssize(language)) return;
  SaveManager::GetInstance()->SetString(kLanguageSetting, language[index].key, kSettingsSection);
}

const SupportLanguage* LanguageDB::GetSupportLanguage(std::string_view key) const {
  const auto found = std::ranges::find(language, key, &SupportLanguage::key);
  return found != language.end() ? &*found : nullptr;
}

const ImageDB& ImageDB::LoadDB() { return LoadTable<ImageDB>(); }

Sprite ImageDB::GetSpriteByKey(std::string_view langKey, std::string_view key) const {
  for (const LangImageData& list : langImageDatas) {
    if (list.langKey != langKey) continue;
    const auto image = std::ranges::find(list.imageDatas, key, &ImageData::key);
    // A list without the picture does not end the search, so a second list for the same language
    // can still supply it.
    if (image != list.imageDatas.end()) return image->sprite;
  }
  return {};
}

bool ImageDB::ContainsLangKey(std::string_view langKey) const {
  return std::ranges::count(langImageDatas, langKey, &LangImageData::langKey) > 0;
}

}  // namespace tavrin
