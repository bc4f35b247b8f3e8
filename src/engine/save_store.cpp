#include "engine/save_store.h"

#include <cmath>

#include <boost/crc.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace tavrin {
namespace {

using Json = nlohmann::json;

constexpr const char* kBackup = ".bac";
constexpr const char* kTemporary = ".tmp";
constexpr const char* kDamaged = ".damaged";

// A file is this line, followed by its values as a JSON object.
std::string HeaderFor(std::string_view body) {
  boost::crc_32_type crc;
  crc.process_bytes(body.data(), body.size());
  return fmt::format("save 1 {:08x}\n", crc.checksum());
}

// What follows the header; nothing if the two do not match.
std::optional<std::string_view> IntactBody(std::string_view bytes) {
  const size_t start = bytes.find('\n') + 1;
  const std::string_view body = bytes.substr(start);
  return bytes.substr(0, start) == HeaderFor(body) ? std::optional(body) : std::nullopt;
}

std::string Encode(const SaveValues& values) {
  Json object = Json::object();
  for (const auto& [key, value] : values) {
    object[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  const std::string body = object.dump(1, ' ', false, Json::error_handler_t::replace);
  return HeaderFor(body) + body;
}

std::optional<SaveValues> Decode(std::string_view bytes) {
  const auto body = IntactBody(bytes);
  if (!body) return std::nullopt;
  const Json object = Json::parse(*body, nullptr, false);
  if (!object.is_object()) return std::nullopt;

  SaveValues values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number_integer()) values[key] = value.get<int>();
    if (value.is_number_float() && std::isfinite(value.get<float>())) values[key] = value.get<float>();
  }
  return values;
}

// A read that fails once is not yet a reason to give a file up.
std::optional<SaveValues> ReadValues(SaveFolder& folder, const std::string& name) {
  if (!folder.Exists(name)) return std::nullopt;
  auto bytes = folder.Read(name);
  if (!bytes) bytes = folder.Read(name);
  return bytes ? Decode(*bytes) : std::nullopt;
}

// The first of "NAME.damaged", "NAME.2.damaged" and so on that is free; the last if none is.
std::string AsideName(SaveFolder& folder, const std::string& name) {
  constexpr int kMostKept = 100;
  std::string aside = name + kDamaged;
  for (int i = 2; i <= kMostKept && folder.Exists(aside); ++i)
    aside = fmt::format("{}.{}{}", name, i, kDamaged);
  return aside;
}

void SetAside(SaveFolder& folder, const std::string& name) {
  const std::string aside = AsideName(folder, name);
  if (folder.Rename(name, aside)) LogWarning("{} is damaged and was set aside as {}", name, aside);
}

}  // namespace

std::optional<SaveValues> SaveStore::Load(const std::string& name) {
  auto values = ReadValues(*folder_, name);
  return values ? values : Recover(name);
}

bool SaveStore::Save(const std::string& name, const SaveValues& values) {
  // The new values matter more than a copy of the old ones, so a failed backup does not stop them.
  Backup(name);
  return Replace(name, Encode(values));
}

bool SaveStore::Delete(const std::string& name) {
  // A backup left on its own would bring the file back, so it goes first.
  return folder_->Remove(name + kBackup) && folder_->Remove(name);
}

bool SaveStore::Backup(const std::string& name) {
  const auto bytes = folder_->Read(name);
  return bytes && IntactBody(*bytes) && Replace(name + kBackup, *bytes);
}

std::optional<std::string> SaveStore::KeepAside(const std::string& name, std::string_view bytes) {
  const std::string aside = AsideName(*folder_, name);
  if (!Replace(aside, std::string(bytes))) return std::nullopt;
  return aside;
}

std::vector<std::string> SaveStore::List() {
  std::vector<std::string> names = folder_->List();
  std::erase_if(names, [](const std::string& name) {
    return name.ends_with(kBackup) || name.ends_with(kTemporary) || name.ends_with(kDamaged);
  });
  return names;
}

std::optional<SaveValues> SaveStore::Recover(const std::string& name) {
  if (folder_->Exists(name)) SetAside(*folder_, name);
  auto values = ReadValues(*folder_, name + kBackup);
  if (values && Replace(name, Encode(*values))) LogWarning("{} was restored from its backup", name);
  return values;
}

bool SaveStore::Replace(const std::string& name, const std::string& bytes) {
  const std::string temporary = name + kTemporary;
  if (folder_->Write(temporary, bytes) && folder_->Rename(temporary, name)) return true;
  folder_->Remove(temporary);
  return false;
}

}  // namespace tavrin
