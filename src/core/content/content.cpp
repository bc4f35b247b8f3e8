/*
 * Finds texts by language and tables by type in the load that copies share, and answers what is
 * absent with an empty text map or a null pointer.
 */
#include "core/content/content.h"

#include "engine/engine.h"

namespace tavrin {

const Content& Content::Current() { return Service<Content>(); }

const Texts& Content::GetTexts(std::string_view language) const {
  static const Texts kNoTexts;
  const auto texts = loaded_->texts.find(language);
  return texts != loaded_->texts.end() ? texts->second : kNoTexts;
}

const void* Content::Find(std::type_index type) const {
  const auto table = loaded_->tables.find(type);
  return table != loaded_->tables.end() ? table->second.get() : nullptr;
}

}  // namespace tavrin
