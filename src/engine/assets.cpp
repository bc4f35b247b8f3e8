/*
 * Turns the data folder's index files into maps from asset name to file and details, and answers
 * lookups from them. The constructor checks the required files first, then reads the four indexes;
 * art, sounds and fonts are recorded without being opened, while a rig is parsed at its first Get
 * and kept. A broken file or an unknown name surfaces as AssetError, with the file or the asset's
 * name in the message.
 */
#include "engine/assets.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/rig.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Hands the file's JSON to `read`, and blames the file for whatever goes wrong.
template <class Read>
auto ReadJson(const fs::path& file, Read read) {
  std::ifstream stream(file);
  if (!stream) throw AssetError(fmt::format("cannot read {}", file.string()));
  try {
    // Parsing and converting share the try, so a missing field or a wrong type that `read` meets
    // is reported with the file's name too. The failure to open is thrown before it and keeps its
    // own message.
    return read(json::parse(stream));
  } catch (const std::exception& error) {
    throw AssetError(fmt::format("{} is broken: {}", file.string(), error.what()));
  }
}

// A kind of asset without an index has no entries; whoever asks for one is told its name.
template <class Index, class ReadEntry>
void ReadIndex(const fs::path& folder, Index& index, ReadEntry readEntry) {
  if (!fs::exists(folder / "index.json")) return;
  ReadJson(folder / "index.json", [&](const json& entries) {
    for (const auto& [name, entry] : entries.items()) index.emplace(name, readEntry(folder, entry));
  });
}

// A table or an index that is lost would otherwise pass for an empty one.
void RequireListedFiles(const fs::path& folder) {
  // Without this list the stream yields no lines and nothing is required.
  std::ifstream list(folder / "required.txt");
  for (std::string name; std::getline(list, name);) {
    if (!fs::exists(folder / name)) throw AssetError(fmt::format("{} is missing", (folder / name).string()));
  }
}

fs::path FileOf(const fs::path& folder, const json& entry) {
  return folder / entry.at("file").get<std::string>();
}

SpriteInfo ReadSprite(const fs::path& folder, const json& entry) {
  const json& size = entry.at("size");
  // A sprite without a slice gets four zero borders; given ones come in the order left, top,
  // right, bottom.
  const auto slice = entry.value("slice", std::array<float, 4>{});
  return {FileOf(folder, entry), {size.at(0), size.at(1)}, {slice[0], slice[1], slice[2], slice[3]}};
}

SoundInfo ReadSound(const fs::path& folder, const json& entry) {
  return {FileOf(folder, entry), entry.at("seconds")};
}

std::vector<fs::path> ReadFont(const fs::path& folder, const json& entry) {
  std::vector<fs::path> files;
  for (const json& file : entry) files.push_back(folder / file.get<std::string>());
  return files;
}

template <class Index>
const auto& Lookup(const Index& index, std::string_view kind, const std::string& name) {
  const auto found = index.find(name);
  if (found == index.end()) throw AssetError(fmt::format("the {} \"{}\" is missing", kind, name));
  return found->second;
}

template <class Name, class Index>
std::vector<Name> NamesStartingWith(const Index& index, std::string_view prefix) {
  std::vector<Name> names;
  // The map is sorted, so names that share a prefix sit together: among "a", "ba", "bc", "c" the
  // prefix "b" starts at "ba" and ends at "c". An empty prefix matches every name.
  for (auto entry = index.lower_bound(prefix); entry != index.end() && entry->first.starts_with(prefix);
       ++entry) {
    names.push_back({entry->first});
  }
  return names;
}

}  // namespace

fs::path Assets::DefaultFolder() {
  // Two folders up from the program: /opt/game/bin/play gives /opt/game/share/tavrin.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tavrin";
}

Assets::Assets(fs::path folder) : folder_(std::move(folder)) {
  if (!fs::is_directory(folder_))
    throw AssetError(fmt::format("the data folder {} is missing", folder_.string()));
  RequireListedFiles(folder_);
  ReadIndex(folder_ / "art", sprites_, ReadSprite);
  ReadIndex(folder_ / "sound", sounds_, ReadSound);
  ReadIndex(folder_ / "fonts", fonts_, ReadFont);
  ReadIndex(folder_ / "rigs", rigs_,
            [](const fs::path& in, const json& entry) { return RigEntry{FileOf(in, entry)}; });
}

const SpriteInfo& Assets::Get(const Sprite& sprite) const { return Lookup(sprites_, "sprite", sprite.name); }

const SoundInfo& Assets::Get(const Sound& sound) const { return Lookup(sounds_, "sound", sound.name); }

const std::vector<fs::path>& Assets::Get(const Font& font) const { return Lookup(fonts_, "font", font.name); }

std::shared_ptr<const Rig> Assets::Get(const RigName& rig) const {
  const RigEntry& entry = Lookup(rigs_, "rig", rig.name);
  // If reading throws, `loaded` stays empty and the next Get tries the file again.
  if (!entry.loaded) entry.loaded = std::make_shared<Rig>(ReadJson(entry.file, Rig::FromJson));
  return entry.loaded;
}

std::vector<Sprite> Assets::SpritesStartingWith(std::string_view prefix) const {
  return NamesStartingWith<Sprite>(sprites_, prefix);
}

std::vector<RigName> Assets::RigsStartingWith(std::string_view prefix) const {
  return NamesStartingWith<RigName>(rigs_, prefix);
}

void Assets::Put(const RigName& name, Rig rig) {
  // With `loaded` already set, Get does not touch the empty path. Whoever holds the replaced rig
  // keeps it through the shared pointer.
  rigs_[name.name] = {{}, std::make_shared<Rig>(std::move(rig))};
}

}  // namespace tavrin
