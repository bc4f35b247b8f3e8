/*
 * Checks how ClipPolygon cuts a textured, coloured quad to a box and around hidden boxes. Clip
 * feeds it the same 100 by 100 quad as two triangles or as one polygon and gathers the output in
 * Pieces. The tests then compare area, bounds, interpolated values and the layout of the indices.
 * Most run both ways of cutting, since a cut across the diagonal involves both triangles.
 */
#include "engine/platform/clipping.h"

#include <cmath>
#include <cstdint>

#include <gmock/gmock.h>

namespace tavrin {
namespace {

struct Vertex {
  struct {
    float x, y;
  } position;
  struct {
    std::uint8_t r, g, b, a;
  } color;
  struct {
    float x, y;
  } tex_coord;
};

struct Pieces {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  // The sum is signed: a triangle wound the other way subtracts, and overlapping triangles count
  // twice. Comparing it with the expected area therefore checks winding as well as size. The
  // corners (0, 0), (100, 0), (100, 100) give +5000.
  double Area() const {
    double area = 0;
    // Adding 2 to the index, rather than subtracting from the unsigned size, keeps an empty list
    // from wrapping round.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const auto a = vertices[indices[i]].position;
      const auto b = vertices[indices[i + 1]].position;
      const auto c = vertices[indices[i + 2]].position;
      area += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }
};

// Cut as two triangles, or as the quad that they make.
enum class Cut { kHalves, kWhole };
constexpr Cut kCuts[] = {Cut::kHalves, Cut::kWhole};

// A quad from (0, 0) to (100, 100) whose texture runs from 0 to 1 and whose red runs from 0 to 200 across.
Pieces Clip(Cut how, const PixelBox& within, ClipEdges cut = {}, std::span<const PixelBox> hidden = {}) {
  const auto corner = [](float x, float y) {
    return Vertex{{x, y}, {static_cast<std::uint8_t>(x * 2), 0, 0, 255}, {x / 100, y / 100}};
  };
  const Vertex a = corner(0, 0), b = corner(100, 0), c = corner(100, 100), d = corner(0, 100);
  Pieces pieces;
  if (how == Cut::kWhole) {
    ClipPolygon<Vertex>(std::array{a, b, c, d}, within, cut, hidden, pieces.vertices, pieces.indices);
  } else {
    // Both calls write to the same vectors, so the second must append, with indices that count
    // from the vertices already there.
    ClipPolygon<Vertex>(std::array{a, b, c}, within, cut, hidden, pieces.vertices, pieces.indices);
    ClipPolygon<Vertex>(std::array{a, c, d}, within, cut, hidden, pieces.vertices, pieces.indices);
  }
  return pieces;
}

TEST(ClipPolygonTest, KeepsWhatLiesWithinWithItsAreaAndWindingAndNothingElse) {
  struct Case {
    PixelBox within;
    double area;
  } const cases[] = {
      {{-10, -10, 200, 200}, 100 * 100},  // the whole quad
      {{25, 0, 50, 100}, 50 * 100},       // a band across it
      {{90, 90, 50, 50}, 10 * 10},        // a corner
      {{40, 40, 20, 20}, 20 * 20},        // within its middle, past the diagonal
      {{100, 0, 50, 100}, 0},             // only touching its edge
      {{200, 200, 10, 10}, 0},            // apart
  };
  for (const Cut how : kCuts) {
    for (const Case& c : cases) {
      const Pieces pieces = Clip(how, c.within);
      EXPECT_NEAR(pieces.Area(), c.area, 1e-3) << c.within.x << ", " << c.within.y;
      for (const Vertex& vertex : pieces.vertices) {
        // The bounds have no tolerance: a cut corner must land exactly on the box's edge and not
        // just beside it.
        EXPECT_GE(vertex.position.x, std::max(0, c.within.x));
        EXPECT_LE(vertex.position.x, std::min(100, c.within.x + c.within.w));
        EXPECT_GE(vertex.position.y, std::max(0, c.within.y));
        EXPECT_LE(vertex.position.y, std::min(100, c.within.y + c.within.h));
      }
    }
  }
}

TEST(ClipPolygonTest, ANewCornerTakesTheTextureAndColourOfWhereItCuts) {
  for (const Cut how : kCuts) {
    for (const Vertex& vertex : Clip(how, {25, 10, 50, 70}).vertices) {
      // Position, texture and red are all linear across the quad, so the position predicts the
      // others. A cut at x = 25 must give 0.25 and a red of 50.
      EXPECT_FLOAT_EQ(vertex.tex_coord.x, vertex.position.x / 100);
      EXPECT_FLOAT_EQ(vertex.tex_coord.y, vertex.position.y / 100);
      EXPECT_EQ(vertex.color.r, std::lround(vertex.position.x * 2));
    }
  }
}

TEST(ClipPolygonTest, LeavesAnEdgeThatItIsNotToCutAlong) {
  // The box begins at x = 50, but with the left edge exempt nothing is cut and the full 10,000
  // remains. The default cuts there and leaves 5,000.
  const Pieces uncut = Clip(Cut::kHalves, {50, 0, 100, 100}, {.left = false});
  EXPECT_NEAR(uncut.Area(), 100 * 100, 1e-3);
  EXPECT_EQ(uncut.vertices.size(), 6u) << "appended as they are";
  EXPECT_EQ(Clip(Cut::kWhole, {50, 0, 100, 100}, {.left = false}).vertices.size(), 4u);
  EXPECT_NEAR(Clip(Cut::kHalves, {50, 0, 100, 100}).Area(), 50 * 100, 1e-3);
}

TEST(ClipPolygonTest, LeavesOutWhatTheHiddenBoxesCover) {
  // Each case needs at least one hidden box, because the failure message reads the first.
  struct Case {
    std::vector<PixelBox> hidden;
    double area;
  } const cases[] = {
      {{{40, 40, 20, 20}}, 100 * 100 - 20 * 20},                    // a hole in the middle
      {{{-10, -10, 60, 200}}, 50 * 100},                            // the left half
      {{{0, 0, 50, 100}, {50, 0, 50, 100}}, 0},                     // all of it, in two
      {{{10, 10, 10, 10}, {80, 80, 10, 10}}, 100 * 100 - 2 * 100},  // two holes
      {{{200, 0, 10, 10}}, 100 * 100},                              // apart
  };
  for (const Cut how : kCuts) {
    for (const Case& c : cases) {
      const Pieces pieces = Clip(how, {-10, -10, 200, 200}, {}, c.hidden);
      EXPECT_NEAR(pieces.Area(), c.area, 1e-2) << c.hidden.size() << " boxes, the first at " << c.hidden[0].x;
      for (std::size_t i = 0; i + 2 < pieces.indices.size(); i += 3) {
        // The right area could also come from pieces in the wrong places, so the centroid of each
        // triangle is tested too. It may lie on a hidden box's border but not inside.
        Vertex middle{};
        for (int k = 0; k < 3; ++k) {
          middle.position.x += pieces.vertices[pieces.indices[i + k]].position.x / 3;
          middle.position.y += pieces.vertices[pieces.indices[i + k]].position.y / 3;
        }
        for (const PixelBox& box : c.hidden) {
          EXPECT_FALSE(middle.position.x > box.x && middle.position.x < box.x + box.w &&
                       middle.position.y > box.y && middle.position.y < box.y + box.h);
        }
      }
    }
  }
}

// Two triangles over the four corners of an upright rectangle, split along the diagonal from the first: the
// form in which a software rasteriser fills a rectangle without testing its edges.
TEST(ClipPolygonTest, AnUprightQuadCutWholeComesOutInUprightRectangles) {
  // The hole has to outlive the calls below, which receive a view of it and not a copy.
  const std::vector<PixelBox> hole{{40, 40, 20, 20}};
  for (const Pieces& pieces :
       {Clip(Cut::kWhole, {25, 10, 50, 70}), Clip(Cut::kWhole, {-10, -10, 200, 200}, {}, hole)}) {
    // Each rectangle takes four vertices and six indices, so 8 vertices must come with 12 indices.
    ASSERT_EQ(pieces.indices.size(), pieces.vertices.size() / 4 * 6);
    for (std::size_t i = 0; i < pieces.indices.size(); i += 6) {
      const int first = pieces.indices[i];
      // The four corners of a rectangle are consecutive in the vertex list, and both triangles
      // start from the first and share the diagonal to the third.
      EXPECT_THAT(std::span(pieces.indices).subspan(i, 6),
                  testing::ElementsAre(first, first + 1, first + 2, first, first + 2, first + 3));
      const auto corner = [&](int k) { return pieces.vertices[first + k].position; };
      for (int k = 0; k < 4; ++k) {
        const auto from = corner(k), to = corner((k + 1) % 4);
        // The comparison is exact, so rounding that moved one end of an edge by the least amount
        // would fail it.
        EXPECT_TRUE(from.x == to.x || from.y == to.y) << "an upright edge";
      }
    }
  }
}

}  // namespace
}  // namespace tavrin
