/*
 * Builds a rig from JSON and evaluates the curves that move its parts. Parts are read before
 * clips, because parents and tracks name parts and are resolved to indices at once. Unknown names,
 * empty tracks and clips without length throw while loading, so playback can do without those
 * checks. Events and keys are sorted here, which the step-by-step playback and the search in the
 * curve depend on.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tavrin {
namespace {

using nlohmann::json;

template <class T>
T Named(const std::map<std::string_view, T>& table, const std::string& name) {
  const auto found = table.find(name);
  if (found == table.end()) throw std::invalid_argument("\"" + name + "\" means nothing in a clip");
  return found->second;
}

Vec2 ReadVec2(const json& object, const char* key, Vec2 fallback) {
  // An array with fewer than two numbers throws through `at`.
  return object.contains(key) ? Vec2{object[key].at(0), object[key].at(1)} : fallback;
}

int RequirePart(const Rig& rig, const std::string& name) {
  const int index = rig.PartIndex(name);
  if (index < 0) throw std::invalid_argument("there is no part \"" + name + "\"");
  return index;
}

// The parent is sought among the parts read so far, so naming a later part or the part itself
// throws. This gives Animator the order it needs, parents first.
Rig::Part ReadPart(const Rig& rig, const json& part) {
  return {.name = part.at("name"),
          .parent = part.contains("parent") ? RequirePart(rig, part["parent"]) : -1,
          .sprite = {part.value("sprite", "")},
          .position = ReadVec2(part, "position", {}),
          .pivot = ReadVec2(part, "pivot", {0.5f, 0.5f}),
          .rotation = part.value("rotation", 0.f),
          .scale = ReadVec2(part, "scale", {1, 1}),
          .alpha = part.value("alpha", 1.f),
          .additive = part.value("additive", false),
          .order = part.value("order", 0)};
}

// A key is [time, value] or [time, value, ease]. The ease shapes the stretch that ends at its key,
// so that of the first key has no effect.
Curve ReadCurve(const json& keys) {
  using enum Curve::Ease;
  static const std::map<std::string_view, Curve::Ease> kEases{
      {"linear", Linear}, {"in", In}, {"out", Out}, {"step", Step}};
  Curve curve;
  for (const json& key : keys)
    curve.keys.push_back({key.at(0), key.at(1), key.size() > 2 ? Named(kEases, key[2]) : InOut});
  // Curve::At needs at least one key to have a value to return.
  if (curve.keys.empty()) throw std::invalid_argument("a track has no keys");
  std::ranges::stable_sort(curve.keys, {}, &Curve::Key::time);
  return curve;
}

Clip ReadClip(const Rig& rig, const std::string& name, const json& source) {
  static const std::map<std::string_view, float PartPose::*> kChannels{
      {"x", &PartPose::x},           {"y", &PartPose::y},           {"rotation", &PartPose::rotation},
      {"scaleX", &PartPose::scaleX}, {"scaleY", &PartPose::scaleY}, {"alpha", &PartPose::alpha}};
  Clip clip{name, source.at("seconds"), source.value("loop", false), source.value("next", "")};
  // A looping clip takes its time modulo this length, so zero must not get through.
  if (clip.seconds <= 0) throw std::invalid_argument("the clip \"" + name + "\" has no length");

  for (const json& event : source.value("events", json::array())) {
    // An event at 1.2 s in a clip of 1 s is moved to 1 s. Otherwise a clip that loops or leads to
    // another would be left before the event came due.
    clip.events.push_back({std::min(event.at("time").get<float>(), clip.seconds), event.at("name")});
  }
  std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);

  // Kept in a variable because `items()` only refers to the object it walks.
  const json tracks = source.value("tracks", json::object());
  for (const auto& [part, channels] : tracks.items()) {
    const std::size_t index = RequirePart(rig, part);
    for (const auto& [channel, keys] : channels.items()) {
      clip.tracks.push_back({index, Named(kChannels, channel), ReadCurve(keys)});
    }
  }
  return clip;
}

}  // namespace

float Curve::At(float time) const {
  // Finds the first key later than `time`. The key before it is then at or before `time`, so the
  // division below has no zero divisor. Of several keys at the same time the last one wins, which
  // makes a jump.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = *(after - 1);
  if (after == keys.end()) return before.value;

  // With linear keys (0, 0) and (2, 10), time 0.5 gives t = 0.25 and the value 2.5.
  const float t = (time - before.time) / (after->time - before.time);
  switch (after->ease) {
    case Ease::InOut: return Lerp(before.value, after->value, EaseInOut(t));
    case Ease::Linear: return Lerp(before.value, after->value, t);
    case Ease::In: return Lerp(before.value, after->value, EaseIn(t));
    case Ease::Out: return Lerp(before.value, after->value, EaseOut(t));
    // Holds the earlier value until the key's own time is reached.
    case Ease::Step: break;
  }
  return before.value;
}

Rig Rig::FromJson(const json& source) {
  Rig rig;
  for (const json& part : source.value("parts", json::array())) {
    rig.parts.push_back(ReadPart(rig, part));
    // Parts without a sprite are not drawn but still carry their children.
    if (rig.parts.back().sprite) rig.drawOrder.push_back(rig.parts.size() - 1);
  }
  // Stable, so parts of equal order are drawn in the order of the source.
  std::ranges::stable_sort(rig.drawOrder, {}, [&rig](std::size_t part) { return rig.parts[part].order; });

  const json clips = source.value("clips", json::object());
  for (const auto& [name, clip] : clips.items()) rig.clips.emplace(name, ReadClip(rig, name, clip));
  // Not checked against the clips: with an unknown name FindClip returns null, and the Animator
  // starts with no clip.
  rig.start = source.value("start", "");
  return rig;
}

int Rig::PartIndex(std::string_view name) const {
  const auto found = std::ranges::find(parts, name, &Part::name);
  return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

const Clip* Rig::FindClip(std::string_view name) const {
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : &found->second;
}

}  // namespace tavrin
