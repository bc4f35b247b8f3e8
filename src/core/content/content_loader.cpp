/*
 * Turns file texts into Content, gathering faults as it goes instead of stopping at the first. A
 * Job does the reading in its constructor: tables through RecordReader, then texts, into one
 * Loaded that the resulting Content shares. Load throws if that left any fault. Check has the Job
 * also keep the values that have rules, and runs those rules only after a clean load, because a
 * rule may look into other tables. ReadContentFiles supplies the map of texts from disk.
 */
#include "core/content/content_loader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/ranges.h>
#include <pugixml.hpp>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTablesFolder = "tables/";
constexpr std::string_view kTextFolder = "text/";

// Where a value is: its file, and its path if it is not the whole file.
std::string Place(std::string_view file, std::string_view path) {
  return path.empty() ? std::string(file) : fmt::format("{}: {}", file, path);
}

bool IsFileOf(const std::string& table, const std::string& path) {
  // The slash keeps a table from claiming files of another whose name merely begins alike: ItemDB
  // owns tables/ItemDB.json and tables/ItemDB/a.json, but not tables/ItemDBOld.json.
  const std::string stem = std::string(kTablesFolder) + table;
  return path == stem + ".json" || path.starts_with(stem + "/");
}

// A text's pieces are plain text and CDATA sections.
std::string InnerText(const pugi::xml_node& element) {
  std::string text;
  for (const pugi::xml_node& piece : element.children()) text += piece.value();
  return text;
}

// A language's texts are text/KEY.xml, or the files below the folder text/KEY.
std::string LanguageOf(std::string_view path) {
  // The path must start with text/, as the Job's constructor checks. Of text/en/cards.xml the part
  // before the slash is left, of text/en.xml the part before the last dot: both give en.
  path.remove_prefix(kTextFolder.size());
  const size_t slash = path.find('/');
  return std::string(slash != std::string_view::npos ? path.substr(0, slash)
                                                     : path.substr(0, path.rfind('.')));
}

bool IsElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

// Watches a parse for objects that name a member twice.
class RepeatedFields {
 public:
  bool operator()(int /*depth*/, Json::parse_event_t event, const Json& parsed) {
    using Event = Json::parse_event_t;
    // Counts an array's element as it begins, before its own container is opened, so that inside
    // it `elements - 1` is its index. Members of an object are not counted; NoteKey tracks them by
    // name.
    if ((event == Event::object_start || event == Event::array_start || event == Event::value) &&
        !open_.empty() && open_.back().isArray) {
      ++open_.back().elements;
    }
    switch (event) {
      case Event::object_start: open_.emplace_back(); break;
      case Event::array_start: open_.push_back({.isArray = true}); break;
      case Event::object_end:
      case Event::array_end: open_.pop_back(); break;
      case Event::key: NoteKey(parsed.get<std::string>()); break;
      case Event::value: break;
    }
    return true;
  }

  // The paths of the repeated members, spelled as the reader spells them once `json` is known.
  std::vector<std::string> Places(const Json* json) const {
    std::vector<std::string> places;
    for (const std::vector<Step>& steps : repeated_) places.push_back(Spell(steps, json));
    return places;
  }

 private:
  // A member of an object, or an element of an array.
  struct Step {
    std::string field;
    std::optional<size_t> index;
  };

  struct Container {
    bool isArray = false;
    size_t elements = 0;
    std::set<std::string> fields;
    std::string field;  // The member being read.
  };

  void NoteKey(std::string key) {
    Container& object = open_.back();
    object.field = key;
    // The first use of a name ends here. On a repeat, the open containers from the outermost
    // inward give the path: in [{"a": 1, "a": 2}] the steps are index 0, then field a.
    if (object.fields.insert(std::move(key)).second) return;
    std::vector<Step>& steps = repeated_.emplace_back();
    for (const Container& container : open_) {
      steps.push_back(container.isArray ? Step{.index = container.elements - 1}
                                        : Step{.field = container.field});
    }
  }

  static std::string Spell(const std::vector<Step>& steps, const Json* json) {
    std::string path;
    for (const Step& step : steps) {
      if (!step.index) {
        path += fmt::format("{}{}", path.empty() ? "" : ".", step.field);
        json = Member(json, step.field);
        continue;
      }
      // `json` turns null if the parsed value lacks this step, and is null throughout if parsing
      // failed; the path is then spelled by index. In a row whose ID is 7 the result is [ID 7].a,
      // otherwise [0].a.
      json = json && json->is_array() && *step.index < json->size() ? &(*json)[*step.index] : nullptr;
      const Json* ID = Member(json, "ID");
      path += ID && ID->is_number() ? fmt::format("[ID {}]", ID->dump()) : fmt::format("[{}]", *step.index);
    }
    return path;
  }

