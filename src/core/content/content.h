#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace tavrin {

// Lets a map of strings be searched with a view.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// The texts of one language, by key.
using Texts = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

// The game's tables and texts, as ContentLoader made them. They never change, so copies share them
// and any number of engines can run on one load. A service, handed in before the first scene:
//
//   engine.Provide(std::make_shared<Content>(content));
class Content {
 public:
  // The running application's content.
  static const Content& Current();

  // A table that was not loaded reads as an empty one.
  template <class Table>
  const Table& Get() const {
    static const Table kEmpty{};
    const void* table = Find(typeid(Table));
    return table ? *static_cast<const Table*>(table) : kEmpty;
  }

  // Empty for an unknown language.
  const Texts& GetTexts(std::string_view language) const;

 private:
  friend class ContentLoader;

  struct Loaded {
    std::map<std::type_index, std::shared_ptr<const void>> tables;
    std::map<std::string, Texts, std::less<>> texts;
  };

  const void* Find(std::type_index type) const;

  std::shared_ptr<const Loaded> loaded_ = std::make_shared<Loaded>();
};

// What a table's LoadDB() answers.
template <class Table>
const Table& LoadTable() {
  return Content::Current().Get<Table>();
}

}  // namespace tavrin
