/*
 * Looks up texts in the table of the current language and switches tables when another is chosen.
 * ReloadLanguage reads the choice back from LanguageDB, so SelectLanguage must store it first, and
 * it announces the change last, when the new texts are in place.
 */
#include "core/text/lang.h"

#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "engine/engine.h"

namespace tavrin {

Lang* Lang::GetInstance() { return &Service<Lang>(); }

const std::string& Lang::GetValue(std::string_view key) {
  static const std::string kEmptyKey = "Empty Key";
  static const std::string kMissing = "Miss Value";
  if (key.empty()) return kEmptyKey;

  const Texts& texts = *GetInstance()->texts_;
  const auto text = texts.find(key);
  return text != texts.end() ? text->second : kMissing;
}

void Lang::Init() {
  content_ = Content::Current();
  ReloadLanguage();
}

void Lang::ReloadLanguage() {
  const LanguageDB& languages = content_.Get<LanguageDB>();
  const std::string key = languages.GetLanguage();
  const SupportLanguage* row = languages.GetSupportLanguage(key);
  // A language without a row still keeps its key, so GetLanguage matches the texts loaded below.
  language_ = row ? *row : SupportLanguage{.key = key};
  texts_ = &content_.GetTexts(key);
}

void Lang::SelectLanguage(int index) {
  content_.Get<LanguageDB>().SetLanguage(index);
  ReloadLanguage();
  EventManager::LanguageSelected();
  SaveManager::GetInstance()->SetInt(kLanguageChangedSetting, 1, kSettingsSection);
}

}  // namespace tavrin
