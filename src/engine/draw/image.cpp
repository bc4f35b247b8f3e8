/*
 * Draws a sprite or plain colour over the node's rectangle, whole, partly filled or as a
 * nine-slice. Draw settles the shape first and then takes one of several ways: a radial fill
 * becomes a mesh from Pie, a whole sprite without borders goes to DrawCovered along with what
 * HiddenPart finds, and the rest is cut into Bands and drawn piece by piece. Flips are left to a
 * transform, except in Pie, which mirrors the uv.
 */
#include "engine/draw/image.h"

#include "engine/assets.h"
#include "engine/engine.h"

namespace tavrin {
namespace {

// One of the up to three stretches that a sprite is cut into along an axis.
struct Band {
  // Positions in the node's units, and below them the matching fractions of the sprite; CutTo
  // moves both together.
  float from = 0, to = 0;
  float uvFrom = 0, uvTo = 0;

  // Keeps what lies between two positions. False if that is nothing.
  bool CutTo(float low, float high) {
    // This also turns away a band of no length, such as that of a missing border, so the division
    // below is never by zero.
    if (std::min(to, high) <= std::max(from, low)) return false;
    const float uvPerUnit = (uvTo - uvFrom) / (to - from);
    if (low > from) uvFrom += (low - from) * uvPerUnit;
    if (high < to) uvTo -= (to - high) * uvPerUnit;
    // The ends move last, because the uv steps above measure from the old ones.
    from = std::max(from, low);
    to = std::min(to, high);
    return true;
  }
};

// The borders keep their scaled length and the middle takes up the rest. A sprite 30 long with
// borders of 10, drawn from 0 to 100 at scale 1, is cut at 10 and 90, and its uv at 1/3 and 2/3.
std::array<Band, 3> Bands(float from, float to, float firstBorder, float lastBorder, float spriteLength,
                          float borderScale) {
  const float inner = from + firstBorder * borderScale;
  const float outer = to - lastBorder * borderScale;
  const float uvInner = firstBorder / spriteLength;
  const float uvOuter = 1 - lastBorder / spriteLength;
  return {{{from, inner, 0, uvInner}, {inner, outer, uvInner, uvOuter}, {outer, to, uvOuter, 1}}};
}

float UnitScale(const Node& node) {
  return node.IsWithin(CurrentStage().World()) ? 1 / kLayoutUnitsPerWorldUnit : 1;
}

// The largest rectangle of the given shape about the same centre: a square shape in 200 by 100
// gives 100 by 100.
Rect FitShape(const Rect& rect, Vec2 shape) {
  const Vec2 half = shape * (std::min(rect.Size().x / shape.x, rect.Size().y / shape.y) / 2);
  return {rect.Center() - half, rect.Center() + half};
}

Rect FilledPart(const Rect& rect, Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::RightToLeft: return {rect.At({1 - amount, 0}), rect.max};
    case Image::Fill::BottomToTop: return {rect.min, rect.At({1, amount})};
    case Image::Fill::TopToBottom: return {rect.At({0, 1 - amount}), rect.max};
    default: return {rect.min, rect.At({amount, 1})};
  }
}

// A fan from the centre to the rectangle's edge, with a corner at every eighth of a turn.
Mesh Pie(const Rect& rect, float amount, bool clockwise, Vec2 mirror) {
  constexpr float kEighth = 0.125f;
  Mesh mesh;
  const auto add = [&](Vec2 offset) {
    // Only the uv is mirrored, so a flipped image still fills in the direction asked for.
    return mesh.AddVertex({rect.At(kCenter + offset), kCenter + offset * mirror});
  };
  const auto addRim = [&](float turns) {
    const float angle = turns * 360 * kRadiansPerDegree;
    const Vec2 way{std::sin(clockwise ? angle : -angle), std::cos(angle)};
    // Pushes the direction out to the edge of a unit square. At an eighth of a turn that is {0.5,
    // 0.5}, the rectangle's corner, whatever its proportions.
    return add(way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
  };
  const int centre = add({});
  addRim(0);
  // An amount of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3.
  for (int eighths = 0; eighths * kEighth < amount; ++eighths) {
    const int rim = addRim(std::min((eighths + 1) * kEighth, amount));
    mesh.AddTriangle(centre, rim - 1, rim);
  }
  return mesh;
}

}  // namespace

Image& Image::SetNativeSize() {
  if (!sprite) return *this;
  Node& node = GetNode();
  node.stretch = {};
  node.size = Service<Assets>().Get(sprite).size * UnitScale(node);
  return *this;
}

void Image::Draw(Painter& painter) {
  Rect rect = GetNode().LocalRect();
  if (fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || !painter.CanSee(rect)) return;
  const SpriteInfo* info = painter.Lookup(sprite);
  if (info && preserveAspect) rect = FitShape(rect, info->size);

  const Vec2 mirror{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
  if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
    return painter.DrawMesh(Pie(rect, fillAmount, fill == Fill::Clockwise, mirror), sprite, color, blend);
  }
  // Mirrors about the rectangle's centre: with the centre at 50, x = 20 goes to 80.
  const Transform flip = Transform::From(rect.Center() - rect.Center() * mirror, 0, mirror);
  // The filled part is flipped here because drawing flips it again. Filling a quarter from the
  // left of 0 to 100 with flipX picks 75 to 100, which lands on 0 to 25.
  const Rect shown = fillAmount < 1 ? flip(FilledPart(rect, fill, fillAmount)) : rect;
  if (!info) return painter.DrawPart(nullptr, Painter::kWhole, shown, color, blend, flip);
  const auto [left, top, right, bottom] = info->slice;
  if (left + top + right + bottom == 0 && fillAmount >= 1) {
    return painter.DrawCovered(info, rect, color, blend, flip, HiddenPart(painter, rect));
  }

  // Borders that would overlap shrink together, so that corners keep their shape.
  float scale = borderScale * UnitScale(GetNode());
  // Borders of 30 and 30 in a width of 40 get at most a scale of 2/3, which makes them 20 each and
  // leaves the middle empty.
  if (left + right > 0) scale = std::min(scale, rect.Size().x / (left + right));
  if (bottom + top > 0) scale = std::min(scale, rect.Size().y / (bottom + top));

  for (Band y : Bands(rect.min.y, rect.max.y, bottom, top, info->size.y, scale)) {
    if (!y.CutTo(shown.min.y, shown.max.y)) continue;
    for (Band x : Bands(rect.min.x, rect.max.x, left, right, info->size.x, scale)) {
      if (!x.CutTo(shown.min.x, shown.max.x)) continue;
      painter.DrawPart(info, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}}, {{x.from, y.from}, {x.to, y.to}},
                       color, blend, flip);
    }
  }
}

