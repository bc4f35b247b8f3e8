/*
 * Checks that the texts of the loaded content are complete and that their tokens can be resolved.
 * AddTextRules registers the checks with the loader by type; each gets a value and an Inspection,
 * through which it reads the languages, texts and token rows and reports faults. The checks keep
 * no state between calls.
 */
#include <algorithm>
#include <set>

#include "core/content/content_loader.h"
#include "core/content/rules.h"
#include "core/model/item_db.h"
#include "core/model/skill_db.h"
#include "core/text/language_db.h"
#include "core/text/text_db.h"
#include "core/text/tokens.h"

namespace tavrin {
namespace {

void RequireText(const TextKey& key, std::string_view field, Inspection& check) {
  for (const SupportLanguage& language : check.Get<LanguageDB>().language) {
    if (!check.GetContent().GetTexts(language.key).contains(key.name)) {
      check.Fault(field, "there is no text \"{}\" in {}", key.name, language.key);
    }
  }
}

// Compares whole keys, so the token must come with its braces, as CheckTokenRow demands of the
// rows.
bool HasRow(std::string_view token, const TextDB& table) {
  return std::ranges::count(table.attributeTextDatas, token, &AttributeTextData::key) > 0 ||
         std::ranges::count(table.stateTextDatas, token, &StateTextData::key) > 0;
}

// A token without a row would be shown to the player with its braces.
template <class Owner>
void CheckDescription(const Owner& owner, Inspection& check) {
  for (const SupportLanguage& language : check.Get<LanguageDB>().language) {
    const Texts& texts = check.GetContent().GetTexts(language.key);
    const auto text = texts.find(owner.desc.name);
    // A missing text has no tokens to check; its absence is for RequireText to report.
    if (text == texts.end()) continue;
    ForEachToken(text->second, [&](std::string_view token) {
      if (HasRow(token, check.Get<TextDB>())) return;
      check.Fault("desc", "{} of \"{}\" in {} has no row in TextDB", token, owner.desc.name, language.key);
    });
  }
}

void CheckLanguages(const LanguageDB& table, Inspection& check) {
  if (table.language.empty() || table.language.front().key != kEnglish) {
    check.Fault("", "the first language must be \"{}\"", kEnglish);
  }
  // Gathers the keys of all languages, so a text found in just one is reported for the others. The
  // views borrow from the text maps, which must outlive the set.
  std::set<std::string_view> keys;
  for (const SupportLanguage& language : table.language) {
    for (const auto& [key, text] : check.GetContent().GetTexts(language.key)) keys.insert(key);
  }
  for (const std::string_view key : keys) RequireText(std::string(key), "", check);
}

template <class Row>
void CheckTokenRow(const Row& row, Inspection& check) {
  if (!row.key.starts_with('{') || !row.key.ends_with('}')) check.Fault("key", "a token stands in braces");
  // "ff8000" passes; "#ff8000" fails with seven characters.
  if (row.color.size() != 6 || row.color.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
    check.Fault("color", "expected six hexadecimal digits");
  }
}

// Both lists share one set, because HasRow searches both: a token with an attribute row and a
// state row is a fault too.
void CheckTokensDiffer(const TextDB& table, Inspection& check) {
  std::set<std::string_view> seen;
  const auto note = [&](std::string_view token) {
    if (!seen.insert(token).second) check.Fault("", "the token {} has two rows", token);
  };
  for (const AttributeTextData& row : table.attributeTextDatas) note(row.key);
  for (const StateTextData& row : table.stateTextDatas) note(row.key);
}

}  // namespace

void AddTextRules(ContentLoader& loader) {
  loader.AddRule<TextKey>([](const TextKey& key, Inspection& check) {
    // An empty key means that there is no text to require.
    if (!key.empty()) RequireText(key, "", check);
  });
  loader.AddRule<Item>(CheckDescription<Item>);
  loader.AddRule<Skill>(CheckDescription<Skill>);
  loader.AddRule<Buff>(CheckDescription<Buff>);
  loader.AddRule<LanguageDB>(CheckLanguages);
  loader.AddRule<AttributeTextData>(CheckTokenRow<AttributeTextData>);
  loader.AddRule<StateTextData>(CheckTokenRow<StateTextData>);
  loader.AddRule<TextDB>(CheckTokensDiffer);
}

}  // namespace tavrin
