/*
 * Gathers faults from the content tables and from the source code into one list, prints them and
 * turns them into an exit code. CheckContent adds rules for assets to the loader, and FindFaults
 * runs it over the content folder. Only if the tables load does SourceCheck read the code, since
 * it looks up texts in the loaded content. Both report through Inspection, so their faults end up
 * in the same result.
 */
#include "dev/check.h"

#include <algorithm>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>

#include "battle/battle_rules.h"
#include "core/text/language_db.h"
#include "core/text/text_db.h"
#include "engine/assets.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

template <class Name>
void AddAssetRule(ContentLoader& loader, const Assets& assets, const char* kind) {
  // The rule keeps a reference to the assets and the bare pointer `kind`, so both must outlive the
  // loader.
  loader.AddRule<Name>([&assets, kind](const Name& asset, Inspection& check) {
    // An unset asset is no fault; only one that is named has to exist.
    if (asset && !assets.Has(asset)) check.Fault("", "there is no {} \"{}\"", kind, asset.name);
  });
}

// A family of keys and a number, such as "PopupDesc9".
bool LooksLikeTextKey(std::string_view text) {
  // For "PopupDesc9" this is 9, which leaves "PopupDesc" to be looked up as a group. Text without
  // a final number fails the size test, and text of digits alone gives 0 and an empty group.
  const size_t digits = text.find_last_not_of("0123456789") + 1;
  return digits < text.size() && ParseEnum<TextGroup>(text.substr(0, digits));
}

// Finds the text keys and assets that source files name in string literals, and reports those missing.
class SourceCheck {
 public:
  SourceCheck(const Content& content, const Assets& assets, std::vector<std::string>& faults)
      : content_(content), assets_(assets), faults_(faults) {}

  void CheckFolder(const fs::path& folder) {
    // The set sorts the paths, so that faults come in the same order whatever order the disk lists
    // them in.
    for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      const std::string name = path.lexically_relative(folder.parent_path()).generic_string();
      std::istringstream lines(ReadTextFile(path));
      std::string line;
      for (int number = 1; std::getline(lines, line); ++number) {
        // Include lines hold quoted paths, which are neither keys nor assets.
        if (line.find('"') == std::string::npos || line.starts_with('#')) continue;
        Inspection check(content_, fmt::format("{}:{}", name, number), faults_);
        CheckLine(line, check);
      }
    }
  }

 private:
  void CheckLine(const std::string& line, Inspection& check) const {
    // A comment, or a literal together with the type or lookup that it is the whole argument of.
    static const std::regex kLiteral(
        R"re(//.*|'\\?.'|(?:\b(GetValue|TextKey|Sprite|Sound|RigName|Font)(?: \w+)?[({])?"((?:[^"\\]|\\.)*)"([)}]?))re");
    // Comments and quoted characters are matched as wholes, so quotes inside them do not start a
    // literal. They leave the name empty and are skipped below.
    for (std::sregex_iterator match(line.begin(), line.end(), kLiteral), end; match != end; ++match) {
      // The type counts only if the bracket closes right after the literal. GetValue("A1") is a
      // lookup of A1, but in GetValue("A" + n) the literal is just a piece of a key and is judged
      // by its looks.
      const std::string use = match->length(3) > 0 ? match->str(1) : "";
      const std::string name = match->str(2);
      if (name.empty()) continue;
      if (use == "GetValue" || use == "TextKey" || LooksLikeTextKey(name)) {
        CheckText(name, check);
      } else if (!HasAsset(use, name)) {
        check.Fault("", "there is no {} \"{}\"", use, name);
      }
    }
  }

  void CheckText(const std::string& key, Inspection& check) const {
    // A key absent from two languages makes two faults, one for each.
    for (const SupportLanguage& language : content_.Get<LanguageDB>().language) {
      if (content_.GetTexts(language.key).contains(key)) continue;
      check.Fault("", "there is no text \"{}\" in {}", key, language.key);
    }
  }

  bool HasAsset(std::string_view type, const std::string& name) const {
    if (type == "Sprite") return assets_.Has(Sprite{name});
    if (type == "Sound") return assets_.Has(Sound{name});
    if (type == "RigName") return assets_.Has(RigName{name});
    if (type == "Font") return assets_.Has(Font{name});
    // Plain literals arrive with an empty type and pass, as nothing says that they name an asset.
    return true;
  }

  const Content& content_;
  const Assets& assets_;
  std::vector<std::string>& faults_;
};

ContentLoader::Result FindFaults(const ContentLoader& loader, const fs::path& contentFolder,
                                 const Assets& assets) {
  try {
    ContentLoader::Result result = loader.Check(ReadContentFiles(contentFolder));
    // Made canonical first, since the parent of "content/" with its trailing slash would be the
    // folder itself and not the one that holds it.
    const fs::path sources = fs::canonical(contentFolder).parent_path() / "src";
    if (result.isLoaded && fs::is_directory(sources)) {
      SourceCheck(result.content, assets, result.faults).CheckFolder(sources);
    }
    return result;
  } catch (const std::runtime_error& unreadable) {
    // A folder or file that cannot be read becomes a fault like the others, so the caller prints
    // it and answers 1.
    return {.faults = {unreadable.what()}};
  }
}

}  // namespace

// The loader is taken by value, so the rules added here stay out of the caller's own.
int CheckContent(ContentLoader loader, const fs::path& contentFolder, const Assets& assets,
                 std::ostream& out) {
  AddAssetRule<Sprite>(loader, assets, "sprite");
  AddAssetRule<Sound>(loader, assets, "sound");
  AddAssetRule<RigName>(loader, assets, "rig");
  AddAssetRule<Font>(loader, assets, "font");
  AddFigureRules(loader, assets);

  const ContentLoader::Result result = FindFaults(loader, contentFolder, assets);
  for (const std::string& fault : result.faults) out << fault << '\n';
  if (!result.faults.empty()) return 1;

  // The number of texts is that of English alone; the other languages add only to the number of
  // languages.
  out << fmt::format("No faults in {} tables with {} rows, and {} texts in {} languages.\n",
                     result.tableCount, result.rowCount, result.content.GetTexts(kEnglish).size(),
                     result.content.Get<LanguageDB>().language.size());
  return 0;
}

}  // namespace tavrin