// The other image's solid part is the one of its coarsest level of detail, which is solid at every level.
Rect Image::HiddenPart(const Painter& painter, const Rect& rect) const {
  const Image* hider = hiddenBehind;
  // An empty answer only means that the image is drawn whole, so every doubtful case returns one.
  // The painter's alpha already includes the parents that both images share.
  if (!hider || painter.place.alpha < 1 || flipX || flipY || preserveAspect) return {};
  if (!hider->IsEnabled() || hider->color.a < 1 || hider->blend != BlendMode::Alpha ||
      hider->fillAmount < 1 || hider->flipX || hider->flipY || hider->preserveAspect) {
    return {};
  }
  const SpriteInfo* info = painter.Lookup(hider->sprite);
  if (!info || !info->cover ||
      info->slice.left + info->slice.top + info->slice.right + info->slice.bottom != 0)
    return {};

  const Node& node = GetNode();
  Transform toParent;
  // Climbs from the hider to this node's parent, gathering the transform on the way. Running out
  // of parents means that the hider stands elsewhere in the tree.
  for (const Node* step = &hider->GetNode(); step != node.Parent(); step = step->Parent()) {
    if (!step || !step->IsActive() || step->IsDoomed() || step->alpha < 1) return {};
    // A node's clip applies to its children and not to itself, so the hider's own is ignored.
    if (step != &hider->GetNode() && step->clipsChildren) return {};
    toParent = step->ToParent() * toParent;
  }
  const Transform toHere = node.ToParent().Inverse() * toParent;
  // Rotated or mirrored, the solid part would no longer map to an upright rectangle here.
  if (toHere.xAxis.y != 0 || toHere.yAxis.x != 0 || toHere.xAxis.x <= 0 || toHere.yAxis.y <= 0) return {};

  const Rect& solid = info->cover->levels.back().solid;
  if (solid.Size().x <= 0 || solid.Size().y <= 0) return {};
  const Rect hiderRect = hider->GetNode().LocalRect();
  const Rect here = toHere({hiderRect.At(solid.min), hiderRect.At(solid.max)});
  const auto fraction = [&rect](Vec2 point) {
    return Vec2{(point.x - rect.min.x) / rect.Size().x, (point.y - rect.min.y) / rect.Size().y};
  };
  // A solid part from 50 to 250 over a rectangle from 0 to 200 gives 0.25 to 1.25, cut to 0.25 to
  // 1.
  return Rect{fraction(here.min), fraction(here.max)}.Intersection(Painter::kWhole);
}

}  // namespace tavrin
