/*
 * Registers the core tables with the loader, then the effect and text rules.
 */
#include "core/core.h"

#include "core/content/content_loader.h"
#include "core/content/rules.h"
#include "core/model/item_db.h"
#include "core/model/skill_db.h"
#include "core/text/language_db.h"
#include "core/text/text_db.h"

namespace tavrin {

void AddCoreContent(ContentLoader& loader) {
  loader.AddTable("ItemDB", &ItemDB::items);
  loader.AddTable("SkillDB", &SkillDB::skills);
  // Added whole, because its rows lie in two lists, attributes and states.
  loader.AddTable<TextDB>("TextDB");
  loader.AddTable("LanguageDB", &LanguageDB::language);
  loader.AddTable("ImageDB", &ImageDB::langImageDatas);
  AddEffectRules(loader);
  AddTextRules(loader);
}

}  // namespace tavrin
