#pragma once

#include <string>
#include <string_view>

#include "core/content/content.h"
#include "core/text/language_db.h"
#include "core/text/text_key.h"

namespace tavrin {

// The texts of the current language. Lives as long as the application.
class Lang {
 public:
  Lang() { Init(); }

  static Lang* GetInstance();

  // The one text lookup: "Empty Key" for an empty key, "Miss Value" for an unknown one.
  static const std::string& GetValue(std::string_view key);

  // The language whose texts are loaded.
  const std::string& GetLanguage() const { return language_.key; }
  const SupportLanguage& GetSupportLanguage() const { return language_; }

  // Takes up the application's content and loads the stored language.
  void Init();
  void ReloadLanguage();
  // Stores the language at this index of LanguageDB as the player's choice, loads it and announces it.
  void SelectLanguage(int index);

 private:
  Content content_;
  SupportLanguage language_;
  const Texts* texts_ = nullptr;
};

}  // namespace tavrin
