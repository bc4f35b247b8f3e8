/*
 * Turns the stage's node trees into one draw list. Walk carries transform, alpha, clip and order
 * down each tree and hands over the enabled graphics. Those of the world are gathered and sorted
 * before drawing, while those of the canvas are drawn as they are met, on top of the world.
 */
#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/ui/glyph_atlas.h"

namespace tavrin {
namespace {

struct PlacedGraphic {
  Graphic* graphic = nullptr;
  Painter::Place place;
  int order = 0;
};

// Hands `visit` every graphic that may be seen, in tree order.
template <class Visit>
void Walk(const Node& node, Painter::Place place, int order, const Visit& visit) {
  // Leaving here skips the whole subtree.
  if (!node.IsActive() || node.IsDoomed() || node.alpha <= 0) return;
  place.toPixels = place.toPixels * node.ToParent();
  if (place.toPixels.Determinant() == 0) return;
  place.alpha *= node.alpha;
  // Orders add up along the path: a child of -1 under a parent of 2 sorts at 1.
  order += node.sortingOrder;

  for (const auto& component : node.Components()) {
    Graphic* graphic = component->AsGraphic();
    if (graphic && graphic->IsEnabled()) visit(PlacedGraphic{graphic, place, order});
  }
  // The node's own graphics were visited before this, so its clip holds for its children alone.
  if (node.clipsChildren) {
    const Rect bounds = place.toPixels(node.LocalRect());
    if (!bounds.Overlaps(place.clip)) return;
    place.clip = place.clip.Intersection(bounds);
  }
  for (const Node& child : node.Children()) Walk(child, place, order, visit);
}

}  // namespace

void PaintStage(const Stage& stage, Vec2 pixels, DrawList& list) {
  list.size = pixels;
  list.glyphGeneration = Service<GlyphAtlas>().BeginFrame();
  list.batches.clear();
  list.points.clear();
  list.indices.clear();
  list.occluders.clear();

  Painter painter(list);
  const auto draw = [&painter](const PlacedGraphic& placed) {
    painter.place = placed.place;
    placed.graphic->Draw(painter);
  };
  const Rect window{{}, pixels};
  const Vec2 canvas = stage.Canvas().Size();
  Transform canvasToPixels = Transform::From({}, 0, {pixels.x / canvas.x, pixels.y / canvas.y});

  // Without a camera the world is not drawn, but the canvas still is.
  if (const Camera* camera = Find<Camera>()) {
    std::vector<PlacedGraphic> world;
    Walk(stage.World(), {canvasToPixels * camera->WorldJolt() * camera->WorldToCanvasTransform(), 1, window},
         0, [&world](const PlacedGraphic& placed) { world.push_back(placed); });
    // The sort must be stable, so that graphics of equal order stay in tree order.
    std::ranges::stable_sort(world, {}, &PlacedGraphic::order);
    std::ranges::for_each(world, draw);
    canvasToPixels = canvasToPixels * camera->CanvasJolt();
  }
  Walk(stage.Canvas(), {canvasToPixels, 1, window}, 0, draw);
}

}  // namespace tavrin