  static const Json* Member(const Json* json, const std::string& field) {
    if (!json || !json->is_object()) return nullptr;
    const auto member = json->find(field);
    return member != json->end() ? &*member : nullptr;
  }

  std::vector<Container> open_;
  std::vector<std::vector<Step>> repeated_;
};

}  // namespace

// One pass over the files.
class ContentLoader::Job {
 public:
  Job(const ContentLoader& loader, const ContentFiles& files, bool keepsSubjects)
      : loader_(loader), files_(files), keepsSubjects_(keepsSubjects) {
    result.content.loaded_ = loaded_;
    for (const TableType& table : loader.tables_) LoadTable(table);
    for (const auto& [path, text] : files) {
      if (path.starts_with(kTextFolder)) LoadTexts(path, text);
    }
  }

  void ApplyRules() {
    for (const Subject& subject : subjects_) {
      Inspection inspection(result.content, subject.place, result.faults);
      for (const auto& check : subject.rules->checks) check(subject.value.get(), inspection);
    }
  }

  void FindMissingAndStrayFiles() {
    for (const TableType& table : loader_.tables_) {
      if (std::ranges::none_of(files_, [&](const auto& file) { return IsFileOf(table.name, file.first); })) {
        Fault(fmt::format("{}{}.json", kTablesFolder, table.name), "the table is missing");
      }
    }
    for (const auto& [path, text] : files_) {
      const auto owns = [&path](const TableType& table) { return IsFileOf(table.name, path); };
      if (path.starts_with(kTablesFolder) && std::ranges::none_of(loader_.tables_, owns)) {
        Fault(path, "no table has this name");
      }
    }
  }

  Result result;

 private:
  // A value that rules are waiting for. They run once everything that it may refer to is loaded.
  struct Subject {
    const Rules* rules;
    std::shared_ptr<const void> value;
    std::string place;
  };

  void Fault(std::string_view place, std::string_view message) {
    result.faults.push_back(fmt::format("{}: {}", place, message));
  }

  const Rules* RulesFor(std::type_index type) const {
    const auto rules = loader_.rules_.find(type);
    return keepsSubjects_ && rules != loader_.rules_.end() ? &rules->second : nullptr;
  }

  void LoadTable(const TableType& type) {
    const std::shared_ptr<void> table = type.create();
    std::map<int, std::string> fileByID;
    // The map is sorted and a dot sorts before a slash, so NAME.json is read before the files in
    // NAME/.
    for (const auto& [path, text] : files_) {
      if (!IsFileOf(type.name, path)) continue;
      for (const Row& row : ReadFile(type, table.get(), path, text)) {
        ++result.rowCount;
        if (row) CheckID(*row, path, fileByID);
      }
    }
    ++result.tableCount;
    // Stored even if no file was found, as an empty table. The key must be the type that create()
    // made, because Content::Get casts by it.
    loaded_->tables[type.type] = table;
    // A table's own rules get the finished table itself, not a copy, and a place without a file,
    // since it may come from several.
    if (const Rules* rules = RulesFor(type.type)) {
      subjects_.push_back({rules, table, std::string(kTablesFolder) + type.name});
    }
  }

  std::vector<Row> ReadFile(const TableType& type, void* table, const std::string& path,
                            const std::string& text) {
    const std::optional<Json> json = Parse(path, text);
    if (!json) return {};

    const auto keep = [&](std::type_index valueType, const void* value, const RecordReader& reader) {
      // The table type is left out here because it would be seen once per file, and half filled;
      // LoadTable keeps it whole. Other values are copied, since AppendRows moves rows to another
      // vector after they are read.
      const Rules* rules = valueType != type.type ? RulesFor(valueType) : nullptr;
      if (rules) subjects_.push_back({rules, rules->copy(value), Place(path, reader.Path())});
    };
    RecordReader reader(RecordReader::Source::Table, keepsSubjects_ ? RecordReader::Observer(keep) : nullptr);
    std::vector<Row> rows = type.read(*json, table, reader);
    for (const RecordFault& fault : reader.Faults()) Fault(Place(path, fault.path), fault.message);
    return rows;
  }

