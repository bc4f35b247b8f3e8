/*
 * Checks, in drawn pixels, that a two-layer background fills the window and scrolls at each
 * layer's own rate. The fixture puts a camera and the landscape into an engine's world. The tests
 * then move or resize the camera, and each call of the helper paints the stage afresh and reads
 * back the triangle corners of one layer.
 */
#include "presentation/landscape.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace tavrin {
namespace {

class LandscapeTest : public testing::Test {
 protected:
  LandscapeTest() {
    camera.Add<Camera>();
    engine.GetStage().World().AddChild("Landscape").Add<Landscape>(std::vector{sky, ground});
  }

  // The corners of the triangles that a layer is drawn with, in pixels.
  std::vector<Vec2> Corners(const LandscapeLayer& layer) {
    DrawList list;
    PaintStage(engine.GetStage(), Window(), list);
    std::vector<Vec2> corners;
    int index = 0;
    for (const DrawList::Batch& batch : list.batches) {
      // A batch covers the indices from the end of the one before it up to its own end, so the
      // index runs on across batches and must advance through those of other sprites too.
      for (; index < batch.end; ++index) {
        if (batch.material.sprite != &Service<Assets>().Get(layer.sprite)) continue;
        corners.push_back(list.points[list.indices[index]].position);
      }
    }
    return corners;
  }

  Vec2 Window() { return engine.GetStage().Canvas().Size(); }

  Engine engine;
  // Built from engine, so it must stay declared below it.
  Node& camera = engine.GetStage().World().AddChild("Camera");
  LandscapeLayer sky{{"landscape/gleanings/sky"}, 0, 0};
  LandscapeLayer ground{{"landscape/gleanings/ground"}, -6, 1};
};

TEST_F(LandscapeTest, ItReachesEveryEdgeOfTheViewWhereverTheCameraIs) {
  for (const float size : {5.4f, 30.f}) {
    for (const float x : {-40.f, 0.f, 12.8f, 333.f}) {
      SCOPED_TRACE(testing::Message() << "size " << size << " at " << x);
      camera.At({x, 1.3f}).Get<Camera>()->orthographicSize = size;
      for (const LandscapeLayer& layer : {sky, ground}) {
        ASSERT_FALSE(Corners(layer).empty());
        EXPECT_LT(std::ranges::min(Corners(layer), {}, &Vec2::x).x, 0.5f);
        EXPECT_GT(std::ranges::max(Corners(layer), {}, &Vec2::x).x, Window().x - 0.5f);
      }
      EXPECT_GT(std::ranges::max(Corners(sky), {}, &Vec2::y).y, Window().y - 0.5f);
      EXPECT_LT(std::ranges::min(Corners(ground), {}, &Vec2::y).y, 0.5f);
    }
  }
}

TEST_F(LandscapeTest, TheGroundPassesByAndTheSkyStays) {
  const float skyBefore = Corners(sky).at(0).x;
  const float groundBefore = Corners(ground).at(0).x;
  // The camera goes one world unit to the right: the ground shifts left by that unit's full width,
  // the sky not at all.
  camera.At({1, 0});
  EXPECT_NEAR(Corners(sky).at(0).x, skyBefore, 0.01f);
  EXPECT_NEAR(Corners(ground).at(0).x, groundBefore - kLayoutUnitsPerWorldUnit, 0.01f);
}

}  // namespace
}  // namespace tavrin
