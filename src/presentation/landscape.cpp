#include "presentation/landscape.h"

#include <algorithm>
#include <cmath>

#include "core/content/content.h"
#include "engine/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/engine.h"

namespace tavrin {
namespace {

constexpr int kSortingOrder = -1000;
// Wider than any view, so that the hero walks into motes that are already there.
constexpr Vec2 kMoteArea{5200, 700};
constexpr float kMoteHeight = 3;
constexpr float kMoteScatter = 35;

// Keeps its node above the camera's place on the ground.
class BesideCamera : public Component {
 public:
  void LateUpdate() override {
    if (const Camera* camera = Find<Camera>()) GetNode().position.x = camera->GetNode().GlobalPosition().x;
  }
};

ParticleStyle StyleOf(const LandscapeMotes& motes) {
  return {.sprite = motes.sprite,
          .rate = 16,
          .prewarm = true,
          .area = kMoteArea,
          .lifetime = {6, 10},
          .speed = {10, 36},
          .direction = {motes.direction - kMoteScatter, motes.direction + kMoteScatter},
          .size = {18, 42},
          .fadeIn = 0.25f,
          .trail = true};
}

// Repeats a part of the sprite across the view, one copy starting at the left of `first`.
void DrawRow(Painter& painter, const SpriteInfo& sprite, const Rect& part, const Rect& first,
             const Rect& view) {
  if (first.max.y <= first.min.y) return;
  const float width = first.Size().x;
  const auto edge = [&](int copy) { return first.min.x + static_cast<float>(copy) * width; };
  for (int copy = static_cast<int>(std::floor((view.min.x - first.min.x) / width)); edge(copy) < view.max.x;
       ++copy) {
    painter.DrawPart(&sprite, part, {{edge(copy), first.min.y}, {edge(copy + 1), first.max.y}}, {},
                     BlendMode::Alpha);
  }
}

}  // namespace

const LandscapeDB& LandscapeDB::LoadDB() { return LoadTable<LandscapeDB>(); }

const LandscapeTemplate* LandscapeDB::GetLandscapeByName(std::string_view name) const {
  const auto found = std::ranges::find(landscapes, name, &LandscapeTemplate::name);
  return found == landscapes.end() ? nullptr : &*found;
}

void Landscape::Draw(Painter& painter) {
  // In a very tall window the top of the sky and the bottom of the ground are drawn out to its edges.
  constexpr Rect kTopEdge{{0, 1}, {1, 1}};
  constexpr Rect kBottomEdge{{0, 0}, {1, 0}};

  const Rect view = painter.place.toPixels.Inverse()(painter.place.clip);
  for (const LandscapeLayer& layer : layers_) {
    const SpriteInfo* sprite = painter.Lookup(layer.sprite);
    if (!sprite) continue;
    const Vec2 size = sprite->size / kLayoutUnitsPerWorldUnit;
    const float left = view.Center().x * (1 - layer.pace) - size.x / 2;
    const auto drawRow = [&](const Rect& part, float low, float high) {
      DrawRow(painter, *sprite, part, {{left, low}, {left + size.x, high}}, view);
    };
    const float top = layer.bottom + size.y;
    drawRow(Painter::kWhole, layer.bottom, top);
    if (&layer == &layers_.front()) drawRow(kTopEdge, top, view.max.y);
    if (&layer == &layers_.back()) drawRow(kBottomEdge, view.min.y, layer.bottom);
  }
}

void AddLandscape(Node& world, std::string_view name) {
  const LandscapeTemplate* landscape = LandscapeDB::LoadDB().GetLandscapeByName(name);
  if (!landscape) return;
  Node& node = world.AddChild("Landscape");
  node.sortingOrder = kSortingOrder;
  node.Add<Landscape>(landscape->layers);
  if (!landscape->motes.sprite) return;
  Node& motes = node.AddChild("Motes").At({0, kMoteHeight});
  motes.Add<BesideCamera>();
  motes.Add<Particles>(StyleOf(landscape->motes));
}

}  // namespace tavrin
