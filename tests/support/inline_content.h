#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "core/content/content_loader.h"
#include "core/core.h"
#include "engine/engine.h"

// Tables and records written inline, in the spelling of docs/content.md.
namespace tavrin {

// Loads the files with the core's tables and those of `layers`, and makes them the engine's content.
inline void ProvideContent(Engine& engine, const ContentFiles& files,
                           std::initializer_list<void (*)(ContentLoader&)> layers = {}) {
  ContentLoader loader;
  AddCoreContent(loader);
  for (const auto addContent : layers) addContent(loader);
  engine.Provide(std::make_shared<Content>(loader.Load(files)));
}

// A language file around its elements.
inline std::string TextFile(const std::string& elements) {
  return "<root><key-value>" + elements + "</key-value></root>";
}

// Reads a value as a table would, and throws its first fault.
template <class T>
T ReadTableValue(const Json& json) {
  T value{};
  RecordReader reader(RecordReader::Source::Table);
  reader.Read(json, value);
  for (const RecordFault& fault : reader.Faults()) throw ContentError(fault.path + ": " + fault.message);
  return value;
}

// Spelled<Status>("Damage 6, ToDiscard")
template <class T>
T Spelled(const std::string& shorthand) {
  return ReadTableValue<T>(shorthand);
}

// Authored<Buff>(R"({"times": 2})")
template <class T>
T Authored(const std::string& json) {
  return ReadTableValue<T>(Json::parse(json));
}

}  // namespace tavrin
