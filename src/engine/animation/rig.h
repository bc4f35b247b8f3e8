#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset_name.h"
#include "engine/math.h"

namespace tavrin {

// One value over time.
struct Curve {
  enum class Ease { InOut, Linear, In, Out, Step };
  // The ease shapes the way into the key.
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOut;
  };

  float At(float time) const;

  std::vector<Key> keys;
};

// How far a clip has moved a part from its rest.
struct PartPose {
  float x = 0, y = 0, rotation = 0;
  float scaleX = 1, scaleY = 1, alpha = 1;
};

struct Clip {
  struct Event {
    float time = 0;
    std::string name;
  };
  struct Track {
    std::size_t part = 0;
    float PartPose::* channel = nullptr;
    Curve curve;
  };

  std::string name;
  float seconds = 0;
  bool loop = false;
  // The clip that follows; without one the last pose is held.
  std::string next;
  // In order of time.
  std::vector<Event> events;
  std::vector<Track> tracks;
};

// A tree of parts and the clips that move them: a figure, a prop, a layer of an effect.
// docs/assets.md describes its file.
struct Rig {
  struct Part {
    std::string name;
    // Comes earlier in the list; -1 for a part that hangs from the rig's origin.
    int parent = -1;
    Sprite sprite;
    Vec2 position;
    Vec2 pivot;
    float rotation = 0;
    Vec2 scale;
    float alpha = 1;
    bool additive = false;
    int order = 0;
  };

  // Throws on a malformed rig.
  static Rig FromJson(const nlohmann::json& json);

  // -1 if there is no such part.
  int PartIndex(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;

  std::vector<Part> parts;
  // The parts that have a sprite, back to front.
  std::vector<std::size_t> drawOrder;
  std::map<std::string, Clip, std::less<>> clips;
  std::string start;
};

}  // namespace tavrin
