#pragma once

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/content/content.h"
#include "engine/record_reader.h"

namespace tavrin {

// The sources of the content: text by path, such as "tables/ItemDB.json", "tables/SkillDB/heroes.json"
// or "text/en/cards.xml". Tests write theirs inline.
using ContentFiles = std::map<std::string, std::string>;

// The tables and texts below a content or data folder. Throws ContentError if they cannot be read.
ContentFiles ReadContentFiles(const std::filesystem::path& folder);

// Throws ContentError if the file cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

// Content that does not load. The message has a line for each fault.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a rule is given beside its value: all of the content, and a way to complain.
class Inspection {
 public:
  Inspection(const Content& content, std::string place, std::vector<std::string>& faults)
      : content_(content), place_(std::move(place)), faults_(faults) {}

  const Content& GetContent() const { return content_; }
  template <class Table>
  const Table& Get() const {
    return content_.Get<Table>();
  }

  // Reports a fault of the value, or of its field if one is named. File and row are added.
  template <class... Args>
  void Fault(std::string_view field, fmt::format_string<Args...> format, Args&&... args) {
    Report(field, fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  void Report(std::string_view field, const std::string& message);

  const Content& content_;
  std::string place_;
  std::vector<std::string>& faults_;
};

// Turns files into Content. Each layer adds its tables, and the rules that their rows must keep.
//
//   loader.AddTable("UnitDB", &UnitDB::units);
//   loader.AddRule<UnitData>([](const UnitData& slot, Inspection& check) {
//     if (!check.Get<UnitDB>().GetUnitByID(slot.unitID)) check.Fault("unitID", "no unit {}", slot.unitID);
//   });
class ContentLoader {
 public:
  struct Result {
    Content content;
    std::vector<std::string> faults;  // Each names its file, row and field.
    bool isLoaded = false;            // Every file was read cleanly; any faults are those of the rules.
    int tableCount = 0;
    int rowCount = 0;
  };

  // A table that is one record. It is read from tables/NAME.json, then from tables/NAME/*.json in
  // order of name, and is empty if there is neither.
  template <Record Table>
  void AddTable(std::string name) {
    tables_.push_back({std::move(name), typeid(Table), [] { return std::make_shared<Table>(); },
                       [](const Json& json, void* table, RecordReader& reader) {
                         reader.Read(json, *static_cast<Table*>(table));
                         return std::vector<Row>();
                       }});
  }

  // A table of rows. Each file adds to them, and may be just the array of its rows.
  // Where rows have an `ID`, none may be negative or repeated.
  template <Record Table, class Entry>
  void AddTable(std::string name, std::vector<Entry> Table::* rows) {
    tables_.push_back({std::move(name), typeid(Table), [] { return std::make_shared<Table>(); },
                       [rows](const Json& json, void* table, RecordReader& reader) {
                         return AppendRows(json, *static_cast<Table*>(table), rows, reader);
                       }});
  }

  // A rule for every value of this type that a table spells out, however deeply nested.
  // If the type is a table, the rule sees it once, whole.
  template <class T>
  void AddRule(std::function<void(const T&, Inspection&)> rule) {
    Rules& rules = rules_[typeid(T)];
    rules.copy = [](const void* value) { return std::make_shared<T>(*static_cast<const T*>(value)); };
    rules.checks.push_back([rule = std::move(rule)](const void* value, Inspection& inspection) {
      rule(*static_cast<const T*>(value), inspection);
    });
  }

  // Throws ContentError unless every file reads cleanly. Applies no rules.
  Content Load(const ContentFiles& files) const;
  // Loads, and if that finds no fault, applies the rules and looks for missing and stray files.
  Result Check(const ContentFiles& files) const;

 private:
  class Job;

  // A row that was read, by its ID if it has one.
  using Row = std::optional<int>;

  struct TableType {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<void>()> create;
    std::function<std::vector<Row>(const Json&, void* table, RecordReader&)> read;
  };

  struct Rules {
    std::function<std::shared_ptr<const void>(const void*)> copy;
    std::vector<std::function<void(const void*, Inspection&)>> checks;
  };

  template <class Entry>
  static Row RowOf(const Entry& entry) {
    if constexpr (requires { entry.ID; }) return entry.ID;
    if constexpr (requires { entry->ID; }) return entry->ID;
    return std::nullopt;
  }

  template <class Table, class Entry>
  static std::vector<Row> AppendRows(const Json& json, Table& table, std::vector<Entry> Table::* rows,
                                     RecordReader& reader) {
    std::vector<Entry> earlier = std::exchange(table.*rows, {});
    if (json.is_array()) {
      reader.Read(json, table.*rows);
    } else {
      reader.Read(json, table);
    }
    std::vector<Row> added;
    for (Entry& entry : table.*rows) {
      added.push_back(RowOf(entry));
      earlier.push_back(std::move(entry));
    }
    table.*rows = std::move(earlier);
    if constexpr (requires { table.OnRead(); }) table.OnRead();
    return added;
  }

  std::vector<TableType> tables_;
  std::map<std::type_index, Rules> rules_;
};

}  // namespace tavrin
