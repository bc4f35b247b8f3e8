#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_name.h"
#include "engine/draw/graphic.h"
#include "engine/record.h"

namespace tavrin {

// A strip of scenery that repeats without end to both sides.
struct LandscapeLayer {
  Sprite sprite;
  // World units from the ground up to the strip's lower edge.
  float bottom = 0;
  // How fast it passes by: 1 for the ground, 0 for the sky.
  float pace = 1;
};
TAVRIN_RECORD(LandscapeLayer, sprite, bottom, pace)

// What hangs in the air of a land: chaff, marsh lights, embers.
struct LandscapeMotes {
  Sprite sprite;
  // Degrees, counter-clockwise from the right.
  float direction = 0;
};
TAVRIN_RECORD(LandscapeMotes, sprite, direction)

struct LandscapeTemplate {
  std::string name;
  // Farthest first.
  std::vector<LandscapeLayer> layers;
  LandscapeMotes motes;
};
TAVRIN_RECORD(LandscapeTemplate, name, layers, motes)

// The table of landscapes, which chapters refer to by name.
struct LandscapeDB {
  std::vector<LandscapeTemplate> landscapes;

  static const LandscapeDB& LoadDB();

  // Null for an unknown name.
  const LandscapeTemplate* GetLandscapeByName(std::string_view name) const;
};
TAVRIN_RECORD(LandscapeDB, landscapes)

// Fills the camera's view with layers of scenery, wherever the camera is and whatever the window's shape.
// Its node stands at the origin of the world.
class Landscape : public Graphic {
 public:
  explicit Landscape(std::vector<LandscapeLayer> layers) : layers_(std::move(layers)) {}

  void Draw(Painter& painter) override;

 private:
  std::vector<LandscapeLayer> layers_;
};

// Puts the landscape of that name and its motes behind all else in the world. An unknown name adds nothing.
void AddLandscape(Node& world, std::string_view name);

}  // namespace tavrin
