#pragma once

#include <string>
#include <vector>

#include "engine/asset_name.h"
#include "engine/draw/graphic.h"
#include "engine/draw/mesh.h"

namespace tavrin {

class Text;

// A pie, or a sector of a ring, as wide as its node. The sweep starts at the left and follows `fillAmount`.
class DrawSquald : public Graphic {
 public:
  Sprite texture;
  float fillAmount = 0;
  bool fill = true;  // Slices to the centre, rather than a ring.
  int thickness = 5;
  int segments = 360;

  Mesh BuildMesh() const;
  void Draw(Painter& painter) override;
};

// Pages a text through a list of strings. It does not wrap around.
class ShowText : public Component {
 public:
  std::vector<std::string> strings;
  int index = 0;
  Ref<Text> text;

  void Left() { TurnTo(index - 1); }
  void Right() { TurnTo(index + 1); }

 private:
  void TurnTo(int page);
};

}  // namespace tavrin