  // Of two members with one name the parser would silently keep the last, so they are looked for.
  std::optional<Json> Parse(const std::string& path, const std::string& text) {
    RepeatedFields repeated;
    std::optional<Json> json;
    try {
      // Without std::ref the parser would work on a copy of the watcher, and the repeats it noted
      // would be lost.
      json = Json::parse(text, std::ref(repeated), /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
      const std::string_view message = error.what();
      Fault(path, message.substr(message.find("] ") + 2));
    }
    // Spelled only after the parse, as a row's ID may come after the repeated member. Repeats
    // noted before a syntax error are reported as well, by index.
    for (const std::string& field : repeated.Places(json ? &*json : nullptr)) {
      Fault(Place(path, field), "the field is given twice in one object");
    }
    return json;
  }

  void CheckID(int id, const std::string& path, std::map<int, std::string>& fileByID) {
    const std::string place = fmt::format("{}: [ID {}].ID", path, id);
    // Zero passes. A negative ID is not recorded, so several of them do not also count as repeats.
    if (id < 0) return Fault(place, "an ID must be given, and not be negative");
    const auto [first, isNew] = fileByID.emplace(id, path);
    if (!isNew) Fault(place, fmt::format("the ID is already used in {}", first->second));
  }

  void LoadTexts(const std::string& path, const std::string& xml) {
    pugi::xml_document document;
    // parse_ws_pcdata keeps a text that is nothing but spaces. It also keeps the blanks between
    // elements, which is why the loop skips what is no element.
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
      const auto line = std::ranges::count(xml.substr(0, parsed.offset), '\n') + 1;
      return Fault(path, fmt::format("line {}: {}", line, parsed.description()));
    }
    const pugi::xml_node list = document.child("root").child("key-value");
    if (!list) return Fault(path, "expected <root><key-value>");

    // Files of one language add to the same map, so a key repeated in another file is a fault too,
    // and the text read first stays.
    Texts& texts = loaded_->texts[LanguageOf(path)];
    for (const pugi::xml_node& element : list.children()) {
      if (!IsElement(element)) continue;
      const std::string place = Place(path, element.name());
      if (element.find_child(IsElement)) Fault(place, "a tag in a text must be escaped, or stand in CDATA");
      if (!texts.emplace(element.name(), InnerText(element)).second) Fault(place, "the key is repeated");
    }
  }

  const ContentLoader& loader_;
  const ContentFiles& files_;
  bool keepsSubjects_;
  std::shared_ptr<Content::Loaded> loaded_ = std::make_shared<Content::Loaded>();
  // Empty unless keepsSubjects_ is set. Each `rules` points into loader_, so the loader must
  // outlive the Job.
  std::vector<Subject> subjects_;
};

std::string ReadTextFile(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw ContentError(fmt::format("{}: the file cannot be read", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

ContentFiles ReadContentFiles(const fs::path& folder) {
  ContentFiles files;
  for (const auto& [name, extension] : {std::pair(kTablesFolder, ".json"), std::pair(kTextFolder, ".xml")}) {
    if (!fs::is_directory(folder / name)) {
      throw ContentError(fmt::format("{}: the folder is missing", (folder / name).string()));
    }
    // The iterator's order is unspecified; the map sorts the files by path, so they load in the
    // same order everywhere.
    for (const fs::path& path : fs::recursive_directory_iterator(folder / name)) {
      // Files with other extensions are skipped. The key is relative and has forward slashes on
      // every platform, as the folder prefixes need: tables/ItemDB.json.
      if (path.extension() == extension)
        files[path.lexically_relative(folder).generic_string()] = ReadTextFile(path);
    }
  }
  return files;
}

void Inspection::Report(std::string_view field, const std::string& message) {
  // With place P and field ID the line reads "P.ID: message", without a field "P: message".
  faults_.push_back(fmt::format("{}{}{}: {}", place_, field.empty() ? "" : ".", field, message));
}

Content ContentLoader::Load(const ContentFiles& files) const {
  const Job job(*this, files, /*keepsSubjects=*/false);
  if (!job.result.faults.empty()) throw ContentError(fmt::format("{}", fmt::join(job.result.faults, "\n")));
  return job.result.content;
}

ContentLoader::Result ContentLoader::Check(const ContentFiles& files) const {
  Job job(*this, files, /*keepsSubjects=*/true);
  // Set before the rules run, so that their faults do not clear it.
  job.result.isLoaded = job.result.faults.empty();
  if (job.result.isLoaded) {
    job.ApplyRules();
    job.FindMissingAndStrayFiles();
  }
  return std::move(job.result);
}

}  // namespace tavrin
